#pragma once

#include <QString>
#include <functional>

// The class of an input or output as a host that shows live device data numbers them.
// Only the ordinals bind: a host maps (class, index) to its own channels.
enum class TClassInputOutput : int {
    ciInput = 0,
    ciOutput = 1,
    ciAnalogInput = 2,
    ciAnalogOutput = 3,
    ciMeasure = 4,
    ciNominal = 5,
    ciStatus = 7,
};

// Why a host is asked for a name: the pointer rests on an element, or the user clicked it.
enum class TActionInputOutput : int { acGetText, acGetState, acViewIO };

// Callbacks of a host view; an empty function means "not assigned".
using TGetNameIO = std::function<QString(TClassInputOutput, int, TActionInputOutput)>;
using TGetStateIO = std::function<bool(TClassInputOutput, int)>;
using TGetMeterValue = std::function<QString(TClassInputOutput, int, TActionInputOutput)>;
using TCheckIO = std::function<bool(TClassInputOutput, int, const QString& aID, const QString& aText)>;

// Called once for every slot whose module drawing depends on a changed value.
using TInsertModuleIn = std::function<void(int aSlot)>;

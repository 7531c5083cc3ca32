#pragma once

#include "model/IOTypes.h"
#include "model/kVORModules.h"

#include <optional>

// How a plate looks to a host with live data: which host class a placed text or state mark
// stands for, the names a host reports, its measured values and the LEDs of binary I/O.
// The families differ only in which slots hold what, so the rules take the slot.
namespace PlateHost {

// The placed group that slot aSlot's state use shows, or nothing.
SvgElementPtr StateGroupOf(const SvgDocument& aSVGRoot, int aSlot);

// The host class of a measuring channel or a binary input or output; nothing for other texts.
std::optional<TClassInputOutput> ClassOf(const Ids::TextParts& aParts);

// The part of a host's answer before its first "|".
QString NameOf(const QString& aAnswer);

// Title and comment from a host's answer of the form "title|comment".
void SplitAnswer(const QString& aAnswer, QString& aTitle, QString& aComment);

// Imports the host's names of the measuring channels and their nominal values of the analog
// module in aSlot into its placed texts.
void NameAnalogChannels(SvgDocument& aSVGRoot, int aSlot, const TGetNameIO& aGetNameIO);

// Shows the host's measured values in the state texts of the analog module in aSlot.
void ShowMeterValues(SvgDocument& aSVGRoot, int aSlot, const TGetMeterValue& aGetMeterValue);

// --- the two-slot plates: an analog module and an I/O module with a readiness relay

// Title and comment of a placed text or state mark; the relay's are aReadinessRelay's.
void DescribeTwoSlot(const Ids::TextParts& aParts, QString& aTitle, QString& aComment, const TGetNameIO& aGetNameIO,
                     TActionInputOutput aAction, const QString& aReadinessRelay);

// Hands a channel's placed text to the host to check against its own name.
void CheckChannelText(SvgDocument& aSVGRoot, const QString& aID, const TCheckIO& aCheckIO);

// Lights the input, output and readiness LEDs of the I/O module in aSlot as the host reports them.
void ShowTwoSlotLamps(SvgDocument& aSVGRoot, int aSlot, const TGetStateIO& aGetStateIO);

} // namespace PlateHost

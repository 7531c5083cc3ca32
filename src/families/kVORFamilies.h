#pragma once

#include "model/kVORModules.h"

#include <memory>
#include <optional>

// The class-level entry points over all families: which families exist, creating the model of
// one, and validating or repairing a version code of any family, dispatched by the exact
// family name in the code.
namespace TkVORFamilies {

bool Available(const QString& aDeviceType);
void DrawingsAvailable(TStrings* aStrings);

// Raises "Nieznany typ kVOR (%s)" for a name that is not a family whose model exists.
std::unique_ptr<TkVORModules> CreateInstance(const QString& akVORFamily, int aStyleVersion);

// akVORFamily receives the first seven characters of the code; aStyleVersion the style the
// family's validator reports. A prefix that names no family is not judged: true, no message.
bool ValidateVersion(const QString& aValue, TStrings* aErrors, QString& akVORFamily, int& aStyleVersion);

// The messages of the code a model holds and of the model itself (its modules' values not
// chosen yet, as warnings); true when the code is valid. Every place that shows a drawing's
// messages (the editor, the tool's edit and export) asks this one.
bool ValidateModel(const TkVORModules& aModel, TStrings* aMessages);

// Returns aValue unchanged for a name that is not a family.
QString ReconstructVersion(const QString& akVORFamily, const QString& aValue);

// aCode with its first seven characters spelt as the family they name when letters are compared
// without regard to case ("kvor400-..." -> "kVOR400-..."); unchanged when they name none.
QString WithFamilySpelling(const QString& aCode);

// A stored version code as a saved drawing is opened: validated, and when it fails, repaired by
// its family once and validated again. Nothing when it still fails. The style version is the
// one validation derives from the code where the family has styles, aStyleVersion otherwise.
struct TCheckedCode {
    QString code;
    QString family;
    int styleVersion = 0;
};
std::optional<TCheckedCode> CheckStoredCode(const QString& aVersion, int aStyleVersion);

} // namespace TkVORFamilies

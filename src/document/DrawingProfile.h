#pragma once

#include "model/Drawing.h"

#include "model/IToolsIntf.h"
#include "model/kVORModules.h"

#include <optional>

// The drawing's share of a program document's "Profile" node: version code, styles, start
// numbers, module list, changed texts, title and comment.
namespace DrawingProfile {

// A drawing as a profile stores it.
struct TStoredDrawing {
    QString version;
    int styleVersion = 0;
    int styleIO = 0;
    QList<int> startIndexI;
    QList<int> startIndexO;
    std::optional<TStrings> modules;
    std::optional<TStrings> textChanges;
    QString title;
    QString comment;
    // What was out of range and replaced by its default, one message each.
    QStringList messages;
};

// The ranges of the numbers a document stores; anything outside is replaced by the default.
inline constexpr int MaxStartNumber = Drawing::MaxStartNumber;
inline constexpr int MaxAddress = Drawing::MaxAddress;
inline constexpr int NoAddress = -1; // a module without address (a power supply)

// Writes the model's drawing under aProfile: the "Version" element with its attributes, the
// "Modules" and "Texts" lists (emptied first; a missing list leaves them empty), "Title" and
// "Comment".
void Write(IToolsDocument& aDoc, TToolsNode aProfile, TkVORModules& aModel, const TStrings* aModules,
           const TStrings* aTextChanges);

// Reads what a profile stores; missing elements read as empty or 0.
TStoredDrawing Read(const IToolsDocument& aDoc, TToolsNode aProfile);

// The messages for the styles of aStored that aModel, built from it, could not take and
// replaced by its own: a style version the family does not have (unless aStyleAsked, the
// caller's choice, replaced it), a numbering style it does not know.
QStringList StyleMessages(const TStoredDrawing& aStored, TkVORModules& aModel, bool aStyleAsked);

// Start numbers stored as comma text: items separated by commas or blanks; when any item is
// not an integer from 0 to MaxStartNumber the whole list is empty.
QList<int> StartNumbers(const QString& aCommaText);

} // namespace DrawingProfile

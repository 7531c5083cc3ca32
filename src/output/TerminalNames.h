#pragma once

#include "model/kVORModules.h"

#include <QString>
#include <QStringList>

#include <vector>

// Names of terminals read back from a filled-in terminal list (CSV or XLSX as the program writes
// them, in any of its languages). A row finds its terminal by the key column (the id of the text
// that shows the name), or without a key by slot, connector and terminal number.
namespace TerminalNames {

struct TNameChange {
    QString id;         // the text that shows the name
    QString text;       // the new name; empty gives the text its default back
};

struct TImport {
    std::vector<TNameChange> changes;  // in the order of the rows
    QStringList problems;              // one line per row left out, starting with where the row stands
};

// Reads the list and matches it with the plate's terminals. Rows that name another device,
// a key or a terminal the plate does not have, repeat a terminal or hold a name that cannot be
// stored are left out with a problem each, as is a changed name of a terminal whose name the
// drawing does not let the user type (a fixed label in another language is that label); a name
// equal to the one drawn changes nothing, and the default name in any of the program's languages
// stands for the default, as a blank cell does. A file that cannot be read, is no terminal list,
// or whose every row names another device raises EkVORError.
TImport Read(TkVORModules& aModel, SvgDocument& aPlate, const QString& aFileName);

// Sets the names through the text dialog's actions, in the order of the rows.
void Apply(TkVORModules& aModel, SvgDocument& aPlate, const TImport& aImport);

// What the import did, for the user: how many names it set, then each problem.
QStringList Report(const TImport& aImport);

} // namespace TerminalNames

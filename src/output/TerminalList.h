#pragma once

#include "model/kVORModules.h"

#include <QList>
#include <QString>

#include <vector>

class QTranslator;

// The terminal list of a plate: one row per terminal drawn, for the wiring documentation. The
// templates tell every terminal's connector, number, the name beside it and its kind.
namespace TerminalList {

struct TTerminal {
    QString code;        // the device's version code
    int slot = 0;
    QString module;      // the module ID without its "module." prefix
    QString connector;   // as the plate shows it (X41)
    int number = 0;
    QString name;        // the name beside the terminal as drawn, blanks removed; empty when none
    bool typed = false;  // the name is one the user typed
    // The id of the text that shows the name; empty where the name is part of the terminal's
    // figure. Whether the text may be typed into is the drawing's to say (Drawing::TextRefusal).
    QString key;
    QString kind;        // input, output, current, voltage, supply, earth, communication, common
    QString moduleName;  // rack modules: the module's name and address
    QString address;
    int subrack = 0;     // rack modules: the subrack the slot is in; 0 elsewhere
    // Where the plate document draws the terminal: its `use` of the terminal figure and the text
    // showing its number (none when the number is not drawn beside it).
    const kvor::svg::SvgElement* figure = nullptr;
    const kvor::svg::SvgElement* numberText = nullptr;
};

// The terminals of the plate as drawn now, in plate order: by slot in the family's slot order,
// then by connector as the module draws them, then by terminal number.
std::vector<TTerminal> TerminalsOf(TkVORModules& aModel, const SvgDocument& aPlate);

// The kind as the list writes it.
QString KindText(const QString& aKind);

// The list as CSV (UTF-8 with byte-order mark, every field quoted, ";" between fields, CR LF
// between rows, texts guarded against formula reading) and as an XLSX workbook (one sheet, or one per subrack of a rack; header row frozen, filters on,
// columns fitted). Both are written through the safe save; failures raise EkVORError.
void WriteCsv(const std::vector<TTerminal>& aTerminals, bool aRack, const QString& aFileName);
void WriteXlsx(const std::vector<TTerminal>& aTerminals, bool aRack, const QString& aFileName);

// The column headers, in the order the list writes them.
enum class TColumnKind { Code, Slot, Module, Connector, Number, Name, Typed, Kind, Key, ModuleName, Address };

// The headers a column is known by: the built-in one, the one in the language in use and those of
// the language modules beside the program, so that a list written in any of them reads back.
QStringList HeadersOf(TColumnKind aColumn);

// The language modules beside the program, loaded once: a list written in any of them reads back.
QList<const QTranslator*> LanguageModules();

// Writes the list of the plate by the file name's extension (.csv or .xlsx, in any letter case);
// returns false for another extension.
bool WriteTerminalList(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName);

} // namespace TerminalList

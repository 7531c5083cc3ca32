#pragma once

#include <QString>

// Parsing of the dot-separated identifiers shared by the model, the templates and the saved
// drawings: module IDs (module.IA.I5), value fields (value.Upn.24), text elements
// ([nom.]text.IO.A.IN.1.1) and state marks (state.IO.A.OU.1.1). Every parser looks for the
// first occurrence of its keyword anywhere, so a slot prefix ("X1.") or any other prefix is
// ignored.
namespace Ids {

struct ModuleParts {
    QString group;
    QString code;
};

struct ValueParts {
    QString name;
    int pos = 0;
};

struct TextParts {
    QString group;
    QString code;
    QString signal;
    int number = 0;
    int index = 0;
};

ModuleParts DecomposeModuleID(const QString& aID);
ValueParts DecomposeValueID(const QString& aID);
TextParts DecomposeTextID(const QString& aID);
TextParts DecomposeStateID(const QString& aID);

// An element of the plate as the user meets it: a text or a state mark placed in a slot
// ("X3.text.IO.A.IN.1.1", "X1.nom.text.IA.A.I1L1.1.1", "X101.state.IO.QBI-40.IN.1.1"). Only an
// id with its slot prefix is a placed element; the template's own ids ("text.IO.A.IN.1.1") are not.
struct TElementID {
    enum class TKind { None, Text, State };
    TKind kind = TKind::None;
    int slot = 0;
    bool nominal = false;   // the nominal value beside a channel ("nom.text.")
    bool constant = false;  // a fixed label of the template (".const")
    TextParts parts;

    static TElementID Parse(const QString& aID);
    bool IsPlacedText() const { return kind == TKind::Text && slot > 0; }
    // The module name or address text of a module's header.
    bool IsModuleName() const { return IsPlacedText() && !nominal && parts.signal == QLatin1StringView("MN"); }
};

// The template identifier behind a placed text: "X2.nom.text.IA.I1.IL1.1.1" -> "text.IA.I1.IL1.1.1".
QString NormalizeTextID(const QString& aID);

// Slot number of an identifier beginning with a capital "X" ("X2.text" -> 2), otherwise 0.
int SlotNumberOf(const QString& aID);

// The decimal number after the last "." of aID, or aDefault when there is none.
int PositionAfterLastDot(const QString& aID, int aDefault);

// Decimal conversion with a default, as every numeric part of an identifier is read.
int ToIntDef(const QString& aText, int aDefault);

} // namespace Ids

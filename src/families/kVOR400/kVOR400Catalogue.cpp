// The kVOR400 module catalogue, value lists, prompts and hints.
#include "families/kVOR400/kVOR400Messages.h"
#include "families/kVOR400/kVOR400Modules.h"

#include "model/CatalogueLookup.h"
#include "model/Errors.h"
#include "model/Format.h"
#include "model/Messages.h"

#include <QtGlobal>
#include <array>

using namespace Layout400;

namespace {

// Every module the family offers, in catalogue order, with its menu text.
constexpr std::array<CatalogueLookup::PromptEntry, 49> Catalogue{{
    {"module.IO.X", QT_TRANSLATE_NOOP("kVOR400", "brak modułu IO")},
    {"module.IO.A", QT_TRANSLATE_NOOP("kVOR400", "12(3x4) wejść dwustanowych, 9 wyjść przekaźnikowych")},
    {"module.IO.B", QT_TRANSLATE_NOOP("kVOR400", "11(4,7) wejść dwustanowych, wejście oLUM, 9 wyjść przekaźnikowych")},
    {"module.IO.C", QT_TRANSLATE_NOOP("kVOR400", "9(5x1,4) wejść dwustanowych, 9 wyjść przekaźnikowych")},
    {"module.IO.D", QT_TRANSLATE_NOOP("kVOR400", "15(3x1,3x4) wejść dwustanowych, 6 wyjść przekaźnikowych")},
    {"module.IO.E", QT_TRANSLATE_NOOP("kVOR400", "14(4,7,3x1) wejść dwustanowych, wejście oLUM, 6 wyjść przekaźnikowych")},
    {"module.IO.F", QT_TRANSLATE_NOOP("kVOR400", "11(4,7) wejść dwustanowych, 4 wejścia oLUM, 6 wyjść przekaźnikowych")},
    {"module.IO.G", QT_TRANSLATE_NOOP("kVOR400", "12(8x1,1x4) wejść dwustanowych, 6 wyjść przekaźnikowych")},
    {"module.IO.K", QT_TRANSLATE_NOOP("kVOR400", "6(6x1) wejść dwustanowych, 3 wyjścia przekaźnikowe, 3 wyjścia kontaktronowe mocne")},
    {"module.IO.P", QT_TRANSLATE_NOOP("kVOR400", "6 wejść 4-20 mA")},
    {"module.IO.R", QT_TRANSLATE_NOOP("kVOR400", "6 wejść PT100")},
    {"module.IO.S", QT_TRANSLATE_NOOP("kVOR400", "4 wyjścia 4-20 mA")},
    {"module.IO.T", QT_TRANSLATE_NOOP("kVOR400", "6 wejść 4-20 mA, 4 wyjścia 4-20 mA")},
    {"module.IO.U", QT_TRANSLATE_NOOP("kVOR400", "6 wejść PT100, 4 wyjścia 4-20 mA")},
    {"module.IO.W", QT_TRANSLATE_NOOP("kVOR400", "6 wejść INFRARED")},
    {"module.IA.X", QT_TRANSLATE_NOOP("kVOR400", "brak modułu IA")},
    {"module.IA.A", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, 3Io, I3, U1.3f, U2, 3Uo")},
    {"module.IA.B", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, I2.3f, 3Io, U1.3f, U2, 3Uo")},
    {"module.IA.C", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, 3Io, U1.3f, U2.3f, 3Uo")},
    {"module.IA.K", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, U1.3f, U2.3f, U3.3f")},
    {"module.IA.G", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, I2.3f, 3Uo, U1.3f, Uw1, Uw2")},
    {"module.IA.Z", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, 3Io, U1.3f, U2, 3Uo")},
    {"module.IA.D", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, I2.3f, I3.3f, I4.3f")},
    {"module.IA.E", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, I2.3f, I3.3f, U1.3f")},
    {"module.IA.F", QT_TRANSLATE_NOOP("kVOR400", "I1.3f, I2.3f, I3.3f, U1.L1L2, 3Io, 3Uo")},
    {"module.IA.S", QT_TRANSLATE_NOOP("kVOR400", "Ut1, Ut2, Us1.3f, Us2.3f")},
    {"module.CPU.XP", QT_TRANSLATE_NOOP("kVOR400", "COM1, COM2 – przewodowe, LAN – przewodowy")},
    {"module.CPU.YP", QT_TRANSLATE_NOOP("kVOR400", "COM1, COM2 – przewodowe, LAN – przewodowy + IEC61850")},
    {"module.CPU.XZ", QT_TRANSLATE_NOOP("kVOR400", "COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy")},
    {"module.CPU.YZ", QT_TRANSLATE_NOOP("kVOR400", "COM1, COM2 – światłowodowe do pracy w pętli, LAN – przewodowy + IEC61850")},
    {"module.CPU.FP", QT_TRANSLATE_NOOP("kVOR400", "COM1, COM2 – przewodowe, LAN – przewodowy i światłowodowy")},
    {"module.CPU.IP", QT_TRANSLATE_NOOP("kVOR400", "COM1, COM2 – przewodowe, LAN – przewodowy i światłowodowy + IEC61850")},
    {"module.CPU.IF", QT_TRANSLATE_NOOP("kVOR400", "COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i światłowodowy + IEC61850")},
    {"module.CPU.FF", QT_TRANSLATE_NOOP("kVOR400", "COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy i światłowodowy")},
    {"module.CPU.XF", QT_TRANSLATE_NOOP("kVOR400", "COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy")},
    {"module.CPU.YF", QT_TRANSLATE_NOOP("kVOR400", "COM1 – przewodowy, COM2 – światłowodowy, LAN – przewodowy + IEC61850")},
    {"module.CPU.JX", QT_TRANSLATE_NOOP("kVOR400", "COM1 – przewodowy, COM2 – brak, LAN – przewodowy i światłowodowy, PRP-A,B – IEC61850 w wersji redundantnej PRP")},
    {"module.2xPWR.1X", QT_TRANSLATE_NOOP("kVOR400", "Upn1=110 V; Upn2 - brak")},
    {"module.2xPWR.2X", QT_TRANSLATE_NOOP("kVOR400", "Upn1=220 V; Upn2 - brak")},
    {"module.2xPWR.4X", QT_TRANSLATE_NOOP("kVOR400", "Upn1=24 V; Upn2 - brak")},
    {"module.2xPWR.11", QT_TRANSLATE_NOOP("kVOR400", "Upn1=110 V; Upn2=110 V")},
    {"module.2xPWR.22", QT_TRANSLATE_NOOP("kVOR400", "Upn1=220 V; Upn2=220 V")},
    {"module.2xPWR.44", QT_TRANSLATE_NOOP("kVOR400", "Upn1=24 V; Upn2=24 V")},
    {"module.2xPWR.12", QT_TRANSLATE_NOOP("kVOR400", "Upn1=110 V; Upn2=220 V")},
    {"module.2xPWR.14", QT_TRANSLATE_NOOP("kVOR400", "Upn1=110 V; Upn2=24 V")},
    {"module.2xPWR.24", QT_TRANSLATE_NOOP("kVOR400", "Upn1=220 V; Upn2=24 V")},
    {"module.PWR.024", QT_TRANSLATE_NOOP("kVOR400", "Upn=24 V")},
    {"module.PWR.110", QT_TRANSLATE_NOOP("kVOR400", "Upn=110 V")},
    {"module.PWR.220", QT_TRANSLATE_NOOP("kVOR400", "Upn=220 V")},
}};

using Lines = std::initializer_list<const char*>;

// Each line is translated only when it is added. The tables hold source text marked with
// QT_TRANSLATE_NOOP so the translation tools can collect it.
void AddLines(TStrings& aValues, Lines aLines)
{
    for (const char* line : aLines)
        aValues.Add(Msg400::Tr(line));
}

// These are the choices for the QOP field. Each line starts with its code character.
const Lines PanelLines{
    QT_TRANSLATE_NOOP("kVOR400", "P - z panelem operatora w wersji 1"),
    QT_TRANSLATE_NOOP("kVOR400", "S - z panelem operatora w wersji 2"),
    QT_TRANSLATE_NOOP("kVOR400", "X - bez panelu operatora"),
};

// The sv1 current list carries its own X line at the end. sv2 instead appends NoCurrentLine after
// the Rogowski lines.
const Lines CurrentLinesSv1{
    QT_TRANSLATE_NOOP("kVOR400", "1 - In=1 A(z), 3Ion=100 mA (Ferranti)"),
    QT_TRANSLATE_NOOP("kVOR400", "2 - In=3Ion=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR400", "3 - In=3Ion=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR400", "4 - [B,G: I1n=5 A(z), I2n=1 A(z)][D: I[1|2|3]n=5 A, I4n=1 A]"),
    QT_TRANSLATE_NOOP("kVOR400", "5 - In=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR400", "6 - In - B,G: I1n=1 A(z), I2n=1 A(m)"),
    QT_TRANSLATE_NOOP("kVOR400", "7 - In - B,G: I1n=5 A(m), I2n=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR400", "8 - In - B,G: I1n=5 A(z), I2n=1 A(m)"),
    QT_TRANSLATE_NOOP("kVOR400", "9 - In - B,G: I1n=5 A(z), I2n=5 A(m)"),
    QT_TRANSLATE_NOOP("kVOR400", "X - brak kanału prądowego"),
};

// In sv2, GetValuesOf adds these lines first, then the formatted Rogowski lines, then
// NoCurrentLine, so X stays last.
const Lines CurrentLinesSv2Plain{
    QT_TRANSLATE_NOOP("kVOR400", "1 - In=1 A(z)"),
    QT_TRANSLATE_NOOP("kVOR400", "2 - In=1 A(m)"),
    QT_TRANSLATE_NOOP("kVOR400", "5 - In=5 A(z)"),
    QT_TRANSLATE_NOOP("kVOR400", "6 - In=5 A(m)"),
    QT_TRANSLATE_NOOP("kVOR400", "7 - In=100 mA(Ferranti)"),
};

// Rogowski-coil lines take the coil's name as their argument.
const Lines CurrentLinesSv2Rogowski{
    QT_TRANSLATE_NOOP("kVOR400", "L - %s (÷1.5 V)"),
    QT_TRANSLATE_NOOP("kVOR400", "M - %s (÷5 V)"),
    QT_TRANSLATE_NOOP("kVOR400", "N - %s (÷9 V)"),
    QT_TRANSLATE_NOOP("kVOR400", "O - %s (÷30 V)"),
};

// This is the X line for sv2 current fields. It is kept apart from the lists because it must
// follow the Rogowski lines, which are formatted one by one.
const char* const NoCurrentLine = QT_TRANSLATE_NOOP("kVOR400", "X - brak kanału prądowego");

// The voltage list is chosen by style. The sv1 and sv2 codes differ, for example 4 and S against 2
// to 7.
const Lines VoltageLinesSv1{
    QT_TRANSLATE_NOOP("kVOR400", "1 - Un=100 V"),
    QT_TRANSLATE_NOOP("kVOR400", "3 - U1n=100 V, 3Uon=U2n=400 V"),
    QT_TRANSLATE_NOOP("kVOR400", "4 - Un=400 V"),
    QT_TRANSLATE_NOOP("kVOR400", "S - U1n=100 V, 3Uon, U2n - wyk.specjalne"),
    QT_TRANSLATE_NOOP("kVOR400", "X - brak kanału napięciowego"),
};

const Lines VoltageLinesSv2{
    QT_TRANSLATE_NOOP("kVOR400", "1 - U1n=100 V"),
    QT_TRANSLATE_NOOP("kVOR400", "2 - U1n=100 V, 3Uon=U2n=400 V"),
    QT_TRANSLATE_NOOP("kVOR400", "3 - U1n=400 V, 3Uon=U2n=100 V"),
    QT_TRANSLATE_NOOP("kVOR400", "4 - U1n=400 V"),
    QT_TRANSLATE_NOOP("kVOR400", "5 - U1n=220 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "6 - U1n=100 V, 3Uon=U2n=220 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "7 - U1n=400 V, 3Uon=U2n=220 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "X - brak kanału napięciowego"),
};

// sv1 supply codes are three characters wide, matching the three-character Upn field.
const Lines UpnLinesSv1{
    QT_TRANSLATE_NOOP("kVOR400", "024 - Upn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "110 - Upn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "220 - Upn=220 VDC / 230 VAC"),
};

// sv2 codes are one character per supply position. The X line is added only for the second supply.
const Lines UpnLinesSv2{
    QT_TRANSLATE_NOOP("kVOR400", "1 - Upn=110 VDC (wycofane z oferty)"),
    QT_TRANSLATE_NOOP("kVOR400", "2 - Upn=110 VDC / 220 VDC / 230 VAC"),
    QT_TRANSLATE_NOOP("kVOR400", "4 - Upn=24 VDC"),
};

// This line is offered only for the sv2 Upn field at position 25.
const char* const NoSecondSupplyLine = QT_TRANSLATE_NOOP("kVOR400", "X - brak zasilacza");

const Lines UsnLinesSv1{
    QT_TRANSLATE_NOOP("kVOR400", "024 - Usn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "110 - Usn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "220 - Usn=220 VDC / 230 VAC"),
};

// The sv2 control-voltage list ends with an X line meaning there is no I/O module.
const Lines UsnLinesSv2{
    QT_TRANSLATE_NOOP("kVOR400", "1 - Usn=110 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "2 - Usn=220 VDC / 230 VAC"),
    QT_TRANSLATE_NOOP("kVOR400", "4 - Usn=24 VDC"),
    QT_TRANSLATE_NOOP("kVOR400", "X - brak modułu IO"),
};

bool IsName(const QString& aName, const char* aExpected)
{
    // This compares against a Latin-1 literal without building a QString.
    return aName == QLatin1StringView(aExpected);
}

// Prompt of a current field: sv2 names the channel group of each of its three positions.
QString CurrentPrompt(Style aStyle, int aPos)
{
    // sv1 has a single current field, so the plain prompt is used whatever the position.
    if (aStyle == sv1)
        return Msg400::PromptCurrent();
    switch (aPos) {
    // sv2 has three current fields at positions 19, 20 and 21. For example, position 20 gives the
    // prompt followed by " (I2/I3)".
    case 19: return Msg400::PromptCurrent() + QStringLiteral(" (I1)");
    case 20: return Msg400::PromptCurrent() + QStringLiteral(" (I2/I3)");
    case 21: return Msg400::PromptCurrent() + QStringLiteral(" (3Io/I4)");
    // Any other position falls back to the generic prompt.
    default: return Msg::AvailableValues();
    }
}

QString UpnPrompt(Style aStyle, int aPos)
{
    // sv2 numbers the supply from its position. Position 24 gives supply 1 and position 25 gives
    // supply 2.
    return aStyle == sv1 ? Msg400::PromptUpn() : FormatMsg(Msg400::PromptUpnNumbered(), {aPos - 23});
}

QString UsnPrompt(Style aStyle, int aPos)
{
    if (aStyle == sv1)
        return Msg400::PromptUsn();
    // The sv2 control-voltage fields lie at 27..30. Any other position throws WrongUsnPosition.
    if (aPos < 27 || aPos > 30)
        throw EkVORError(FormatMsg(Msg400::WrongUsnPosition(), {aPos}));
    // Numbering runs backwards: position 30 gives 1 and position 27 gives 4.
    return FormatMsg(Msg400::PromptUsnNumbered(), {31 - aPos});
}

} // namespace

QString TkVOR400Modules::GetModulePromptOf(const QString& aID) const
{
    // The prompt is looked up in the catalogue table and translated with the family's translator.
    return CatalogueLookup::PromptOf(Catalogue, aID, &Msg400::Tr);
}

QStringList TkVOR400Modules::CatalogueModuleIDs() const
{
    // IDs come back in catalogue order.
    return CatalogueLookup::IDsOf(Catalogue);
}

void TkVOR400Modules::GetValuesOf(const QString& aID, TStrings& aValues, QString& aPrompt)
{
    // Prompt and list are reset first. A name that matches none of the branches therefore yields
    // an empty list with the generic prompt.
    aPrompt = Msg::AvailableValues();
    aValues.Clear();
    const Ids::ValueParts value = Ids::DecomposeValueID(aID);
    // The style is read once. Every list and prompt below depends on it.
    const Style style = FStyleVersion;
    if (IsName(value.name, "QOP")) {
        AddLines(aValues, PanelLines);
    } else if (IsName(value.name, "Current")) {
        aPrompt = CurrentPrompt(style, value.pos);
        if (style == sv1) {
            AddLines(aValues, CurrentLinesSv1);
        } else {
            AddLines(aValues, CurrentLinesSv2Plain);
            // Each Rogowski line has its %s replaced by the translated coil name.
            for (const char* line : CurrentLinesSv2Rogowski)
                aValues.Add(FormatMsg(Msg400::Tr(line), {Msg400::RogowskiCoil()}));
            aValues.Add(Msg400::Tr(NoCurrentLine));
        }
    } else if (IsName(value.name, "Voltage")) {
        aPrompt = Msg400::PromptVoltage();
        AddLines(aValues, style == sv1 ? VoltageLinesSv1 : VoltageLinesSv2);
    } else if (IsName(value.name, "Upn")) {
        aPrompt = UpnPrompt(style, value.pos);
        AddLines(aValues, style == sv1 ? UpnLinesSv1 : UpnLinesSv2);
        // Only the second sv2 supply may be absent.
        if (style == sv2 && value.pos == 25)
            aValues.Add(Msg400::Tr(NoSecondSupplyLine));
    } else if (IsName(value.name, "Usn")) {
        // UsnPrompt may throw here. The list has already been cleared at that point, so it is left
        // empty.
        aPrompt = UsnPrompt(style, value.pos);
        AddLines(aValues, style == sv1 ? UsnLinesSv1 : UsnLinesSv2);
    }
}

void TkVOR400Modules::GetValuesHintOf(const QString& aID, QString& aPrompt)
{
    aPrompt = Msg::AvailableValues();
    // IDs containing "value" are tested first, so an ID containing both words is treated as a
    // value ID.
    if (aID.contains(QLatin1StringView("value"))) {
        const Ids::ValueParts value = Ids::DecomposeValueID(aID);
        if (IsName(value.name, "QOP"))
            aPrompt = Msg400::HintPanel();
        else if (IsName(value.name, "Current"))
            aPrompt = CurrentPrompt(FStyleVersion, value.pos);
        else if (IsName(value.name, "Voltage"))
            aPrompt = Msg400::PromptVoltage();
        else if (IsName(value.name, "Upn"))
            aPrompt = UpnPrompt(FStyleVersion, value.pos);
        else if (IsName(value.name, "Usn"))
            aPrompt = UsnPrompt(FStyleVersion, value.pos);
    } else if (aID.contains(QLatin1StringView("module"))) {
        // Only the group matters. Groups without a hint, such as PWR and 2xPWR, keep the generic
        // prompt.
        const QString group = Ids::DecomposeModuleID(aID).group;
        if (IsName(group, "IA"))
            aPrompt = Msg400::HintModuleIA();
        else if (IsName(group, "IO"))
            aPrompt = Msg400::HintModuleIO();
        else if (IsName(group, "CPU"))
            aPrompt = Msg400::HintModuleCPU();
    }
}

// The description of a kVOR600 rack that the PDF export prints on its first page: the code in
// bold, one sentence on the device, a summary of its modules by kind, the power supply, a
// numbered list of every module of the rack with its position, address and name, and a
// footnote on the current ranges. The texts carry the PDF composer's mark-up and no-break
// spaces (U+00A0) where a line must not break, between a voltage and its unit and after the
// one-letter word z; they stand in the literals as they are, not as "\u" escapes, which the
// translation tools misread before a hexadecimal letter or digit.
#include "families/common/CodeTexts.h"
#include "families/kVOR600/kVOR600Messages.h"
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Format.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <array>
#include <optional>

namespace {

using CodeTexts::CharText;
constexpr CodeTexts::Lookup TextOfChar{Msg600::Tr};

// Code positions the description reads.
constexpr int PanelPos = 8;
constexpr int ControlVoltagePos = 15;
constexpr int FirstCurrentTypePos = 18; // type of the current-input module number 1
constexpr int LastCurrentTypePos = 27;
constexpr int IECPos = 29;
constexpr int SupplyConfigPos = 31;
constexpr int SupplyVoltagePos = 32;

// --- the device

constexpr const char* Device = QT_TRANSLATE_NOOP("kVOR600", "Zespół zabezpieczeń typu kVOR600 %s");

constexpr std::array<CharText, 2> PanelTexts{{
    {'P', QT_TRANSLATE_NOOP("kVOR600", "z oddzielnym panelem operatora w wersji 1. montowanym niezależnie")},
    {'S', QT_TRANSLATE_NOOP("kVOR600", "z oddzielnym panelem operatora w wersji 2. montowanym niezależnie")},
}};
constexpr const char* BuiltInPanel = QT_TRANSLATE_NOOP("kVOR600", "z panelem operatora wbudowanym w kasecie");

constexpr const char* RedundantLan = QT_TRANSLATE_NOOP(
    "kVOR600", "porty LAN Z132, Z143 z protokołem IEC61850, porty Z141 A, Z142 B w wersji redundantnej PRP");
constexpr const char* Lan = QT_TRANSLATE_NOOP("kVOR600", "porty LAN Z132, Z133 %s IEC61850");
constexpr const char* WithProtocol = QT_TRANSLATE_NOOP("kVOR600", "z protokołem");
constexpr const char* WithoutProtocol = QT_TRANSLATE_NOOP("kVOR600", "bez protokołu");

// --- the module summary: one item per kind of module present

// Each count has a text of its own, so that a language module gives every count its plural
// forms; an item is its module count followed by its channel count.
constexpr const char* CurrentInputs = QT_TRANSLATE_N_NOOP("kVOR600", "- %n moduł(y/ów) wejść prądowych QIC");
constexpr const char* CurrentChannels = QT_TRANSLATE_N_NOOP("kVOR600", " - %n kanał(y/ów)");
constexpr const char* VoltageInputs = QT_TRANSLATE_N_NOOP("kVOR600", "- %n moduł(y/ów) wejść napięciowych QUV - ");
constexpr const char* VoltageChannels = QT_TRANSLATE_N_NOOP("kVOR600", "%n kanał(y/ów) napięciow(e/ych)");
constexpr const char* PT100Inputs = QT_TRANSLATE_N_NOOP("kVOR600", "%n wejście(a) od czujnika PT100");
constexpr const char* CurrentLoopInputs = QT_TRANSLATE_N_NOOP("kVOR600", "%n wejście(a) pętli prądowej 4-20mA");
constexpr const char* BinaryInputModules = QT_TRANSLATE_N_NOOP("kVOR600", "- %n moduł(y/ów) QBI");
constexpr const char* BinaryInputs =
    QT_TRANSLATE_N_NOOP("kVOR600", " - %n wejść(ia) dwustanow(e/ych) o napięciu sterującym %s");
constexpr const char* CommonPotentialOutputs = QT_TRANSLATE_N_NOOP("kVOR600", "- %n moduł(y/ów) QCO");
constexpr const char* IndependentOutputs = QT_TRANSLATE_N_NOOP("kVOR600", "- %n moduł(y/ów) QSO");
constexpr const char* SignallingOutputs = QT_TRANSLATE_N_NOOP("kVOR600", " - %n wyjść(ia) sygnalizacyjn(e/ych)");
constexpr const char* TripOutputModules = QT_TRANSLATE_N_NOOP("kVOR600", "- %n moduł(y/ów) QTO");
constexpr const char* TripOutputs = QT_TRANSLATE_N_NOOP("kVOR600", " - %n komplet(y/ów) wyjść wyłączających mocnych");

constexpr std::array<CharText, 2> ControlVoltages{{
    {'1', QT_TRANSLATE_NOOP("kVOR600", "110 VDC")},
    {'2', QT_TRANSLATE_NOOP("kVOR600", "220 VDC")},
}};
// A value not chosen yet is named in words (validation warns of it), not left as a sign.
constexpr const char* ControlVoltageNotChosen = QT_TRANSLATE_NOOP("kVOR600", "jeszcze niewybranym");
constexpr const char* SupplyVoltageNotChosen = QT_TRANSLATE_NOOP("kVOR600", "(jeszcze niewybrane)");

// What one module of the voltage and transducer group brings to the summary.
struct AnalogChannels {
    const char* code;
    int voltage;
    int pt100;
    int currentLoop;
};

constexpr std::array<AnalogChannels, 5> VoltageGroupChannels{{
    {"QUV-40", 4, 0, 0},
    {"QUV-40-R", 3, 1, 0},
    {"QUV-40-S", 3, 0, 1},
    {"QRX-40", 0, 3, 0},
    {"QSX-40", 0, 0, 4},
}};

// --- the power supply

constexpr const char* Volts110DC = QT_TRANSLATE_NOOP("kVOR600", "110 VDC");
constexpr const char* Volts220DCAC = QT_TRANSLATE_NOOP("kVOR600", "220 VDC / 230 VAC");

constexpr std::array<CharText, 3> Supplies{{
    {'1', QT_TRANSLATE_NOOP("kVOR600", "Zasilanie - jeden zasilacz QPS-20 z jedną przetwornicą o znamionowym "
                                       "napięciu pomocniczym:<br>U<sub>pn</sub>=%s")},
    {'2', QT_TRANSLATE_NOOP("kVOR600", "Zasilanie - dwa niezależne redundantne zasilacze QPS-20 z jedną przetwornicą "
                                       "o znamionowych napięciach pomocniczych: U<sub>pn1</sub>=%s, U<sub>pn2</sub>=%s")},
    {'3', QT_TRANSLATE_NOOP("kVOR600", "Zasilanie - jeden zasilacz QPD-20 z dwiema niezależnymi przetwornicami "
                                       "o znamionowych napięciach pomocniczych: U<sub>pn1</sub>=%s, U<sub>pn2</sub>=%s")},
}};

// --- the module list

constexpr const char* ModuleListHeading = QT_TRANSLATE_NOOP("kVOR600", "Zestaw modułów:");
constexpr const char* Footnote =
    QT_TRANSLATE_NOOP("kVOR600", "<sup>*</sup> zakres wejść prądowych (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In");
constexpr const char* VoltageRating = QT_TRANSLATE_NOOP("kVOR600", "Un=100 V");

// The current-channel type of a current-input module, as its line shows it.
constexpr std::array<CharText, 6> CurrentRatings{{
    {'1', QT_TRANSLATE_NOOP("kVOR600", "In=1 A(z)<sup>*</sup>")},
    {'4', QT_TRANSLATE_NOOP("kVOR600", "In=5/1 A(z)<sup>*</sup>")},
    {'5', QT_TRANSLATE_NOOP("kVOR600", "In=5 A(z)<sup>*</sup>")},
    {'6', QT_TRANSLATE_NOOP("kVOR600", "In=1 A(m)<sup>*</sup>")},
    {'8', QT_TRANSLATE_NOOP("kVOR600", "In=5 A(m)/5 A(z)<sup>*</sup>")},
    {'9', QT_TRANSLATE_NOOP("kVOR600", "In=5 A(m)<sup>*</sup>")},
}};

// Empty positions and blanks are not listed.
bool IsListed(const QString& aCode)
{
    for (const char* unlisted : {"", "X", "Z1", "Z2"})
        if (aCode.compare(QLatin1StringView(unlisted), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

bool IsOneOf(const QString& aCode, std::initializer_list<const char*> aCodes)
{
    for (const char* code : aCodes)
        if (aCode == QLatin1StringView(code))
            return true;
    return false;
}

// The supply and the CPU group have no address.
bool HasNoAddress(const QString& aCode)
{
    return IsOneOf(aCode, {"QPD-20", "QPS-20-Z1", "QPS-20-Z2", "QOP-50", "QCX-50", "QCA-20K", "QCM-70"});
}

// The device and its communication ports.
QString DeviceLine(const QString& aCode)
{
    const QString panel = TextOfChar(PanelTexts, aCode.at(PanelPos).toUpper()).value_or(Msg600::Tr(BuiltInPanel));
    const QChar iec = aCode.at(IECPos).toUpper();
    const QString protocol = Msg600::Tr(iec == u'Y' ? WithProtocol : WithoutProtocol);
    const QString lan = iec == u'J' ? Msg600::Tr(RedundantLan) : FormatMsg(Msg600::Tr(Lan), {protocol});
    return FormatMsg(Msg600::Tr(Device), {panel}) + QStringLiteral(", ") + lan + QLatin1Char(':');
}

// The channels of the voltage and transducer group, by kind, those present joined.
QString VoltageGroupChannelText(TkVOR600Modules& aModel)
{
    int voltage = 0;
    int pt100 = 0;
    int currentLoop = 0;
    int slot = 0;
    while (aModel.GetNextSlot(slot)) {
        const QString code = aModel.ModuleType(slot);
        for (const AnalogChannels& module : VoltageGroupChannels)
            if (code.compare(QLatin1StringView(module.code), Qt::CaseInsensitive) == 0) {
                voltage += module.voltage;
                pt100 += module.pt100;
                currentLoop += module.currentLoop;
            }
    }
    QStringList parts;
    if (voltage > 0)
        parts.append(Msg600::TrN(VoltageChannels, voltage));
    if (pt100 > 0)
        parts.append(Msg600::TrN(PT100Inputs, pt100));
    if (currentLoop > 0)
        parts.append(Msg600::TrN(CurrentLoopInputs, currentLoop));
    return parts.join(QStringLiteral(", "));
}

// One item per kind of module present, each on a line of its own.
QString ModuleSummary(TkVOR600Modules& aModel, const QString& aCode)
{
    QStringList items;
    if (const int count = aModel.CountModules(QStringLiteral("QIC")))
        items.append(Msg600::TrN(CurrentInputs, count) + Msg600::TrN(CurrentChannels, 4 * count));
    const QStringList voltageGroup{QStringLiteral("QUV"), QStringLiteral("QRX"), QStringLiteral("QSX")};
    if (const int count = aModel.CountModules(voltageGroup))
        items.append(Msg600::TrN(VoltageInputs, count) + VoltageGroupChannelText(aModel));
    if (const int count = aModel.CountModules(QStringLiteral("QBI"))) {
        const QString voltage = TextOfChar(ControlVoltages, aCode.at(ControlVoltagePos)).value_or(Msg600::Tr(ControlVoltageNotChosen));
        items.append(Msg600::TrN(BinaryInputModules, count) + FormatMsg(Msg600::TrN(BinaryInputs, 8 * count), {voltage}));
    }
    if (const int count = aModel.CountModules(QStringLiteral("QCO")))
        items.append(Msg600::TrN(CommonPotentialOutputs, count) + Msg600::TrN(SignallingOutputs, 15 * count));
    if (const int count = aModel.CountModules(QStringLiteral("QSO")))
        items.append(Msg600::TrN(IndependentOutputs, count) + Msg600::TrN(SignallingOutputs, 8 * count));
    if (const int count = aModel.CountModules(QStringLiteral("QTO")))
        items.append(Msg600::TrN(TripOutputModules, count) + Msg600::TrN(TripOutputs, 2 * count));
    return items.join(QStringLiteral(",\r\n"));
}

// The supply configuration with its rated auxiliary voltages; empty for a rack without supply.
QString SupplyText(const QString& aCode)
{
    QString first = Msg600::Tr(SupplyVoltageNotChosen);
    QString second = first;
    switch (aCode.at(SupplyVoltagePos).toUpper().unicode()) {
    case u'1':
        first = second = Msg600::Tr(Volts110DC);
        break;
    case u'2':
        first = second = Msg600::Tr(Volts220DCAC);
        break;
    case u'3':
        first = Msg600::Tr(Volts220DCAC);
        second = Msg600::Tr(Volts110DC);
        break;
    default:
        break;
    }
    const std::optional<QString> supply = TextOfChar(Supplies, aCode.at(SupplyConfigPos).toUpper());
    return supply ? FormatMsg(*supply, {first, second}) : QString();
}

// What the parentheses after a module's description hold: its name as the drawing shows it,
// with the rating of an analog input module, whose module number picks its type position.
QString ModuleDetail(const QString& aCode, const QString& aModuleCode, const QString& aName, int aModuleNumber)
{
    if (aName.isEmpty())
        return {};
    QString inner = aName;
    if (IsOneOf(aModuleCode, {"QUV-40", "QUV-40-R", "QUV-40-S"})) {
        inner += QStringLiteral(", ") + Msg600::Tr(VoltageRating);
    } else if (aModuleCode == QLatin1StringView("QIC-40")) {
        // Only module numbers 1 to 10 have a type position in the code.
        const int typePos = FirstCurrentTypePos - 1 + aModuleNumber;
        if (typePos >= FirstCurrentTypePos && typePos <= LastCurrentTypePos)
            if (const std::optional<QString> rating = TextOfChar(CurrentRatings, aCode.at(typePos).toUpper()))
                inner += QStringLiteral(", ") + *rating;
    }
    return QLatin1Char('(') + inner + QLatin1Char(')');
}

// One numbered line per module of the rack, in slot order; empty positions and blanks are left out.
QStringList ModuleLines(TkVOR600Modules& aModel, const SvgDocument& aDrawing, const QString& aCode)
{
    QStringList lines;
    int slot = 0;
    while (aModel.GetNextSlot(slot)) {
        const QString id = aModel.ModuleID(slot);
        const Ids::ModuleParts module = Ids::DecomposeModuleID(id);
        if (!IsListed(module.code))
            continue;
        const QString position =
            HasNoAddress(module.code)
                ? FormatMsg(QStringLiteral("%d-xxxx"), {slot})
                : FormatMsg(QStringLiteral("%d-%s"), {slot, TkVOR600Modules::AddressText(aModel.ModuleAddr(slot))});
        QString name;
        TkVORModules::SVGGetText(
            aDrawing, FormatMsg(QStringLiteral("X%d.text.%s.%s.MN.1"), {slot, module.group, module.code}), name);
        const QString description =
            FormatMsg(TkVOR600Modules::ModuleDescriptionOf(id), {ModuleDetail(aCode, module.code, name, aModel.ModuleNumber(slot))});
        const QString number = QString::number(lines.size() + 1).rightJustified(2, u' ');
        lines.append(
            FormatMsg(QStringLiteral("%s.<tab>%s<tab>%s<tab>%s"), {number, module.code, position, description}));
    }
    return lines;
}

} // namespace

void TkVOR600Modules::GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues)
{
    const QString code = Version();
    const QStringList lines = QStringList{QStringLiteral("<b>") + code + QStringLiteral("</b>"),
                                          DeviceLine(code),
                                          ModuleSummary(*this, code) + QLatin1Char('.'),
                                          SupplyText(code) + QLatin1Char('.'),
                                          QString(),
                                          Msg600::Tr(ModuleListHeading)}
                              + ModuleLines(*this, aSVGRoot, code) + QStringList{QString(), Msg600::Tr(Footnote)};
    // One text with CR LF breaks, one entry a line: the summary's items and a module name
    // typed with a line break split like the rest.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    aValues.Clear();
    for (const QString& line : lines.join(QStringLiteral("\r\n")).split(lineBreak))
        aValues.Add(line);
}

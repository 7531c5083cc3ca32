// The description of a kVOR600 rack: the default rack as the editor composes it, and racks
// set up directly with a drawing that shows only their module names.
#include "families/kVOR600/kVOR600Modules.h"

#include "model/Drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// A code as the model keeps it: upper-cased after the family name.
QString UpperCased(const QString& aCode)
{
    return aCode.left(7) + aCode.mid(7).toUpper();
}

// Expected texts write a no-break space (U+00A0) as "~", so that each one is visible.
QString Nb(const char* aText)
{
    return QString::fromUtf8(aText).replace(QLatin1Char('~'), QChar(0x00A0));
}

QStringList NbList(std::initializer_list<const char*> aTexts)
{
    QStringList list;
    for (const char* text : aTexts)
        list.append(Nb(text));
    return list;
}

// The default code with the characters of aChanges written over it.
QString CodeWith(std::initializer_list<std::pair<int, char>> aChanges)
{
    QString code = QString::fromLatin1(Rack600::DefaultCode);
    for (const auto& [position, character] : aChanges)
        code[position] = QLatin1Char(character);
    return code;
}

const char* const Footnote = "<sup>*</sup> zakres wejść prądowych (z)-zabezpieczeniowy 25In; (m)-pomiarowy 2In";

// Where the module list begins; the lines before it and the footnote after it must be there.
qsizetype HeadingOf(const QStringList& aLines)
{
    const qsizetype heading = aLines.indexOf(QStringLiteral("Zestaw modułów:"));
    EXPECT_GE(heading, 5);
    EXPECT_GE(aLines.size(), heading + 3);
    return std::max<qsizetype>(heading, 5);
}

// A rack holding only the modules placed into it, and a drawing that shows the name text of
// each placed module that has one.
class RackDescription {
public:
    // All three subracks shown, so that the third one holds modules too.
    RackDescription()
    {
        FModel.SetStyleVersion(int(TkVOR600Subrack::rack3));
        FModel.SetModules(nullptr, nullptr);
    }

    void Place(int aSlot, const char* aID, int aAddr = -1, const char* aShownName = nullptr)
    {
        // aID may carry the rack's own name of the module after a "="; without it the module is
        // named as the drawing shows it, which gives its module number.
        QString entry = QStringLiteral("X%1=%2").arg(aSlot).arg(QLatin1StringView(aID));
        if (aShownName && !entry.section(QLatin1Char('='), 2).size())
            entry += QLatin1Char('=') + QString::fromUtf8(aShownName);
        FModules.Add(entry, aAddr);
        if (!aShownName)
            return;
        const QString moduleID = QString::fromLatin1(aID).section(QLatin1Char('='), 0, 0);
        const QString group = moduleID.section(QLatin1Char('.'), 1, 1);
        const QString code = moduleID.section(QLatin1Char('.'), 2);
        FNameTexts += QStringLiteral("<text id=\"X%1.text.%2.%3.MN.1\">%4</text>")
                          .arg(aSlot)
                          .arg(group, code, QString::fromUtf8(aShownName).toHtmlEscaped());
    }

    // The whole description of the rack with code aCode (the default code when empty).
    QStringList Lines(const QString& aCode = QString())
    {
        FModel.SetModules(&FModules, nullptr);
        if (!aCode.isEmpty()) {
            FModel.SetVersion(aCode);
            EXPECT_EQ(FModel.Version(), UpperCased(aCode));
        }
        SvgDocument drawing;
        drawing.loadFromData(
            (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">") + FNameTexts + QStringLiteral("</svg>")).toUtf8());
        TStrings lines;
        lines.Add(QStringLiteral("stale line"), 7);
        FModel.GetFigDescription(drawing, lines);
        for (int i = 0; i < lines.Count(); ++i)
            EXPECT_EQ(lines.Object(i), 0) << i;
        return lines.Texts();
    }

    // The module lines alone, between the list's heading and the empty line before the footnote.
    QStringList ModuleLines(const QString& aCode = QString())
    {
        const QStringList lines = Lines(aCode);
        const qsizetype heading = HeadingOf(lines);
        EXPECT_EQ(lines.at(lines.size() - 2), QString());
        EXPECT_EQ(lines.last(), QString::fromUtf8(Footnote));
        return lines.mid(heading + 1, lines.size() - heading - 3);
    }

    // The summary lines alone: after code and device, before the supply line, its empty line
    // and the list's heading.
    QStringList Summary(const QString& aCode = QString())
    {
        const QStringList lines = Lines(aCode);
        const qsizetype heading = HeadingOf(lines);
        EXPECT_EQ(lines.at(heading - 1), QString());
        return lines.mid(2, heading - 4);
    }

private:
    TkVOR600Modules FModel;
    TStrings FModules;
    QString FNameTexts;
};

TEST(kVOR600Description, DefaultRackAsTheEditorComposesIt)
{
    TkVOR600Modules model;
    model.SetEditMode(true);
    SvgDocument plate;
    SvgDocument symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    TStrings lines;
    model.GetFigDescription(plate, lines);
    EXPECT_EQ(lines.Texts(),
              NbList({
                  "<b>kVOR600-W-002-02-15XXXXXXXXX-X-22</b>",
                  "Zespół zabezpieczeń typu kVOR600 z panelem operatora wbudowanym w kasecie, porty LAN Z132, Z133 "
                  "bez~protokołu IEC61850:",
                  "- 1 moduł(y/ów) wejść prądowych QIC - 4 kanał(y/ów),",
                  "- 1 moduł(y/ów) wejść napięciowych QUV - 4 kanał(y/ów) napięciow(e/ych),",
                  "- 2 moduł(y/ów) QTO - 4 komplet(y/ów) wyjść wyłączających mocnych.",
                  "Zasilanie - dwa niezależne redundantne zasilacze QPS-20 z jedną przetwornicą o znamionowych "
                  "napięciach pomocniczych: U<sub>pn1</sub>=220~VDC~/~230~VAC,~U<sub>pn2</sub>=220~VDC~/~230~VAC.",
                  "",
                  "Zestaw modułów:",
                  " 1.<tab>QUV-40<tab>101-0000<tab>moduł 4 wejść napięciowych (AU1, Un=100 V)",
                  " 2.<tab>QIC-40<tab>106-0100<tab>moduł 4 wejść prądowych (AJ1, In=5 A(z)<sup>*</sup>)",
                  " 3.<tab>QPS-20-Z1<tab>119-xxxx<tab>moduł zasilacza z jedną przetwornicą ",
                  " 4.<tab>QPS-20-Z2<tab>121-xxxx<tab>moduł zasilacza z jedną przetwornicą ",
                  " 5.<tab>QTO-40<tab>202-1000<tab>moduł 2 kompletów wyjść przekaźnikowych wyłączających (YW1)",
                  " 6.<tab>QTO-40<tab>204-0100<tab>moduł 2 kompletów wyjść przekaźnikowych wyłączających (YW2)",
                  " 7.<tab>QTC-40<tab>205-0000<tab>moduł sterowania wyjściami wyłączającymi ",
                  " 8.<tab>QCA-20K<tab>220-xxxx<tab>moduł komunikacji ",
                  " 9.<tab>QCX-50<tab>221-xxxx<tab>moduł CPU ",
                  "",
                  Footnote,
              }));
}

TEST(kVOR600Description, DeviceLineFollowsPanelAndIEC61850Variant)
{
    const char* const builtIn = "z panelem operatora wbudowanym w kasecie";
    const char* const noProtocol = "porty LAN Z132, Z133 bez~protokołu IEC61850";
    const struct {
        QString code;
        const char* panel;
        const char* ports;
    } cases[] = {
        {CodeWith({}), builtIn, noProtocol},
        {CodeWith({{8, 'P'}, {29, 'Y'}}), "z oddzielnym panelem operatora w wersji 1. montowanym niezależnie",
         "porty LAN Z132, Z133 z~protokołem IEC61850"},
        {CodeWith({{8, 's'}, {29, 'j'}}), "z oddzielnym panelem operatora w wersji 2. montowanym niezależnie",
         "porty LAN Z132, Z143 z~protokołem IEC61850, porty Z141~A, Z142~B w~wersji redundantnej PRP"},
        {CodeWith({{8, 'y'}, {29, 'y'}}), builtIn, "porty LAN Z132, Z133 z~protokołem IEC61850"},
        {CodeWith({{8, 'Q'}, {29, '?'}}), builtIn, noProtocol},
    };
    for (const auto& c : cases) {
        RackDescription rack;
        const QStringList lines = rack.Lines(c.code);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.at(0), QStringLiteral("<b>%1</b>").arg(UpperCased(c.code)));
        EXPECT_EQ(lines.at(1), Nb("Zespół zabezpieczeń typu kVOR600 ") + Nb(c.panel) + QStringLiteral(", ") + Nb(c.ports)
                                   + QLatin1Char(':'))
            << c.code.toStdString();
    }
}

TEST(kVOR600Description, SupplyLineFollowsConfigurationAndVoltage)
{
    const char* const twoSupplies = "Zasilanie - dwa niezależne redundantne zasilacze QPS-20 z jedną przetwornicą o "
                                    "znamionowych napięciach pomocniczych: ";
    const char* const doubleConverter = "Zasilanie - jeden zasilacz QPD-20 z dwiema niezależnymi przetwornicami o "
                                        "znamionowych napięciach pomocniczych: ";
    const struct {
        char configuration;
        char voltage;
        std::string prefix;
        const char* voltages;
    } cases[] = {
        {'1', '1',
         "Zasilanie - jeden zasilacz QPS-20 z jedną przetwornicą o znamionowym napięciu pomocniczym:<br>",
         "U<sub>pn</sub>=110~VDC."},
        {'1', '3', "Zasilanie - jeden zasilacz QPS-20 z jedną przetwornicą o znamionowym napięciu pomocniczym:<br>",
         "U<sub>pn</sub>=220~VDC~/~230~VAC."},
        {'2', '2', twoSupplies, "U<sub>pn1</sub>=220~VDC~/~230~VAC,~U<sub>pn2</sub>=220~VDC~/~230~VAC."},
        {'3', '3', doubleConverter, "U<sub>pn1</sub>=220~VDC~/~230~VAC,~U<sub>pn2</sub>=110~VDC."},
        {'3', '1', doubleConverter, "U<sub>pn1</sub>=110~VDC,~U<sub>pn2</sub>=110~VDC."},
        // A voltage not chosen yet is named, never a bare sign.
        {'2', 'X', twoSupplies, "U<sub>pn1</sub>=(jeszcze niewybrane),~U<sub>pn2</sub>=(jeszcze niewybrane)."},
        {'X', '2', "", "."},
        {'4', '1', "", "."},
    };
    for (const auto& c : cases) {
        RackDescription rack;
        const QStringList lines = rack.Lines(CodeWith({{31, c.configuration}, {32, c.voltage}}));
        ASSERT_GE(lines.size(), 5);
        // No module at all: the summary is a full stop alone and the supply line follows it.
        EXPECT_EQ(lines.at(2), QStringLiteral("."));
        EXPECT_EQ(lines.at(3), Nb(c.prefix.c_str()) + Nb(c.voltages)) << c.configuration << c.voltage;
        EXPECT_EQ(lines.at(4), QString());
    }
}

TEST(kVOR600Description, SummaryCountsModulesAndChannelsOfEachKind)
{
    const struct {
        std::initializer_list<const char*> modules;
        char controlVoltage;
        std::initializer_list<const char*> summary;
    } cases[] = {
        {{}, '1', {"."}},
        {{"module.IA.QRX-40"}, '1', {"- 1 moduł(y/ów) wejść napięciowych QUV - 3 wejście(a) od czujnika PT100."}},
        {{"module.IA.QUV-40-R", "module.IA.QUV-40-S", "module.IA.QSX-40", "module.IA.QUV-40"},
         '1',
         {"- 4 moduł(y/ów) wejść napięciowych QUV - 10 kanał(y/ów) napięciow(e/ych), 1 wejście(a) od czujnika PT100, "
          "5 wejście(a) pętli prądowej 4-20mA."}},
        // Without current inputs the voltage item comes first; the binary item joins it like any other.
        {{"module.IA.QSX-40", "module.IO.QBI-40", "module.IO.QBI-40"},
         '2',
         {"- 1 moduł(y/ów) wejść napięciowych QUV - 4 wejście(a) pętli prądowej 4-20mA,",
          "- 2 moduł(y/ów) QBI - 16 wejść(ia) dwustanow(e/ych) o napięciu sterującym 220 VDC."}},
        // Every kind, listed in its fixed order whatever the order of the rack; the trip-output
        // control module, the blanks, the supplies and the CPU group count nowhere.
        {{"module.IO.QTO-40", "module.IO.QCO-40-B", "module.IO.QSO-40-A", "module.IO.QBI-40", "module.IA.QUV-40",
          "module.IA.QIC-40", "module.IA.QIC-40", "module.IO.QSO-40-E", "module.IO.QCO-40-D", "module.IO.QTC-40",
          "module.X.Z1", "module.X.Z2", "module.PWR.QPD-20", "module.CPU.QCX-50", "module.CPU.QCM-70",
          "module.CPU.QOP-50"},
         '1',
         {"- 2 moduł(y/ów) wejść prądowych QIC - 8 kanał(y/ów),",
          "- 1 moduł(y/ów) wejść napięciowych QUV - 4 kanał(y/ów) napięciow(e/ych),",
          "- 1 moduł(y/ów) QBI - 8 wejść(ia) dwustanow(e/ych) o napięciu sterującym 110 VDC,",
          "- 2 moduł(y/ów) QCO - 30 wyjść(ia) sygnalizacyjn(e/ych),",
          "- 2 moduł(y/ów) QSO - 16 wyjść(ia) sygnalizacyjn(e/ych),",
          "- 1 moduł(y/ów) QTO - 2 komplet(y/ów) wyjść wyłączających mocnych."}},
        {{"module.IO.QBI-40"}, 'X',
         {"- 1 moduł(y/ów) QBI - 8 wejść(ia) dwustanow(e/ych) o napięciu sterującym jeszcze niewybranym."}},
    };
    for (const auto& c : cases) {
        RackDescription rack;
        // Every other position, so that no two-position module covers its neighbour.
        int slot = 101;
        for (const char* module : c.modules) {
            rack.Place(slot, module);
            slot = slot % 100 + 2 > Rack600::PositionCount ? (slot / 100 + 1) * 100 + 1 : slot + 2;
        }
        EXPECT_EQ(rack.Summary(CodeWith({{15, c.controlVoltage}})), NbList(c.summary))
            << (c.modules.size() ? *c.modules.begin() : "empty rack");
    }
}

TEST(kVOR600Description, ModuleLinesShowPositionAddressAndNameWithRating)
{
    RackDescription rack;
    rack.Place(101, "module.IA.QIC-40", 4, "AJ1");
    rack.Place(103, "module.IA.QIC-40", 5, "AJ2");
    rack.Place(105, "module.IA.QIC-40", 6, "AJ");
    rack.Place(107, "module.IA.QIC-40", 7, "AJ11");
    rack.Place(109, "module.IA.QUV-40-S", 0, "AU2");
    rack.Place(110, "module.IA.QRX-40", 1, "AU3");
    rack.Place(111, "module.IO.QSO-40-C", 15, "  YS4 ");
    rack.Place(112, "module.IO.QBI-40", -1, "AD1");
    rack.Place(113, "module.IO.QTC-40", 0);
    rack.Place(114, "module.IO.QCO-40-A", 2);
    rack.Place(115, "module.X.Z1");
    rack.Place(116, "module.X.z2");
    rack.Place(117, "module.CPU.QOP-50", 3);
    rack.Place(201, "module.PWR.QPD-20");
    // The third subrack is listed with the others.
    rack.Place(321, "module.IO.QTO-40", 16, "YW1");

    // AJ1's type 8; AJ2's type X; module number 0 and module numbers above 10 have no type position.
    const QString code = CodeWith({{18, '8'}, {28, '9'}});
    EXPECT_EQ(rack.ModuleLines(code),
              NbList({
                  " 1.<tab>QIC-40<tab>101-0100<tab>moduł 4 wejść prądowych (AJ1, In=5 A(m)/5 A(z)<sup>*</sup>)",
                  " 2.<tab>QIC-40<tab>103-0101<tab>moduł 4 wejść prądowych (AJ2)",
                  " 3.<tab>QIC-40<tab>105-0110<tab>moduł 4 wejść prądowych (AJ)",
                  " 4.<tab>QIC-40<tab>107-0111<tab>moduł 4 wejść prądowych (AJ11)",
                  " 5.<tab>QUV-40-S<tab>109-0000<tab>moduł 3 wejść napięciowych i wejścia pętli prądowej 4-20mA "
                  "(AU2, Un=100 V)",
                  " 6.<tab>QRX-40<tab>110-0001<tab>moduł 3 wejść analogowych od czujników PT100 (AU3)",
                  " 7.<tab>QSO-40-C<tab>111-1111<tab>moduł 8 niezależnych wyjść przekaźnikowych (4C, 4B) (YS4)",
                  " 8.<tab>QBI-40<tab>112-FFFF<tab>moduł 8 wejść dwustanowych (AD1)",
                  " 9.<tab>QTC-40<tab>113-0000<tab>moduł sterowania wyjściami wyłączającymi ",
                  "10.<tab>QCO-40-A<tab>114-0010<tab>moduł 15 wyjść przekaźnikowych na wspólnym potencjale (1B, 14C) ",
                  "11.<tab>QOP-50<tab>117-xxxx<tab>moduł podłączenia panelu operatora ",
                  "12.<tab>QPD-20<tab>201-xxxx<tab>moduł zasilacza z dwiema niezależnymi przetwornicami ",
                  "13.<tab>QTO-40<tab>321-10000<tab>moduł 2 kompletów wyjść przekaźnikowych wyłączających (YW1)",
              }));
}

TEST(kVOR600Description, CurrentInputRatingByTypeOfItsModuleNumber)
{
    const struct {
        char type;
        const char* rating;
    } cases[] = {
        {'1', ", In=1 A(z)<sup>*</sup>"}, {'4', ", In=5/1 A(z)<sup>*</sup>"},      {'5', ", In=5 A(z)<sup>*</sup>"},
        {'6', ", In=1 A(m)<sup>*</sup>"}, {'8', ", In=5 A(m)/5 A(z)<sup>*</sup>"}, {'9', ", In=5 A(m)<sup>*</sup>"},
        {'X', ""},                        {'2', ""},
    };
    for (const auto& c : cases) {
        // The tenth module's type stands at the last type position; the first module's type
        // must not be read for it.
        RackDescription rack;
        rack.Place(101, "module.IA.QIC-40", 4, "AJ10");
        EXPECT_EQ(rack.ModuleLines(CodeWith({{18, '1'}, {27, c.type}})),
                  QStringList{QStringLiteral(" 1.<tab>QIC-40<tab>101-0100<tab>moduł 4 wejść prądowych (AJ10%1)")
                                  .arg(QString::fromUtf8(c.rating))})
            << c.type;
    }
}

TEST(kVOR600Description, NamesComeFromTheDrawingAndEmptyRackListsNothing)
{
    // The rack's own name of the module is not what the description shows.
    RackDescription named;
    named.Place(202, "module.IO.QTO-40=YW9", 8, "YW1");
    named.Place(203, "module.IA.QUV-40=AU7", 0);
    EXPECT_EQ(named.ModuleLines(),
              QStringList({QStringLiteral(" 1.<tab>QTO-40<tab>202-1000<tab>moduł 2 kompletów wyjść przekaźnikowych "
                                          "wyłączających (YW1)"),
                           QStringLiteral(" 2.<tab>QUV-40<tab>203-0000<tab>moduł 4 wejść napięciowych ")}));

    RackDescription empty;
    const QStringList lines = empty.Lines();
    EXPECT_EQ(lines.size(), 8);
    EXPECT_EQ(empty.ModuleLines(), QStringList());
}

} // namespace

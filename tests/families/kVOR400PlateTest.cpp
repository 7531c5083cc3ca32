// The kVOR400 templates composed by the model: every module of the catalogue in every slot it
// may occupy, in both numbering styles.
#include "families/kVOR400/kVOR400Modules.h"

#include <QHash>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using Layout400::sv1;
using Layout400::sv2;

// One expected terminal: the signal name, n as the running number within its run, and m as the
// terminal number, together the id tail signal.n.m.
struct Terminal {
    const char* signal;
    int n;
    int m;
};

// Pairs running numbers from aFirstN upward with the given terminals. For example Run("OU", {4, 5,
// 6}, 4) yields OU.4.4, OU.5.5 and OU.6.6.
QList<Terminal> Run(const char* aSignal, const QList<int>& aTerminals, int aFirstN = 1)
{
    QList<Terminal> list;
    for (int i = 0; i < aTerminals.size(); ++i)
        list.append({aSignal, aFirstN + i, aTerminals.at(i)});
    return list;
}

// Inclusive, and it counts down when aFrom > aTo. Seq(6, 1) gives 6..1, so Run("IAN", Seq(6, 1))
// yields IAN.1.6 through IAN.6.1.
QList<int> Seq(int aFrom, int aTo)
{
    QList<int> list;
    for (int m = aFrom; aFrom <= aTo ? m <= aTo : m >= aTo; m += aFrom <= aTo ? 1 : -1)
        list.append(m);
    return list;
}

// The terminals of each I/O module, written out from the device's terminal tables.
QList<Terminal> IOTerminals(QChar aCode)
{
    // The sparse inputs of C and G skip terminals 5, 6 and 8. Their running numbers still go 1..9,
    // so for example IN.5.7 follows IN.4.4.
    const QList<int> sparse{1, 2, 3, 4, 7, 9, 10, 11, 12};
    const auto io = Run("IO", {13, 14, 15});
    // X and any unlisted code give an empty list, so only the fixed texts are expected for them.
    switch (aCode.toLatin1()) {
    case 'A': case 'B': return Run("IN", Seq(1, 12)) + io + Run("OU", Seq(1, 9));
    case 'C': return Run("IN", sparse) + io + Run("OU", Seq(1, 9));
    case 'D': case 'E': case 'F': return Run("IN", Seq(1, 15)) + Run("OU", Seq(4, 9));
    case 'G': return Run("IN", sparse + QList<int>{13, 14, 15}) + Run("OU", Seq(4, 9));
    case 'K':
        // On K, IO1 sits on the odd terminals and IO2 on the even ones. The last OU run starts its
        // n at 4, so it continues after OU1 and OU2.
        return Run("IN", Seq(1, 6)) + Run("IO1", {7, 9, 11}) + Run("IO2", {8, 10, 12}) + Run("OU1", Seq(1, 3))
               + Run("OU2", Seq(1, 3)) + Run("OU", Seq(4, 6), 4);
    case 'P': return Run("IAN", Seq(6, 1));
    case 'R': case 'W': return Run("PT", Seq(6, 1));
    case 'S': return Run("OAN", Seq(1, 4));
    case 'T': return Run("IAN", Seq(6, 1)) + Run("OAN", Seq(1, 4));
    case 'U': return Run("PT", Seq(6, 1)) + Run("OAN", Seq(1, 4));
    default: return {};
    }
}

// Measuring channels of each IA module: channel number -> name.
QMap<int, QString> IAChannels(QChar aCode)
{
    // Each entry is "channel name". A channel missing from the list is absent on that module, and
    // X or unknown codes give an empty map.
    const char* names = "";
    switch (aCode.toLatin1()) {
    case 'A': names = "1 U1L2,2 I1L3,4 I1L2,5 U1L1,6 3Io,7 3Uo,8 I1L1,9 I3,10 U2,12 U1L3"; break;
    case 'B': names = "1 U1L2,2 I1L3,3 I2L3,4 I1L2,5 U1L1,6 3Io,7 3Uo,8 I1L1,9 I2L1,10 U2,11 I2L2,12 U1L3"; break;
    case 'C': names = "1 U1L2,2 I1L3,3 U2L1,4 I1L2,5 U1L1,6 3Io,8 I1L1,9 U2L2,10 U2L3,11 3Uo,12 U1L3"; break;
    case 'D': names = "1 I1L1,2 I3L1,3 I4L3,4 I3L2,5 I1L2,6 I3L3,7 I1L3,8 I2L2,9 I4L1,10 I2L3,11 I4L2,12 I2L1"; break;
    case 'E': names = "1 U1L1,2 I2L1,3 I3L3,4 I2L2,5 U1L2,6 I2L3,7 U1L3,8 I1L2,9 I3L1,10 I1L3,11 I3L2,12 I1L1"; break;
    case 'F': names = "1 U1L1L2,2 I2L1,3 I3L3,4 I2L2,5 3Uo,6 I2L3,7 3Io,8 I1L2,9 I3L1,10 I1L3,11 I3L2,12 I1L1"; break;
    case 'G': names = "1 U1L2,2 I1L3,3 I2L3,4 I1L2,5 U1L1,6 3Uo,7 Uw1,8 I1L1,9 I2L1,10 Uw2,11 I2L2,12 U1L3"; break;
    case 'K': names = "1 U1L2,2 I1L3,3 U2L1,4 I1L2,5 U1L1,6 U3L2,7 U3L1,8 I1L1,9 U2L2,10 U2L3,11 U3L3,12 U1L3"; break;
    case 'S': names = "1 Us1L2,3 Us2L3,5 Us1L1,7 Ut1L1L2,9 Us2L2,10 Ut2L1L2,11 Us2L1,12 Us1L3"; break;
    case 'Z': names = "1 U1L2,2 I1L3,4 I1L2,5 U1L1,6 3Io,7 3Uo,8 I1L1,10 U2,12 U1L3"; break;
    default: break;
    }
    QMap<int, QString> channels;
    for (const QString& entry : QString::fromLatin1(names).split(QLatin1Char(','), Qt::SkipEmptyParts))
        channels.insert(entry.section(QLatin1Char(' '), 0, 0).toInt(), entry.section(QLatin1Char(' '), 1));
    return channels;
}

// Every id in the document and how often it occurs.
QHash<QString, int> IdCounts(const SvgDocument& aDocument)
{
    // Walks every element under the root. A count above 1 reveals a duplicated id.
    QHash<QString, int> counts;
    TkVORModules::SVGForElementInContainer(aDocument.rootElement(), [&counts](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.isEmpty())
            ++counts[id];
    });
    return counts;
}

// plate and symbol are shared by all models that one test creates in its loop. Load fills plate
// from the model's connectors template and symbol from its version template, so each new model
// calls Load before inserting modules.
class kVOR400Plate : public ::testing::Test {
protected:
    void Load(TkVOR400Modules& aModel)
    {
        TkVORModules::SVGLoadResConnectors(plate, aModel.SVGConnectorsName());
        TkVORModules::SVGLoadResConnectors(symbol, aModel.SVGVersionName());
    }

    SvgDocument plate;
    SvgDocument symbol;
};

TEST_F(kVOR400Plate, TemplateOffersExactlyTheCatalogue)
{
    TkVOR400Modules model(sv2);
    Load(model);
    QStringList offered;
    model.SVGLoadAvailableModules(&plate, &offered);
    // QStringList equality is ordered, so the template must offer the catalogue's modules in the
    // catalogue's order.
    EXPECT_EQ(offered, model.CatalogueModuleIDs());
}

TEST_F(kVOR400Plate, EveryIOModuleInEverySlotCarriesItsTerminalsWithDefaultNames)
{
    // Two styles × four I/O slots × fifteen codes give 120 separate compositions.
    for (const int style : {0, 1}) {
        for (int slot = 3; slot <= 6; ++slot) {
            for (const QChar code : QStringLiteral("ABCDEFGKPRSTUWX")) {
                TkVOR400Modules model(sv2);
                model.SetStyleIO(style);
                Load(model);
                model.SetModuleID(slot, QStringLiteral("module.IO.") + code);
                model.SVGInsertCurrentModule(plate, slot);
                const QString where = QStringLiteral("IO.%1 in slot %2, numbering %3").arg(code).arg(slot).arg(style);
                const QHash<QString, int> counts = IdCounts(plate);

                // Adds the "X<slot>." prefix and requires exactly one element with that id. It
                // returns the placed id for further checks.
                auto expectPlaced = [&](const QString& aTemplateID) {
                    const QString placed = QStringLiteral("X%1.").arg(slot) + aTemplateID;
                    EXPECT_EQ(counts.value(placed), 1) << placed.toStdString() << " / " << where.toStdString();
                    return placed;
                };
                // Binary modules also carry a state mark for every terminal.
                const bool binary = QStringLiteral("ABCDEFGK").contains(code);
                for (const Terminal& t : IOTerminals(code)) {
                    const QString id = QStringLiteral("text.IO.%1.%2.%3.%4").arg(code).arg(QLatin1StringView(t.signal)).arg(t.n).arg(t.m);
                    const QString placed = expectPlaced(id);
                    // The default name must exist for every listed terminal and must match the
                    // text placed on the plate.
                    const QString name = model.DefaultTextOf(id, slot, QString());
                    ASSERT_FALSE(name.isEmpty()) << id.toStdString();
                    if (const auto text = plate.findText(placed)) {
                        EXPECT_EQ(text->text(), name) << placed.toStdString();
                    }
                    if (binary)
                        expectPlaced(QString(id).replace(QLatin1StringView("text."), QLatin1StringView("state.")));
                }
                for (const char* fixed : {"MN.0.const", "MT.0.const"})
                    expectPlaced(QStringLiteral("text.IO.%1.%2").arg(code).arg(QLatin1StringView(fixed)));
                if (const auto mn = plate.findText(QStringLiteral("X%1.text.IO.%2.MN.0.const").arg(slot).arg(code))) {
                    // The module name counts I/O slots from slot 3, so slot 5 shows IO3.
                    EXPECT_EQ(mn->text(), QStringLiteral("IO%1").arg(slot - 2)) << where.toStdString();
                }
                // Every code except X carries a first connector label.
                if (code != QLatin1Char('X')) {
                    EXPECT_EQ(counts.value(QStringLiteral("X%1.text.IO.%2.XN.1.const").arg(slot).arg(code)), 1) << where.toStdString();
                }
            }
        }
    }
}

TEST_F(kVOR400Plate, EveryIAModuleCarriesItsChannels)
{
    // IA modules occupy only slot 1; eleven codes are checked.
    for (const QChar code : QStringLiteral("XABCKGZDEFS")) {
        TkVOR400Modules model(sv2);
        Load(model);
        model.SetModuleID(1, QStringLiteral("module.IA.") + code);
        model.SVGInsertCurrentModule(plate, 1);
        const QHash<QString, int> counts = IdCounts(plate);
        const QMap<int, QString> channels = IAChannels(code);
        for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
            // %3 appears twice, so the channel number is both n and m. For example, channel 6 of A
            // gives IA.A.3Io.6.6.
            const QString tail = QStringLiteral("IA.%1.%2.%3.%3").arg(code).arg(it.value()).arg(it.key());
            for (const QString& prefix : {QStringLiteral("X1.text."), QStringLiteral("X1.nom.text."), QStringLiteral("X1.state.")})
                EXPECT_EQ(counts.value(prefix + tail), 1) << (prefix + tail).toStdString();
            // A nominal value is blank until it is set: one no-break space keeps its place.
            if (const auto nominal = plate.findText(QStringLiteral("X1.nom.text.") + tail)) {
                EXPECT_EQ(nominal->text(), QString(QChar(0x00A0))) << tail.toStdString();
            }
        }
        const auto mn = plate.findText(QStringLiteral("X1.text.IA.%1.MN.0.const").arg(code));
        ASSERT_TRUE(mn) << "IA." << code.toLatin1() << " has no module name";
        EXPECT_EQ(mn->text(), QStringLiteral("IA1"));
        int placedTexts = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            placedTexts += it.key().startsWith(QLatin1StringView("X1.text.IA.")) ? 1 : 0;
        // Channel names, MN, MT and one XN per connector.
        EXPECT_GE(placedTexts, channels.size() + 2 + (code == QLatin1Char('X') ? 0 : 1)) << code.toLatin1();
    }
}

TEST_F(kVOR400Plate, SupplyMarksOfBothStyles)
{
    TkVOR400Modules modern(sv2);
    Load(modern);
    modern.SetVersion(QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-24-XXXX"));
    modern.SVGInsertCurrentModules(plate);
    QHash<QString, int> counts = IdCounts(plate);
    // The sv2 code with 24 gives two supply marks, PWR.1.23 and PWR.2.22.
    EXPECT_EQ(counts.value(QStringLiteral("X7.state.2xPWR.24.PWR.1.23")), 1);
    EXPECT_EQ(counts.value(QStringLiteral("X7.state.2xPWR.24.PWR.2.22")), 1);
    modern.SetValueOf(QStringLiteral("value.Upn.25"), QStringLiteral("X"));
    // After value.Upn.25 is set to X and slot 7 is drawn again, the marks carry 2X and only the
    // first one remains.
    modern.SVGInsertCurrentModule(plate, 7);
    counts = IdCounts(plate);
    EXPECT_EQ(counts.value(QStringLiteral("X7.state.2xPWR.2X.PWR.1.23")), 1);
    EXPECT_EQ(counts.value(QStringLiteral("X7.state.2xPWR.2X.PWR.2.22")), 0);

    TkVOR400Modules old(sv1);
    Load(old);
    old.SVGInsertCurrentModules(plate);
    // The sv1 layout draws a single supply mark with the older id form.
    EXPECT_EQ(IdCounts(plate).value(QStringLiteral("X7.state.PWR.220.PWR.1.0")), 1);
}

TEST_F(kVOR400Plate, FullyEquippedCodesComposeWithUniqueIds)
{
    const struct {
        Layout400::Style style;
        const char* code;
    } codes[] = {
        {sv2, "kVOR400-S-XKAT-YF-B1577-24-2122"},
        {sv2, "kVOR400-P-GFEP-JX-S1577-12-1214"},
        {sv2, "kVOR400-X-DCBU-IF-FLMN7-4X-4444"},
        {sv1, "kVOR400-P-WRSA-XZ-K13-110-024"},
        {sv1, "kVOR400-S-XKKX-FP-G9S-024-110"},
    };
    // Each code must round-trip through SetVersion. Insert, validate and version update together
    // must then leave every id unique and the version text equal to the code.
    for (const auto& c : codes) {
        TkVOR400Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.code));
        ASSERT_EQ(model.Version(), QLatin1StringView(c.code));
        Load(model);
        model.SVGInsertCurrentModules(plate);
        model.SVGValidateCurrentModules(plate);
        model.SVGUpdateVersion(plate);
        const QHash<QString, int> counts = IdCounts(plate);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " in " << c.code;
        EXPECT_EQ(plate.findText(QStringLiteral("version.kVOR"))->text(), QLatin1StringView(c.code));
        // A K module whose left neighbour is taken is drawn in its single-slot form.
        for (int slot = 1; slot <= 7; ++slot)
            EXPECT_EQ(plate.findUse(QStringLiteral("X%1.figure").arg(slot))->reference(),
                      model.ModuleID(slot) + (model.KModuleCrowded(slot) ? QStringLiteral(".single.figure") : QStringLiteral(".figure")));
    }
}

TEST_F(kVOR400Plate, VersionSymbolHoldsEveryFieldOfItsStyle)
{
    for (const Layout400::Style style : {sv2, sv1}) {
        TkVOR400Modules model(style);
        Load(model);
        int fields = 0;
        // Positions 0..30 of the code are scanned; FieldAt with a negative pos means no field
        // starts there.
        for (int pos = 0; pos < 31; ++pos) {
            if (Layout400::FieldAt(style, pos).pos < 0)
                continue;
            ++fields;
            bool found = false;
            TkVORModules::SVGForTextInContainer(symbol.findById(QStringLiteral("version.kVOR")), [&](const SvgElementPtr& aText) {
                const QString id = aText->id();
                // Texts whose id does not end in this position are skipped.
                if (Ids::PositionAfterLastDot(id, -1) != pos)
                    return;
                found = true;
                // The text on the symbol, without surrounding spaces, must equal what the model
                // reads from its version for that field.
                EXPECT_EQ(model.VersionOf(id), static_cast<kvor::svg::SvgTextElement&>(*aText).text().trimmed()) << id.toStdString();
            });
            EXPECT_TRUE(found) << "no field at position " << pos << " in style " << style;
        }
        // Every field must be found exactly as counted: 17 fields in sv2 and 11 in sv1.
        EXPECT_EQ(fields, style == sv2 ? 17 : 11);
    }
}

} // namespace

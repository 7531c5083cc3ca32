// The kVOR200 templates composed by the model: every module with its texts and state marks,
// slot 2 following the analog module on the live drawing and on the XML copy, and every valid
// code composed and described.
#include "families/kVOR200/kVOR200Modules.h"

#include "document/OXmlToolsDoc.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using Layout200::sv1;
using Layout200::sv2;

// The text that empty nominal and measured fields carry after composing.
const QString Blank = QString(QChar(0x00A0));

// Every id in the document and how often it occurs.
QHash<QString, int> IdCounts(const SvgDocument& aDocument)
{
    QHash<QString, int> counts;
    // Walks every element under the root and counts each non-empty id. A count other than 1 means
    // duplicated or leftover module elements.
    TkVORModules::SVGForElementInContainer(aDocument.rootElement(), [&counts](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (!id.isEmpty())
            ++counts[id];
    });
    return counts;
}

// The placed texts of a slot: id -> text.
QHash<QString, QString> TextsOf(TkVORModules& aModel, const SvgDocument& aPlate, int aSlot)
{
    QHash<QString, QString> texts;
    const QString prefix = QStringLiteral("X%1.").arg(aSlot);
    // Keys lose the slot prefix: "X2.text.IO.A.IN.1.1" becomes "text.IO.A.IN.1.1".
    for (const auto& [id, text] : Drawing::PlacedTexts(aModel, aPlate))
        if (id.startsWith(prefix))
            texts.insert(id.mid(prefix.size()), text);
    return texts;
}

// The placed state marks of a slot, without the slot prefix.
QSet<QString> StatesOf(const SvgDocument& aPlate, int aSlot)
{
    QSet<QString> ids;
    const QString prefix = QStringLiteral("X%1.").arg(aSlot);
    // Walks the slot's state group "def.X<slot>.state". Ids containing "state.IO" catch both the
    // plain marks and the "c." marks of binary channels, and analog marks start with
    // "X<slot>.state.". The first prefix.size() characters are stripped in every case.
    TkVORModules::SVGForElementInContainer(aPlate.findGroup(QStringLiteral("def.X%1.state").arg(aSlot)),
                                           [&](const SvgElementPtr& aElement) {
                                               const QString id = aElement->id();
                                               if (id.contains(QLatin1StringView("state.IO")) || id.startsWith(prefix + QStringLiteral("state.")))
                                                   ids.insert(id.mid(prefix.size()));
                                           });
    return ids;
}

// The texts of the binary I/O modules, written out from the device's terminal lists.
QHash<QString, QString> IOTexts(QChar aCode)
{
    // I/O module A has 2 inputs and 7 outputs, and every other letter has 10 inputs and 3 outputs.
    const int inputs = aCode == QLatin1Char('A') ? 2 : 10;
    const int outputs = aCode == QLatin1Char('A') ? 7 : 3;
    const QString module = QStringLiteral("text.IO.") + aCode;
    QHash<QString, QString> texts;
    for (int n = 1; n <= inputs; ++n)
        texts.insert(module + QStringLiteral(".IN.%1.%1").arg(n), QStringLiteral("We%1").arg(n));
    for (int n = 1; n <= outputs; ++n)
        texts.insert(module + QStringLiteral(".OU.%1.%1").arg(n), QStringLiteral("Wy%1").arg(n));
    // Every module except T carries a BZ text, and every module carries the supply text PWR.const.
    if (aCode != QLatin1Char('T'))
        texts.insert(module + QStringLiteral(".BZ.1.1"), QStringLiteral("BZ"));
    texts.insert(module + QStringLiteral(".PWR.const"), QStringLiteral("ZAS"));
    return texts;
}

QSet<QString> IOStates(QChar aCode)
{
    QSet<QString> states;
    // The marks are derived from the texts. Constant texts have no mark, and BZ has a mark only
    // for A and S, so B keeps its BZ text but gets no mark.
    const QHash<QString, QString> texts = IOTexts(aCode);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString& id = it.key();
        const bool bzMarked = aCode == QLatin1Char('A') || aCode == QLatin1Char('S');
        if (id.endsWith(QLatin1StringView(".const")) || (id.contains(QLatin1StringView(".BZ.")) && !bzMarked))
            continue;
        // "text.IO.A.IN.1.1" yields the marks "state.IO.A.IN.1.1" and "c.state.IO.A.IN.1.1".
        const QString state = QString(id).replace(QLatin1StringView("text."), QLatin1StringView("state."));
        states << state << QStringLiteral("c.") + state;
    }
    return states;
}

// Channels of the analog modules: name, number and default text.
struct Channel {
    // The channel name as it appears in ids.
    const char* name;
    // The channel number, written twice at the end of each id.
    int n;
    // The default text, which may differ from the name, as for E's 3Io.
    const char* text;
};

QList<Channel> IAChannels(QChar aCode)
{
    // E has only two channels, numbered 2 and 3, and its 3Io text is "3Io.WN". T builds ten
    // channels from the names array. S and any other letter return an empty list, so the test
    // expects no analog texts for S.
    switch (aCode.toLatin1()) {
    case 'A': return {{"I1L1", 1, "I1L1"}, {"I1L2", 2, "I1L2"}, {"I1L3", 3, "I1L3"}, {"3Io", 4, "3Io"}};
    case 'B': return {{"U1L1", 1, "U1L1"}, {"U1L2", 2, "U1L2"}, {"U1L3", 3, "U1L3"}, {"3Uo", 4, "3Uo"}};
    case 'C': return {{"I2L1", 1, "I2L1"}, {"I2L2", 2, "I2L2"}, {"3Uo", 3, "3Uo"}, {"3Io", 4, "3Io"}};
    case 'D': return {{"U2L1", 1, "U2L1"}, {"U2L2", 2, "U2L2"}, {"I2L1", 3, "I2L1"}, {"I2L2", 4, "I2L2"}};
    case 'E': return {{"3Io", 2, "3Io.WN"}, {"3Uo", 3, "3Uo"}};
    case 'F': return {{"I1L1", 1, "I1L1"}, {"I1L2", 2, "I1L2"}, {"I1L3", 3, "I1L3"}, {"3Uo", 4, "3Uo"}};
    case 'G': return {{"U1L1", 1, "U1L1"}, {"U1L2", 2, "U1L2"}, {"U1L3", 3, "U1L3"}, {"I1L1", 4, "I1L1"}};
    case 'H': return {{"U1L1", 1, "U1L1"}, {"U1L2", 2, "U1L2"}, {"U1L3", 3, "U1L3"}, {"Ia1", 4, "Ia1"}};
    case 'T': {
        static const char* const names[] = {"I1L1", "I1L2", "I1L3", "3Io", "U1L1", "U1L2", "U1L3", "U2L1", "U2L2", "U2L3"};
        QList<Channel> channels;
        for (int n = 1; n <= 10; ++n)
            channels.append({names[n - 1], n, names[n - 1]});
        return channels;
    }
    default: return {};
    }
}

class kVOR200Plate : public ::testing::Test {
protected:
    void Compose(TkVOR200Modules& aModel)
    {
        // Passing &offered collects the module ids the composed template offers, which the
        // catalogue test compares.
        Drawing::Compose(aModel, plate, symbol, &offered, std::nullopt, nullptr);
    }
    QString FigureOf(int aSlot) const
    {
        // The slot's figure use must exist. Its reference names the module figure drawn in that
        // slot.
        return plate.findUse(QStringLiteral("X%1.figure").arg(aSlot))->reference();
    }
    SvgDocument plate;
    SvgDocument symbol;
    QStringList offered;
};

TEST_F(kVOR200Plate, TemplateOffersExactlyTheCatalogue)
{
    TkVOR200Modules model(sv2);
    Compose(model);
    EXPECT_EQ(offered, model.CatalogueModuleIDs());
    // Besides matching the model's list, the catalogue must hold 14 modules.
    EXPECT_EQ(offered.size(), 14);
}

TEST_F(kVOR200Plate, EveryIOModuleCarriesItsTextsAndMarks)
{
    const struct {
        const char* code;
        QChar io;
    } cases[] = {{"kVOR200-A5X-A-2", 'A'}, {"kVOR200-A5X-B-2", 'B'}, {"kVOR200-T77-T-2", 'T'}, {"kVOR200-SPZ-S-2", 'S'}};
    for (const auto& c : cases) {
        TkVOR200Modules model(sv2);
        model.SetVersion(QString::fromLatin1(c.code));
        Compose(model);
        EXPECT_EQ(FigureOf(2), QStringLiteral("module.IO.%1.figure").arg(c.io)) << c.code;
        // Slot 2's texts and marks must match exactly what IOTexts and IOStates derive for that
        // letter, with nothing extra.
        EXPECT_EQ(TextsOf(model, plate, 2), IOTexts(c.io)) << c.code;
        EXPECT_EQ(StatesOf(plate, 2), IOStates(c.io)) << c.code;
    }
}

TEST_F(kVOR200Plate, EveryAnalogModuleCarriesItsChannels)
{
    for (const QChar code : QStringLiteral("ABCDEFGHTS")) {
        TkVOR200Modules model(sv2);
        // The module is chosen by slot id rather than by code.
        model.SetModuleID(1, QStringLiteral("module.IA.") + code);
        Compose(model);
        // Every module except T gets a blank nominal text and a state mark per channel. S has no
        // channels, so the flag does not matter for it.
        const bool nominal = code != QLatin1Char('T');
        QHash<QString, QString> texts;
        QSet<QString> states;
        for (const Channel& channel : IAChannels(code)) {
            // For example, code A with channel I1L2, number 2, gives "IA.A.I1L2.2.2".
            const QString tail = QStringLiteral("IA.%1.%2.%3.%3").arg(code).arg(QLatin1StringView(channel.name)).arg(channel.n);
            texts.insert(QStringLiteral("text.") + tail, QLatin1StringView(channel.text));
            if (nominal) {
                texts.insert(QStringLiteral("nom.text.") + tail, Blank);
                states.insert(QStringLiteral("state.") + tail);
            }
        }
        EXPECT_EQ(FigureOf(1), QStringLiteral("module.IA.%1.figure").arg(code));
        EXPECT_EQ(TextsOf(model, plate, 1), texts) << code.toLatin1();
        EXPECT_EQ(StatesOf(plate, 1), states) << code.toLatin1();
        // The measured values start blank: one no-break space keeps their place.
        for (const QString& state : states)
            EXPECT_EQ(plate.findText(QStringLiteral("X1.") + state)->text(), Blank) << state.toStdString();
    }
}

TEST_F(kVOR200Plate, SpecialModuleForcesItsChannelsAndAPlainOneResetsThem)
{
    TkVOR200Modules model(sv2);
    Compose(model);
    // Choosing T in slot 1 forces the code to T77-T and redraws slot 2 as I/O module T.
    Drawing::ChooseModule(model, plate, 1, QStringLiteral("module.IA.T"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-T77-T-2"));
    EXPECT_EQ(FigureOf(2), QStringLiteral("module.IO.T.figure"));
    EXPECT_EQ(TextsOf(model, plate, 2), IOTexts('T'));
    Drawing::ChooseModule(model, plate, 1, QStringLiteral("module.IA.A"));
    // A plain module afterwards resets current and voltage to X and the I/O module to A.
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-AXX-A-2"));
    EXPECT_EQ(FigureOf(2), QStringLiteral("module.IO.A.figure"));
    EXPECT_EQ(TextsOf(model, plate, 2), IOTexts('A'));
}

TEST_F(kVOR200Plate, NewAnalogModuleKeepsOnlyTheCodesItAllows)
{
    const struct {
        Layout200::Style style;
        const char* from;
        const char* module;
        const char* to;
    } cases[] = {
        {sv2, "kVOR200-CL4-B-2", "S", "kVOR200-SPZ-S-2"},
        {sv2, "kVOR200-CL4-B-2", "A", "kVOR200-ALX-B-2"},
        {sv2, "kVOR200-CL4-B-2", "B", "kVOR200-BX4-B-2"},
        {sv2, "kVOR200-C11-A-2", "H", "kVOR200-HX1-A-2"},
        {sv2, "kVOR200-CL4-B-2", "E", "kVOR200-EX4-B-2"},
        {sv2, "kVOR200-A5X-B-2", "E", "kVOR200-E5X-B-2"},
        {sv2, "kVOR200-GO1-A-2", "C", "kVOR200-CO1-A-2"},
        {sv2, "kVOR200-T77-T-4", "G", "kVOR200-GXX-A-4"},
        {sv2, "kVOR200-SPZ-S-2", "D", "kVOR200-DXX-A-2"},
        // Without an I/O version, the old style keeps its supply.
        {sv1, "kVOR200-A5X-110", "T", "kVOR200-T77-110"},
        {sv1, "kVOR200-T77-110", "F", "kVOR200-FXX-110"},
    };
    for (const auto& c : cases) {
        TkVOR200Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.from));
        // Stops the case if the starting code is refused, since the rest would test a different
        // code.
        ASSERT_EQ(model.Version(), QLatin1StringView(c.from));
        // Placed without the dependency step, so that the code stays as written.
        Drawing::LoadTemplates(model, plate, symbol, nullptr);
        model.SVGInsertCurrentModules(plate);
        Drawing::ChooseModule(model, plate, 1, QStringLiteral("module.IA.") + QLatin1StringView(c.module));
        EXPECT_EQ(model.Version(), QLatin1StringView(c.to)) << c.from << " + " << c.module;
        // Slot 2's figure must follow whatever I/O module the new code implies.
        EXPECT_EQ(FigureOf(2), model.ModuleID(2) + QStringLiteral(".figure")) << c.to;
    }
}

TEST_F(kVOR200Plate, ChoosingTheIOVersionRedrawsSlotTwo)
{
    TkVOR200Modules model(sv2);
    Compose(model);
    // The version field is chosen by its id value.Ver.12 and its display text. The code's I/O part
    // becomes B, and slot 2 is redrawn.
    Drawing::ChooseValue(model, plate, QStringLiteral("value.Ver.12"), QStringLiteral("B - 10 wejść, 3 wyjścia"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-A5X-B-2"));
    EXPECT_EQ(FigureOf(2), QStringLiteral("module.IO.B.figure"));
    EXPECT_EQ(TextsOf(model, plate, 2), IOTexts('B'));
    // Slot 2 has no code of its own: a module chosen for it leaves the code as it was.
    model.SetModuleID(2, QStringLiteral("module.IO.S"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-A5X-B-2"));
}

TEST_F(kVOR200Plate, VersionSymbolsShowEveryFieldOfTheirStyle)
{
    const struct {
        Layout200::Style style;
        const char* code;
        QHash<QString, QString> fields;
    } cases[] = {
        {sv2, "kVOR200-C14-B-5",
         {{QStringLiteral("X1.module.IA.8"), QStringLiteral("C")}, {QStringLiteral("value.Current.9"), QStringLiteral("1")},
          {QStringLiteral("value.Voltage.10"), QStringLiteral("4")}, {QStringLiteral("value.Ver.12"), QStringLiteral("B")},
          {QStringLiteral("value.Upn.14"), QStringLiteral("5")}}},
        {sv1, "kVOR200-C14-060",
         {{QStringLiteral("X1.module.IA.8"), QStringLiteral("C")}, {QStringLiteral("value.Current.9"), QStringLiteral("1")},
          {QStringLiteral("value.Voltage.10"), QStringLiteral("4")}, {QStringLiteral("value.Upn.12"), QStringLiteral("060")}}},
    };
    for (const auto& c : cases) {
        TkVOR200Modules model(c.style);
        model.SetVersion(QString::fromLatin1(c.code));
        Compose(model);
        QHash<QString, QString> shown;
        // Only the texts of the version group that have an id are collected. Each element is read
        // as SvgTextElement to get its text.
        TkVORModules::SVGForTextInContainer(symbol.findById(QStringLiteral("version.kVOR")), [&](const SvgElementPtr& aText) {
            if (!aText->id().isEmpty())
                shown.insert(aText->id(), static_cast<kvor::svg::SvgTextElement&>(*aText).text());
        });
        EXPECT_EQ(shown, c.fields) << c.code;
        // The plate's own version text holds the whole code.
        EXPECT_EQ(plate.findText(QStringLiteral("version.kVOR"))->text(), QLatin1StringView(c.code));
    }
}

// Whether a device with these codes exists, read from the device's rules, not from the model:
// modules T and S come with fixed channels and their own I/O module; A has current channels
// only, B and H voltage channels only, E no coil; every other module takes its I/O module A or B.
bool DeviceExists(QChar aModule, QChar aCurrent, QChar aVoltage, const QString& aVersion)
{
    // Whether the code letter appears in the given list of letters.
    const auto in = [](const char* aCodes, QChar aCode) { return QLatin1StringView(aCodes).contains(aCode); };
    if (aModule == QLatin1Char('T') || aModule == QLatin1Char('S')) {
        // T needs current 7 and voltage 7, and S needs current P and voltage Z. An empty version
        // stands for sv1 codes, which have no I/O field.
        const QString fixed = aModule == QLatin1Char('T') ? QStringLiteral("77T") : QStringLiteral("PZS");
        return aCurrent == fixed.at(0) && aVoltage == fixed.at(1) && (aVersion.isEmpty() || aVersion == fixed.at(2));
    }
    // Every module other than T and S accepts only I/O module A or B.
    if (!aVersion.isEmpty() && aVersion != QLatin1StringView("A") && aVersion != QLatin1StringView("B"))
        return false;
    if (aModule == QLatin1Char('A'))
        return in("X15LMNO", aCurrent) && aVoltage == QLatin1Char('X');
    if (aModule == QLatin1Char('B') || aModule == QLatin1Char('H'))
        return aCurrent == QLatin1Char('X') && in("X14", aVoltage);
    if (aModule == QLatin1Char('E'))
        return in("X15", aCurrent) && in("X14", aVoltage);
    // C, D, F and G accept any current in X15LMNO and any voltage in X14. The letters 7, P and Z
    // occur only in T and S.
    return in("X15LMNO", aCurrent) && in("X14", aVoltage);
}

TEST_F(kVOR200Plate, EveryValidCodeComposesAndDescribes)
{
    int composed = 0;
    for (const Layout200::Style style : {sv2, sv1}) {
        TkVOR200Modules model(style);
        // One model and plate per style are composed once and then reused for every code of that
        // style.
        Compose(model);
        // sv2 codes carry an I/O version. sv1 uses one empty tail, which leaves that field out of
        // the code.
        const QStringList tails = style == sv2 ? QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("T")}
                                               : QStringList{QString()};
        const QStringList supplies = style == sv2 ? QStringList{"4", "5", "6", "1", "2"}
                                                  : QStringList{"024", "048", "060", "110", "220"};
        for (const QChar module : QStringLiteral("ABCDEFGHTS"))
            for (const QChar current : QStringLiteral("X15LMNO7P"))
                for (const QChar voltage : QStringLiteral("X147Z"))
                    for (const QString& version : tails)
                        for (const QString& supply : supplies) {
                            // For example, module C, current 1, voltage 4, version B and supply 5
                            // give "kVOR200-C14-B-5". In sv1 the same channels and supply 060 give
                            // "kVOR200-C14-060".
                            const QString code = QStringLiteral("kVOR200-") + module + current + voltage + QLatin1Char('-')
                                                 + (version.isEmpty() ? supply : version + QLatin1Char('-') + supply);
                            const std::string where = code.toStdString();
                            int codeStyle = -1;
                            const bool valid = TkVOR200Modules::ValidateVersion(code, nullptr, codeStyle);
                            // Validation must agree with the device rules in both directions:
                            // every code the rules allow passes, and every other code is refused.
                            ASSERT_EQ(valid, DeviceExists(module, current, voltage, version)) << where;
                            if (!valid)
                                continue;
                            model.SetVersion(code);
                            ASSERT_EQ(model.Version(), code);

                            SvgDocument unused;
                            TStrings lines;
                            EXPECT_NO_THROW(model.GetFigDescription(unused, lines)) << where;
                            // The description has three lines for module S and four for every
                            // other module.
                            EXPECT_EQ(lines.Count(), module == QLatin1Char('S') ? 3 : 4) << where;

                            // A valid code is what choosing its analog module gives: composing keeps it.
                            model.SVGInsertCurrentModules(plate);
                            // Validating the modules again must not alter a code that is already
                            // valid.
                            model.SVGValidateCurrentModules(plate);
                            EXPECT_EQ(model.Version(), code);
                            // Inserting modules into the same plate for each code must replace the
                            // previous ones. Any id seen more than once means elements were
                            // stacked.
                            const QHash<QString, int> counts = IdCounts(plate);
                            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                                if (it.value() != 1)
                                    ADD_FAILURE() << it.key().toStdString() << " " << it.value() << " times in " << where;
                            EXPECT_EQ(FigureOf(1), model.ModuleID(1) + QStringLiteral(".figure")) << where;
                            EXPECT_EQ(FigureOf(2), model.ModuleID(2) + QStringLiteral(".figure")) << where;
                            // Expected total: sv2 has 5 × (2 + 2 × (7 + 6 + 9 + 84)) = 1070, sv1
                            // has 5 × (2 + 106) = 540, together 1610.
                            ++composed;
                        }
    }
    // sv2: T and S once per supply, A 7 x 1, B and H 1 x 3, E 3 x 3, C D F G 7 x 3 channel pairs,
    // each with the I/O modules A and B; sv1 the same without the I/O module.
    EXPECT_EQ(composed, 5 * (2 + 2 * (7 + 2 * 3 + 9 + 4 * 21)) + 5 * (2 + 7 + 2 * 3 + 9 + 4 * 21));
}

// The SVG file is composed on an XML copy of the template; slot 2 follows there too.
class kVOR200Xml : public ::testing::Test {
protected:
    void Load(TkVOR200Modules& aModel)
    {
        // The template bytes named by SVGConnectorsName are wrapped in a buffer opened read-only
        // and parsed as an XML document. Each Load replaces doc.
        QBuffer resource;
        resource.setData(kvor::svg::readTemplateResource(aModel.SVGConnectorsName()));
        resource.open(QIODevice::ReadOnly);
        doc = LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
    }
    QString FigureOf(int aSlot) const
    {
        // On the XML copy the figure is found by id, and its xlink:href value starts with '#'.
        const TToolsNode use = doc->SearchNode(TToolsNode(), QStringLiteral("use"), QStringLiteral("id"),
                                               QStringLiteral("X%1.figure").arg(aSlot));
        return doc->GetAttribute(use, QStringLiteral("xlink:href"));
    }
    bool HasText(const QString& aID) const
    {
        // True when a text element with that id exists anywhere in the document.
        return bool(doc->SearchNode(TToolsNode(), QStringLiteral("text"), QStringLiteral("id"), aID));
    }
    IToolsDocumentPtr doc;
};

TEST_F(kVOR200Xml, ValidatingTheAnalogSlotRepointsSlotTwo)
{
    TkVOR200Modules model(sv2);
    Load(model);
    model.XMLInsertCurrentModules(*doc);
    // Before any choice, slot 2 points at I/O module A.
    EXPECT_EQ(FigureOf(2), QStringLiteral("#module.IO.A.figure"));
    model.SetModuleID(1, QStringLiteral("module.IA.S"));
    // Validating slot 1 after choosing S sets the code to SPZ-S-2 and rebuilds slot 2 as I/O
    // module S. The test expects S's tenth input to be present and A's seventh output, OU.7.7, to
    // be gone.
    model.SVGValidateCurrentModule(*doc, 1, model.ModuleID(1));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-SPZ-S-2"));
    EXPECT_EQ(FigureOf(2), QStringLiteral("#module.IO.S.figure"));
    EXPECT_TRUE(HasText(QStringLiteral("X2.text.IO.S.IN.10.10")));
    EXPECT_FALSE(HasText(QStringLiteral("X2.text.IO.A.OU.7.7")));
    // Slot 2 has no rules of its own.
    model.SetVersion(QStringLiteral("kVOR200-A5X-B-2"));
    // After the code changes to I/O version B, validating slot 2 leaves the figure pointing at
    // module S.
    model.SVGValidateCurrentModule(*doc, 2, model.ModuleID(2));
    EXPECT_EQ(FigureOf(2), QStringLiteral("#module.IO.S.figure"));
}

TEST_F(kVOR200Xml, ReducedFileKeepsTheUsersTextsAndDropsTheStateLayer)
{
    // Module B with a current code it cannot take, as writing the fields one by one leaves it:
    // the dependency step on the XML copy adjusts it as on the live drawing.
    TkVOR200Modules model(sv1);
    model.SetModuleID(1, QStringLiteral("module.IA.B"));
    model.SetValueOf(QStringLiteral("value.Current.9"), QStringLiteral("1"));
    model.SetValueOf(QStringLiteral("value.Upn.12"), QStringLiteral("110"));
    // Writing the fields one by one leaves a code that the device rules refuse, because B takes no
    // current.
    ASSERT_EQ(model.Version(), QStringLiteral("kVOR200-B1X-110"));
    Load(model);
    model.XMLInsertCurrentModules(*doc);
    // The dependency step resets the current to X, giving BXX-110.
    model.SVGValidateCurrentModules(*doc);
    TStrings changes;
    // Each change is an id=text line that is applied to the texts of the XML copy.
    changes.Add(QStringLiteral("X2.text.IO.A.IN.1.1=Wyłącz"));
    changes.Add(QStringLiteral("X1.nom.text.IA.B.U1L1.1.1=Un=100 V"));
    model.XMLSetTextChanges(*doc, &changes);
    // Writes the adjusted code into the version.kVOR text that the check below reads.
    model.SVGUpdateVersion(*doc);
    // After reducing, the user's texts must survive while the state group and the circle marks
    // disappear.
    TkVORModules::XMLReduce(*doc);
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR200-BXX-110"));
    QString text;
    TkVORModules::SVGGetText(*doc, QStringLiteral("version.kVOR"), text);
    EXPECT_EQ(text, QStringLiteral("kVOR200-BXX-110"));
    TkVORModules::SVGGetText(*doc, QStringLiteral("X2.text.IO.A.IN.1.1"), text);
    EXPECT_EQ(text, QStringLiteral("Wyłącz"));
    TkVORModules::SVGGetText(*doc, QStringLiteral("X1.nom.text.IA.B.U1L1.1.1"), text);
    EXPECT_EQ(text, QStringLiteral("Un=100 V"));
    EXPECT_FALSE(doc->SearchNode(TToolsNode(), QStringLiteral("g"), QStringLiteral("id"), QStringLiteral("kVOR200.state")));
    EXPECT_FALSE(doc->SearchNode(TToolsNode(), QStringLiteral("circle"), QStringLiteral("id"),
                                 QStringLiteral("c.state.IO.A.BZ.1.1")));
}

} // namespace

// The kVOR300 templates composed by the model: every module in its slot, slot 1 following
// slot 2 on the live drawing and in the exported SVG file, and the I/O module D drawn only
// through module C's groups.
#include "families/kVOR300/kVOR300Modules.h"
#include "document/OXmlToolsDoc.h"
#include "model/Drawing.h"
#include "model/IToolsIntf.h"
#include "output/SvgExport.h"

#include <QBuffer>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgElementKind;

// The text of a blank placement: nominal values, and measured values before any render, hold this
// no-break space.
const QString NBSP(QChar(0x00A0));

// Every id in the document and how often it occurs.
QHash<QString, int> IdCounts(const SvgDocument& aDocument)
{
    // Counting instead of collecting lets tests assert that an id occurs exactly once or not at
    // all. Elements without an id are skipped.
    QHash<QString, int> counts;
    TkVORModules::SVGForElementInContainer(aDocument.rootElement(), [&counts](const SvgElementPtr& aElement) {
        if (!aElement->id().isEmpty())
            ++counts[aElement->id()];
    });
    return counts;
}

// The texts placed in a slot: id -> text.
QHash<QString, QString> PlacedTexts(const SvgDocument& aDocument, int aSlot)
{
    // Reads only the slot's text group "def.X<slot>.text", e.g. "def.X2.text" for slot 2. Texts
    // elsewhere, such as the analog module's measured values, are not included.
    QHash<QString, QString> texts;
    TkVORModules::SVGForTextInContainer(aDocument.findGroup(QStringLiteral("def.X%1.text").arg(aSlot)),
                                        [&texts](const SvgElementPtr& aText) {
                                            // The visitor hands over text elements, so the cast to
                                            // SvgTextElement reads their content.
                                            texts.insert(aText->id(), static_cast<kvor::svg::SvgTextElement&>(*aText).text());
                                        });
    return texts;
}

QString FigureOf(const SvgDocument& aDocument, int aSlot)
{
    // A slot's figure is the use "X<slot>.figure"; an empty result means the slot has no such use.
    const auto use = aDocument.findUse(QStringLiteral("X%1.figure").arg(aSlot));
    return use ? use->reference() : QString();
}

// Texts of the I/O modules A, B and C with their default texts, as placed in slot 2.
QHash<QString, QString> ExpectedIOTexts(QChar aCode)
{
    // Module C has nine inputs, while A and B have four. Every module adds 11 outputs, one BZ and
    // the fixed supply text, so C gives 9 + 11 + 2 = 22 entries. Ids repeat the number, as in
    // "IN.3.3".
    const int inputs = aCode == QLatin1Char('C') ? 9 : 4;
    QHash<QString, QString> texts;
    const QString prefix = QStringLiteral("X2.text.IO.%1.").arg(aCode);
    for (int n = 1; n <= inputs; ++n)
        texts.insert(prefix + QStringLiteral("IN.%1.%1").arg(n), QStringLiteral("We%1").arg(n));
    for (int n = 1; n <= 11; ++n)
        texts.insert(prefix + QStringLiteral("OU.%1.%1").arg(n), QStringLiteral("Wy%1").arg(n));
    texts.insert(prefix + QStringLiteral("BZ.1.1"), QStringLiteral("BZ"));
    texts.insert(prefix + QStringLiteral("PWR.const"), QStringLiteral("ZAS"));
    return texts;
}

// Channels of the analog modules: name and number.
QList<std::pair<QString, int>> Channels(QChar aCode)
{
    // Module D and the other analog module share channels one to three and 3Uo and differ in
    // channels four to seven.
    const QStringList names = aCode == QLatin1Char('D')
                                  ? QStringList{"I1L1", "I1L2", "I1L3", "I2L1", "I2L2", "I2L3", "UL12", "3Uo"}
                                  : QStringList{"I1L1", "I1L2", "I1L3", "3Io", "U1L1", "U1L2", "U1L3", "3Uo"};
    QList<std::pair<QString, int>> channels;
    // Channel numbers are one-based: I1L1 is 1 and 3Uo is 8.
    for (int i = 0; i < names.size(); ++i)
        channels.append({names.at(i), i + 1});
    return channels;
}

class kVOR300Plate : public ::testing::Test {
protected:
    // Passes the offered list for the model to fill and, when given, stored text changes to
    // re-apply while composing. A failed ASSERT returns only from this helper.
    void Compose(const char* aCode, const TStrings* aChanges = nullptr)
    {
        model.SetVersion(QString::fromLatin1(aCode));
        ASSERT_EQ(model.Version(), QString::fromLatin1(aCode));
        Drawing::Compose(model, plate, symbol, &offered, std::nullopt, aChanges);
    }

    TkVOR300Modules model;
    SvgDocument plate;
    SvgDocument symbol;
    // Filled by Compose with the ids of the modules the template offers.
    QStringList offered;
};

TEST_F(kVOR300Plate, TemplateOffersExactlyTheCatalogueAndShowsTheCode)
{
    Compose("kVOR300-CL4-048");
    // The offered ids must match the catalogue in both content and order.
    EXPECT_EQ(offered, model.CatalogueModuleIDs());
    ASSERT_TRUE(plate.findText(QStringLiteral("version.kVOR")));
    EXPECT_EQ(plate.findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR300-CL4-048"));
    // The symbol shows each position of the code: position 8 is the I/O module letter "C",
    // positions 9 and 10 are "L" and "4", and the three characters from position 12 are "048".
    for (const auto& [id, shown] : {std::pair{"X2.module.IO.8", "C"}, std::pair{"value.Current.9", "L"},
                                    std::pair{"value.Voltage.10", "4"}, std::pair{"value.Upn.12", "048"}}) {
        const auto field = symbol.findText(QString::fromLatin1(id));
        ASSERT_TRUE(field) << id;
        EXPECT_EQ(field->text(), QLatin1StringView(shown)) << id;
    }
}

TEST_F(kVOR300Plate, IOModulesPlaceTheirTextsAndMarks)
{
    for (const char* code : {"kVOR300-A14-024", "kVOR300-B14-024", "kVOR300-C51-220"}) {
        // Index 8 of the code holds the I/O module letter, e.g. 'A' in "kVOR300-A14-024".
        const QChar io = QLatin1Char(code[8]);
        Compose(code);
        EXPECT_EQ(FigureOf(plate, 2), QStringLiteral("module.IO.%1.figure").arg(io)) << code;
        const QHash<QString, QString> expected = ExpectedIOTexts(io);
        EXPECT_EQ(PlacedTexts(plate, 2), expected) << code;
        const QHash<QString, int> counts = IdCounts(plate);
        // Every text except the fixed supply text needs exactly one state element and exactly one
        // mark.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (it.key().endsWith(QLatin1StringView("const")))
                continue;
            // From "X2.text.IO.A.IN.1.1" this gives "X2.state.IO.A.IN.1.1". Below, mid(3) drops
            // "X2.", so the mark id is "X2.c.state.IO.A.IN.1.1".
            const QString state = QString(it.key()).replace(QLatin1StringView("X2.text."), QLatin1StringView("X2.state."));
            EXPECT_EQ(counts.value(state), 1) << state.toStdString();
            EXPECT_EQ(counts.value(QStringLiteral("X2.c.") + state.mid(3)), 1) << state.toStdString();
        }
    }
}

TEST_F(kVOR300Plate, AnalogModulesPlaceTheirChannels)
{
    for (const char* code : {"kVOR300-C51-220", "kVOR300-D51-220"}) {
        // I/O module D comes with analog module D; every other I/O module (here C) comes with
        // analog module A.
        const QChar ia = code[8] == 'D' ? QLatin1Char('D') : QLatin1Char('A');
        Compose(code);
        EXPECT_EQ(FigureOf(plate, 1), QStringLiteral("module.IA.%1.figure").arg(ia)) << code;
        QHash<QString, QString> expected;
        for (const auto& [name, n] : Channels(ia)) {
            // For module D's channel 7 the tail is "IA.D.UL12.7.7".
            const QString tail = QStringLiteral("IA.%1.%2.%3.%3").arg(ia).arg(name).arg(n);
            expected.insert(QStringLiteral("X1.text.") + tail, name);
            expected.insert(QStringLiteral("X1.nom.text.") + tail, NBSP);
            // The measured value lies outside the text group, so it is checked here and not
            // through PlacedTexts.
            const auto value = plate.findText(QStringLiteral("X1.state.") + tail);
            ASSERT_TRUE(value) << tail.toStdString();
            EXPECT_EQ(value->text(), NBSP);
        }
        // Eight names plus eight nominal blanks give 16 placed texts per analog module.
        EXPECT_EQ(PlacedTexts(plate, 1), expected) << code;
    }
}

TEST_F(kVOR300Plate, IOModuleDShowsModuleCByReferenceOnly)
{
    Compose("kVOR300-D71-110");
    EXPECT_EQ(FigureOf(plate, 2), QStringLiteral("module.IO.D.figure"));
    EXPECT_TRUE(PlacedTexts(plate, 2).isEmpty());
    for (const char* kind : {"text", "state"}) {
        // Each layer group holds only D's own group, and that group holds a single use pointing at
        // module C's matching group, so D places no texts of its own.
        const auto container = plate.findGroup(QStringLiteral("def.X2.%1").arg(QLatin1StringView(kind)));
        ASSERT_TRUE(container);
        ASSERT_EQ(container->childCount(), 1u) << kind;
        const SvgElementPtr placed = container->firstChild();
        EXPECT_EQ(placed->id(), QStringLiteral("X2.module.IO.D.%1").arg(QLatin1StringView(kind)));
        int uses = 0;
        TkVORModules::SVGForElementInContainer(placed, [&](const SvgElementPtr& aElement) {
            // A fatal failure inside the lambda returns only from the lambda; the use count below
            // still catches a missing or extra child.
            ASSERT_EQ(aElement->kind(), SvgElementKind::Use) << kind;
            EXPECT_EQ(static_cast<SvgUseElement&>(*aElement).reference(),
                      QStringLiteral("module.IO.C.%1").arg(QLatin1StringView(kind)));
            ++uses;
        });
        EXPECT_EQ(uses, 1) << kind;
    }
    EXPECT_EQ(FigureOf(plate, 1), QStringLiteral("module.IA.D.figure"));
    // Nothing of slot 2 is reported as a text change, and a stored change for C's texts finds nothing.
    TStrings changes;
    model.SVGGetTextChanges(plate, &changes);
    EXPECT_TRUE(changes.IsEmpty());
}

TEST_F(kVOR300Plate, ChoosingTheIOModuleRedrawsTheAnalogModule)
{
    Compose("kVOR300-C51-220");
    TkVORModules::SVGSetText(plate, QStringLiteral("X1.text.IA.A.I1L1.1.1"), QStringLiteral("IL1"));
    // Choosing D for slot 2 rewrites position 8 of the code, so C51-220 becomes D51-220. Slot 1
    // follows to analog module D with its default texts.
    Drawing::ChooseModule(model, plate, 2, QStringLiteral("module.IO.D"));
    EXPECT_EQ(model.Version(), QStringLiteral("kVOR300-D51-220"));
    EXPECT_EQ(FigureOf(plate, 1), QStringLiteral("module.IA.D.figure"));
    EXPECT_EQ(PlacedTexts(plate, 1).value(QStringLiteral("X1.text.IA.D.UL12.7.7")), QStringLiteral("UL12"));
    EXPECT_TRUE(PlacedTexts(plate, 2).isEmpty());

    // Switching back places analog module A anew. The user's "IL1" set earlier is gone, and slot 2
    // gets C's default texts.
    Drawing::ChooseModule(model, plate, 2, QStringLiteral("module.IO.C"));
    EXPECT_EQ(FigureOf(plate, 1), QStringLiteral("module.IA.A.figure"));
    // The analog module was placed anew: the user's text went with the old placement.
    EXPECT_EQ(PlacedTexts(plate, 1).value(QStringLiteral("X1.text.IA.A.I1L1.1.1")), QStringLiteral("I1L1"));
    EXPECT_EQ(PlacedTexts(plate, 2), ExpectedIOTexts(QLatin1Char('C')));
}

TEST_F(kVOR300Plate, StoredTextChangesReachTheDependentSlot)
{
    TStrings stored;
    // Two stored changes are for analog module D, and one is for an I/O module C text, which
    // module D never places.
    stored.Add(QStringLiteral("X1.text.IA.D.UL12.7.7=Uab"));
    stored.Add(QStringLiteral("X1.nom.text.IA.D.UL12.7.7=100 V"));
    stored.Add(QStringLiteral("X2.text.IO.C.IN.1.1=Wyłącz"));
    Compose("kVOR300-D51-220", &stored);
    EXPECT_EQ(plate.findText(QStringLiteral("X1.text.IA.D.UL12.7.7"))->text(), QStringLiteral("Uab"));
    TStrings changes;
    model.SVGGetTextChanges(plate, &changes);
    // Only the two slot-1 changes survive, in stored order; the C text found no element to change.
    EXPECT_EQ(changes.Texts(), (QStringList{"X1.text.IA.D.UL12.7.7=Uab", "X1.nom.text.IA.D.UL12.7.7=100 V"}));
}

TEST_F(kVOR300Plate, ExportedFileFollowsTheDependencyWithoutTheStateLayer)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    TStrings stored;
    stored.Add(QStringLiteral("X1.text.IA.D.I2L1.4.4=Ib1"));
    Compose("kVOR300-D71-110", &stored);
    // Edit mode is set before the export and must still be set afterwards.
    model.SetEditMode(true);
    const QString path = scratch.filePath(QStringLiteral("plate.svg"));
    SvgExport::DoExportToXML(model, plate, path);
    EXPECT_TRUE(model.EditMode());

    SvgDocument exported;
    // The file is read back into a fresh document, so the checks below see only what was written.
    exported.loadFromFile(path);
    EXPECT_EQ(exported.findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR300-D71-110"));
    EXPECT_EQ(FigureOf(exported, 1), QStringLiteral("module.IA.D.figure"));
    EXPECT_EQ(FigureOf(exported, 2), QStringLiteral("module.IO.D.figure"));
    const QHash<QString, QString> slot1 = PlacedTexts(exported, 1);
    EXPECT_EQ(slot1.value(QStringLiteral("X1.text.IA.D.I2L1.4.4")), QStringLiteral("Ib1"));
    EXPECT_EQ(slot1.value(QStringLiteral("X1.text.IA.D.UL12.7.7")), QStringLiteral("UL12"));
    // 8 names plus 8 nominal texts; the stored "Ib1" replaced one name without adding a text.
    EXPECT_EQ(slot1.size(), 16);
    EXPECT_TRUE(PlacedTexts(exported, 2).isEmpty());
    const QHash<QString, int> counts = IdCounts(exported);
    // No id from the state layer survives the export.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        EXPECT_FALSE(it.key().contains(QLatin1StringView(".state"))) << it.key().toStdString();
    // Slot 2 still shows C's texts through the reference, which the reduction keeps.
    EXPECT_EQ(counts.value(QStringLiteral("X2.module.IO.D.text")), 1);
    // The template group module.IO.C.text and its ninth input text each stay in the file once,
    // because slot 2 refers to them.
    EXPECT_EQ(counts.value(QStringLiteral("module.IO.C.text")), 1);
    EXPECT_EQ(counts.value(QStringLiteral("text.IO.C.IN.9.9")), 1);
}

// The XML copy follows the same rule: a change of slot 2 re-points slot 1 and gives it fresh
// texts; a change of slot 1 re-places nothing.
TEST_F(kVOR300Plate, XMLCopyRePointsTheAnalogModuleAfterTheIOModule)
{
    QBuffer resource;
    // The connectors template is read from resources into a buffer and parsed as a tools document.
    resource.setData(kvor::svg::readTemplateResource(model.SVGConnectorsName()));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const IToolsDocumentPtr document = LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
    // Writes the modules of the model's current code into the document.
    model.XMLInsertCurrentModules(*document);
    const QString idAttribute = QStringLiteral("id");
    // Returns the href of the slot's figure use, which carries a leading '#'; the result is empty
    // when no use is found.
    auto figureOf = [&](int aSlot) {
        const TToolsNode use = document->SearchNode(TToolsNode(), QStringLiteral("use"), idAttribute,
                                                    QStringLiteral("X%1.figure").arg(aSlot));
        return use ? document->GetAttribute(use, QStringLiteral("xlink:href")) : QString();
    };
    auto hasText = [&](const char* aID) {
        return bool(document->SearchNode(TToolsNode(), QStringLiteral("text"), idAttribute, QString::fromLatin1(aID)));
    };
    ASSERT_EQ(figureOf(1), QStringLiteral("#module.IA.A.figure"));

    // SetModuleID changes only the model; the document stays untouched until a slot is validated.
    model.SetModuleID(2, QStringLiteral("module.IO.D"));
    // Validating slot 1 leaves its figure on module A.
    model.SVGValidateCurrentModule(*document, 1, model.ModuleID(1));
    EXPECT_EQ(figureOf(1), QStringLiteral("#module.IA.A.figure"));
    // Validating slot 2 re-points slot 1 to analog module D and replaces its texts: D's UL12
    // appears and A's U1L1 is gone.
    model.SVGValidateCurrentModule(*document, 2, model.ModuleID(2));
    EXPECT_EQ(figureOf(1), QStringLiteral("#module.IA.D.figure"));
    EXPECT_TRUE(hasText("X1.text.IA.D.UL12.7.7"));
    EXPECT_FALSE(hasText("X1.text.IA.A.U1L1.5.5"));
}

} // namespace

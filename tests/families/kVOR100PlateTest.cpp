// The kVOR100 templates composed by the model: every valid code, the special version that
// re-places the other slot on the live drawing and on the XML copy, and nominal values.
#include "families/kVOR100/kVOR100Modules.h"
#include "model/Drawing.h"

#include "document/OXmlToolsDoc.h"

#include <QBuffer>
#include <QHash>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgTextElement;

// Composition fills every placed text with a single non-breaking space. The tests expect that
// value until someone types into a text.
const QString NBSP(QChar(0x00A0));

// The nominal-value texts the template gives each analog module.
QStringList NominalTextsOf(const QString& aCode)
{
    // I1 and I5 get three phase texts (IL1 to IL3). U1 and U2 get a single UL2 text. Every other
    // code, such as IS or Io, gets none.
    if (aCode == QLatin1StringView("I1") || aCode == QLatin1StringView("I5"))
        return {QStringLiteral("nom.text.IA.%1.IL1.1.1").arg(aCode), QStringLiteral("nom.text.IA.%1.IL2.1.1").arg(aCode),
                QStringLiteral("nom.text.IA.%1.IL3.1.1").arg(aCode)};
    if (aCode == QLatin1StringView("U1") || aCode == QLatin1StringView("U2"))
        return {QStringLiteral("nom.text.IA.%1.UL2.1.1").arg(aCode)};
    return {};
}

// Counts every non-empty id in the whole tree, so that a duplicated id shows up as a count above
// one.
QHash<QString, int> IdCounts(const SvgDocument& aDocument)
{
    QHash<QString, int> counts;
    TkVORModules::SVGForElementInContainer(aDocument.rootElement(), [&counts](const SvgElementPtr& aElement) {
        if (!aElement->id().isEmpty())
            ++counts[aElement->id()];
    });
    return counts;
}

// A missing text yields a marker naming its id instead of a null dereference, so the failed
// comparison shows which text is absent.
QString TextOf(const SvgDocument& aDocument, const QString& aID)
{
    const auto text = aDocument.findText(aID);
    return text ? text->text() : QStringLiteral("<missing %1>").arg(aID);
}

// Returns the module reference of the slot's figure use. This assumes the use exists.
QString FigureOf(const SvgDocument& aPlate, int aSlot)
{
    return aPlate.findUse(QStringLiteral("X%1.figure").arg(aSlot))->reference();
}

class kVOR100Plate : public ::testing::Test {
protected:
    // The version is compared ignoring case because a lower-case code such as "kVOR100-S-i5-220"
    // is stored as "kVOR100-S-I5-220". An ASSERT here returns only from this helper. offered
    // collects the module ids the template offers, and aTextChanges, when given, is applied during
    // composition.
    void Compose(const QString& aCode, const TStrings* aTextChanges = nullptr)
    {
        model.SetVersion(aCode);
        ASSERT_EQ(model.Version().compare(aCode, Qt::CaseInsensitive), 0);
        Drawing::Compose(model, plate, symbol, &offered, std::nullopt, aTextChanges);
    }

    TkVOR100Modules model;
    SvgDocument plate;
    SvgDocument symbol;
    QStringList offered;
};

// The composed plate keeps only the view layer. State-layer groups and LED definitions are absent,
// while the figure, the version group and both text containers remain.
TEST_F(kVOR100Plate, TemplateOffersTheCatalogueAndHasOnlyTheFigureLayer)
{
    Compose(QStringLiteral("kVOR100-S-I5-220"));
    EXPECT_EQ(offered, model.CatalogueModuleIDs());
    const auto root = plate.rootElement();
    QStringList topLevel;
    for (const SvgElementPtr& child : root->children())
        topLevel.append(child->id());
    // The first top-level child has no id; the second is the view group.
    EXPECT_EQ(topLevel, (QStringList{QString(), QStringLiteral("kVOR100.view")}));
    EXPECT_EQ(plate.findGroup(QStringLiteral("kVOR100.view"))->attribute(QStringLiteral("display")), QLatin1StringView("inline"));
    for (const char* absent : {"kVOR100.state", "def.X1.state", "X1.state", "LED_gray", "STATE_LOW"})
        EXPECT_FALSE(plate.findById(QString::fromLatin1(absent))) << absent;
    for (const char* present : {"kVOR100.figure", "g.version.kVOR", "def.X1.text", "def.X2.text"})
        EXPECT_TRUE(plate.findById(QString::fromLatin1(present))) << present;
    EXPECT_EQ(plate.findUse(QStringLiteral("X1.figure"))->attribute(QStringLiteral("onclick")), QLatin1StringView("X1"));
    EXPECT_EQ(plate.findUse(QStringLiteral("X2.figure"))->attribute(QStringLiteral("onclick")), QLatin1StringView("X2"));
}

TEST_F(kVOR100Plate, EveryValidCodeComposesItsModulesAndTheirNominalTexts)
{
    int composed = 0;
    // The loop tries all 4 × 6 × 2 = 48 codes and skips the ones ValidateVersion rejects. The
    // nested "V" and "Io" form the special code kVOR100-V-Io-xxx.
    for (const char* io : {"4", "A", "S", "V"}) {
        for (const char* analog : {"I1", "I5", "IS", "U1", "U2", "Io"}) {
            for (const char* supply : {"012", "220"}) {
                const QString code = QStringLiteral("kVOR100-%1-%2-%3").arg(QLatin1StringView(io), QLatin1StringView(analog), QLatin1StringView(supply));
                int style = 0;
                if (!TkVOR100Modules::ValidateVersion(code, nullptr, style))
                    continue;
                ++composed;
                Compose(code);
                const std::string where = code.toStdString();
                for (int slot = 1; slot <= 2; ++slot) {
                    // Each slot's figure use points at the model's module id plus ".figure", and
                    // that group exists in the plate.
                    EXPECT_EQ(FigureOf(plate, slot), model.ModuleID(slot) + QStringLiteral(".figure")) << where;
                    EXPECT_TRUE(plate.findGroup(FigureOf(plate, slot))) << where << " slot " << slot;
                }
                // The I/O slot places no texts.
                EXPECT_EQ(plate.findGroup(QStringLiteral("def.X2.text"))->childCount(), 0) << where;
                QStringList placed;
                // Only the slot 1 nominal texts are placed, in template order, and each still
                // holds the space placeholder.
                for (const auto& [id, text] : Drawing::PlacedTexts(model, plate)) {
                    placed.append(id);
                    EXPECT_EQ(text, NBSP) << id.toStdString();
                }
                QStringList expected;
                for (const QString& id : NominalTextsOf(model.ModuleType(1)))
                    expected.append(QStringLiteral("X1.") + id);
                EXPECT_EQ(placed, expected) << where;
                // After composition, no id occurs more than once anywhere on the plate.
                const QHash<QString, int> counts = IdCounts(plate);
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    EXPECT_EQ(it.value(), 1) << it.key().toStdString() << " in " << where;
                EXPECT_EQ(TextOf(plate, QStringLiteral("version.kVOR")), code);
                // Code offsets: the I/O letter is at index 8, the analog code at 10–11 and the
                // supply at 13–15. For "kVOR100-S-I5-220" these give "S" + "I5" + "220".
                EXPECT_EQ(TextOf(symbol, QStringLiteral("X2.module.IO.8")) + TextOf(symbol, QStringLiteral("X1.module.IA.10"))
                              + TextOf(symbol, QStringLiteral("value.Upn.13")),
                          code.mid(8, 1) + code.mid(10, 2) + code.mid(13, 3));
            }
        }
    }
    // Per supply: six analog modules under 4 and S, five under A, one under V.
    EXPECT_EQ(composed, 2 * (6 + 6 + 5 + 1));
}

// Entering the special version from slot 1 re-places slot 2 and removes every placed text. Leaving
// it from slot 1 returns slot 2 to IO.S and restores the new module's nominal texts. Entering it
// from slot 2 drops them again.
TEST_F(kVOR100Plate, ChoosingTheSpecialVersionRedrawsTheOtherSlot)
{
    Compose(QStringLiteral("kVOR100-S-I5-220"));
    Drawing::ChooseModule(model, plate, 1, QStringLiteral("module.IA.V-Io"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-V-Io-220"));
    EXPECT_EQ(FigureOf(plate, 1), QLatin1StringView("module.IA.V-Io.figure"));
    EXPECT_EQ(FigureOf(plate, 2), QLatin1StringView("module.IO.V-Io.figure"));
    EXPECT_TRUE(Drawing::PlacedTexts(model, plate).isEmpty());

    Drawing::ChooseModule(model, plate, 1, QStringLiteral("module.IA.I1"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-S-I1-220"));
    EXPECT_EQ(FigureOf(plate, 2), QLatin1StringView("module.IO.S.figure"));
    EXPECT_EQ(TextOf(plate, QStringLiteral("X1.nom.text.IA.I1.IL3.1.1")), NBSP);

    Drawing::ChooseModule(model, plate, 2, QStringLiteral("module.IO.V-Io"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-V-Io-220"));
    EXPECT_EQ(FigureOf(plate, 1), QLatin1StringView("module.IA.V-Io.figure"));
    EXPECT_FALSE(plate.findById(QStringLiteral("X1.nom.text.IA.I1.IL3.1.1")));

    // Leaving the special version from the I/O side keeps "Io": slot 1 becomes IA.Io.
    model.SetValueOf(QStringLiteral("value.Upn.13"), QStringLiteral("012"));
    Drawing::ChooseModule(model, plate, 2, QStringLiteral("module.IO.4"));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-4-Io-012"));
    EXPECT_EQ(FigureOf(plate, 1), QLatin1StringView("module.IA.Io.figure"));
    EXPECT_EQ(FigureOf(plate, 2), QLatin1StringView("module.IO.4.figure"));
}

// Re-placing slot 2 must not reset a text typed into slot 1. Recomposing with the stored changes
// must put that text back.
TEST_F(kVOR100Plate, ReplacingTheOtherSlotKeepsTheTextsOfTheModuleThatStays)
{
    Compose(QStringLiteral("kVOR100-S-I5-220"));
    const QString nominal = QStringLiteral("X1.nom.text.IA.I5.IL1.1.1");
    // Setting the text marks it as changed. SVGGetTextChanges then reports it as an "id=text"
    // entry.
    TkVORModules::SVGSetText(plate, nominal, QStringLiteral("In=5 A"));
    TStrings changes;
    model.SVGGetTextChanges(plate, &changes);
    EXPECT_EQ(changes.Texts(), QStringList{QStringLiteral("X1.nom.text.IA.I5.IL1.1.1=In=5 A")});

    // Slot 1 keeps its module while a new I/O module re-places it: what was typed on it stays.
    Drawing::ChooseModule(model, plate, 2, QStringLiteral("module.IO.4"));
    EXPECT_EQ(TextOf(plate, nominal), QStringLiteral("In=5 A"));
    EXPECT_TRUE(plate.findText(nominal)->changed());

    // Stored changes are applied after the slots were re-placed, so they reach the drawing.
    Compose(QStringLiteral("kVOR100-S-I5-220"), &changes);
    EXPECT_EQ(TextOf(plate, nominal), QLatin1StringView("In=5 A"));
    EXPECT_TRUE(plate.findText(nominal)->changed());
}

TEST_F(kVOR100Plate, ALowerCaseAnalogCodeDrawsItsModule)
{
    // Compose accepts the lower-case code because it compares ignoring case. The drawing and the
    // version text still use the upper-case module I5.
    Compose(QStringLiteral("kVOR100-S-i5-220"));
    EXPECT_EQ(FigureOf(plate, 1), QLatin1StringView("module.IA.I5.figure"));
    EXPECT_TRUE(plate.findById(FigureOf(plate, 1)));
    EXPECT_TRUE(plate.findText(QStringLiteral("X1.nom.text.IA.I5.IL1.1.1")));
    EXPECT_EQ(FigureOf(plate, 2), QLatin1StringView("module.IO.S.figure"));
    EXPECT_EQ(TextOf(symbol, QStringLiteral("X1.module.IA.10")), QLatin1StringView("I5"));
    EXPECT_EQ(TextOf(plate, QStringLiteral("version.kVOR")), QLatin1StringView("kVOR100-S-I5-220"));
}

TEST_F(kVOR100Plate, HostNamesFillOnlyTheNominalValuesOfSlotOne)
{
    Compose(QStringLiteral("kVOR100-S-I1-220"));
    QList<std::pair<TClassInputOutput, int>> asked;
    // The callback records each request and answers with two parts joined by "|". Only the part
    // before the bar is expected on the plate.
    const TGetNameIO names = [&asked](TClassInputOutput aClass, int aIndex, TActionInputOutput aAction) {
        EXPECT_EQ(aAction, TActionInputOutput::acGetText);
        asked.append({aClass, aIndex});
        return QStringLiteral("In=1 A|przekładnik %1").arg(aIndex);
    };
    model.ChangeStyleIO(QString(), plate, names);
    // I1 has three nominal texts, so the callback is asked three times, each time for class
    // ciNominal with index 0.
    EXPECT_EQ(asked.size(), 3);
    for (const auto& [ioClass, index] : asked) {
        EXPECT_EQ(ioClass, TClassInputOutput::ciNominal);
        EXPECT_EQ(index, 0);
    }
    for (const char* channel : {"IL1", "IL2", "IL3"}) {
        const QString id = QStringLiteral("X1.nom.text.IA.I1.%1.1.1").arg(QLatin1StringView(channel));
        EXPECT_EQ(TextOf(plate, id), QLatin1StringView("In=1 A"));
        EXPECT_FALSE(plate.findText(id)->changed()) << "host names are not the user's changes";
    }
    // An empty answer keeps the text; no callback changes nothing.
    model.ChangeStyleIO(QString(), plate, [](TClassInputOutput, int, TActionInputOutput) { return QString(); });
    model.ChangeStyleIO(QString(), plate, TGetNameIO());
    // After both the empty-answer callback and the missing callback, the text set earlier is
    // unchanged.
    EXPECT_EQ(TextOf(plate, QStringLiteral("X1.nom.text.IA.I1.IL2.1.1")), QLatin1StringView("In=1 A"));
}

// The SVG file is composed on an XML copy of the template; the other slot follows there too.
class kVOR100Xml : public ::testing::Test {
protected:
    // The template named by SVGConnectorsName is loaded as an XML document. The current modules
    // are then inserted and validated, so each test starts from the default code's slots.
    void SetUp() override
    {
        QBuffer resource;
        resource.setData(kvor::svg::readTemplateResource(model.SVGConnectorsName()));
        resource.open(QIODevice::ReadOnly);
        doc = LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
        model.XMLInsertCurrentModules(*doc);
        model.SVGValidateCurrentModules(*doc);
    }

    // In the XML copy, the figure reference is read from xlink:href and carries a leading "#".
    QString FigureOf(int aSlot) const
    {
        const TToolsNode use = doc->SearchNode(TToolsNode(), QStringLiteral("use"), QStringLiteral("id"),
                                               QStringLiteral("X%1.figure").arg(aSlot));
        return doc->GetAttribute(use, QStringLiteral("xlink:href"));
    }

    bool HasText(const QString& aID) const
    {
        return bool(doc->SearchNode(TToolsNode(), QStringLiteral("text"), QStringLiteral("id"), aID));
    }

    TkVOR100Modules model;
    IToolsDocumentPtr doc;
};

// Validating a slot re-points only the other slot's use. After IA.V-Io, slot 2 points at IO.V-Io
// while slot 1 keeps I5. After IO.4, slot 1 moves to IA.Io and its I5 texts go, while slot 2 keeps
// pointing at IO.V-Io. Validating slot 2 again re-points slot 1 to U2 and places its UL2 text.
TEST_F(kVOR100Xml, ValidatingEitherSlotRepointsTheOther)
{
    EXPECT_EQ(FigureOf(1), QLatin1StringView("#module.IA.I5.figure"));
    EXPECT_EQ(FigureOf(2), QLatin1StringView("#module.IO.S.figure"));
    EXPECT_TRUE(HasText(QStringLiteral("X1.nom.text.IA.I5.IL2.1.1")));

    model.SetModuleID(1, QStringLiteral("module.IA.V-Io"));
    model.SVGValidateCurrentModule(*doc, 1, model.ModuleID(1));
    EXPECT_EQ(FigureOf(2), QLatin1StringView("#module.IO.V-Io.figure"));
    EXPECT_EQ(FigureOf(1), QLatin1StringView("#module.IA.I5.figure")) << "only the other slot is re-pointed";

    model.SetModuleID(2, QStringLiteral("module.IO.4"));
    model.SVGValidateCurrentModule(*doc, 2, model.ModuleID(2));
    EXPECT_EQ(model.Version(), QLatin1StringView("kVOR100-4-Io-220"));
    EXPECT_EQ(FigureOf(1), QLatin1StringView("#module.IA.Io.figure"));
    EXPECT_FALSE(HasText(QStringLiteral("X1.nom.text.IA.I5.IL2.1.1")));

    model.SetModuleID(1, QStringLiteral("module.IA.U2"));
    model.SVGValidateCurrentModule(*doc, 2, model.ModuleID(2));
    EXPECT_EQ(FigureOf(1), QLatin1StringView("#module.IA.U2.figure"));
    EXPECT_TRUE(HasText(QStringLiteral("X1.nom.text.IA.U2.UL2.1.1")));

    // Slots the family does not have change nothing.
    model.SetModuleID(1, QStringLiteral("module.IA.I1"));
    // Slot 3 is outside the family, so neither figure moves, even though slot 1's module id was
    // changed.
    model.SVGValidateCurrentModule(*doc, 3, QStringLiteral("module.IO.4"));
    EXPECT_EQ(FigureOf(1), QLatin1StringView("#module.IA.U2.figure"));
    EXPECT_EQ(FigureOf(2), QLatin1StringView("#module.IO.V-Io.figure"));
}

TEST_F(kVOR100Xml, ReducedFileKeepsEverythingAndWritesTheCode)
{
    // The supply value 048 is accepted here and is written into the version text.
    model.SetVersion(QStringLiteral("kVOR100-A-U1-048"));
    model.XMLInsertCurrentModules(*doc);
    model.SVGValidateCurrentModules(*doc);
    TStrings changes;
    changes.Add(QStringLiteral("X1.nom.text.IA.U1.UL2.1.1=Un=100 V"));
    model.XMLSetTextChanges(*doc, &changes);
    model.SVGUpdateVersion(*doc);
    // The number of definition children before XMLReduce is recorded, and reduction must leave it
    // unchanged.
    const int before = doc->GetChildCount(doc->SearchNode(TToolsNode(), QStringLiteral("defs")));
    TkVORModules::XMLReduce(*doc);
    EXPECT_EQ(doc->GetChildCount(doc->SearchNode(TToolsNode(), QStringLiteral("defs"))), before);
    QString text;
    TkVORModules::SVGGetText(*doc, QStringLiteral("version.kVOR"), text);
    EXPECT_EQ(text, QLatin1StringView("kVOR100-A-U1-048"));
    TkVORModules::SVGGetText(*doc, QStringLiteral("X1.nom.text.IA.U1.UL2.1.1"), text);
    EXPECT_EQ(text, QLatin1StringView("Un=100 V"));
    EXPECT_EQ(FigureOf(2), QLatin1StringView("#module.IO.A.figure"));
}

} // namespace

// Every code a family accepts is one device everywhere. For all codes of kVOR100, kVOR200 and
// kVOR300, a seeded sample of kVOR400 codes and random kVOR600 racks: a code is valid exactly
// when its description can be composed; its plate shows in every slot the module the code
// selects, and no module is drawn over another; the description names the drawn modules; and in
// the rack no two analog modules share a channel number.
#include "families/kVOR100/kVOR100Modules.h"
#include "families/kVOR200/kVOR200Modules.h"
#include "families/kVOR300/kVOR300Modules.h"
#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "families/kVORFamilies.h"
#include "model/CodeLayout.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include "SvgScene.h"
#include "SvgTestSupport.h"

#include <QHash>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;

QStringList Chars(const char* aCodes)
{
    return CodeLayout::Chars(aCodes);
}

// Every combination of one code from each list, in order.
QStringList Product(const QList<QStringList>& aFields, const std::function<QString(const QStringList&)>& aJoin)
{
    QList<QStringList> combinations{{}};
    for (const QStringList& field : aFields) {
        QList<QStringList> longer;
        for (const QStringList& prefix : combinations)
            for (const QString& code : field)
                longer.append(prefix + QStringList{code});
        combinations = longer;
    }
    QStringList codes;
    for (const QStringList& combination : combinations)
        codes.append(aJoin(combination));
    return codes;
}

// The area each slot's module covers on the plate, taken from what is drawn. A module's area
// depends only on its figure and its slot, so each pair is measured once.
class ModuleAreas {
public:
    QRectF AreaOf(TkVORModules& aModel, const SvgDocument& aPlate, int aSlot)
    {
        const QString key = QStringLiteral("%1 %2").arg(aSlot).arg(Figure(aPlate, aSlot));
        if (!FAreas.contains(key))
            Measure(aModel, aPlate);
        return FAreas.value(key);
    }

    static QString Figure(const SvgDocument& aPlate, int aSlot)
    {
        const auto use = aPlate.findUse(QStringLiteral("X%1.figure").arg(aSlot));
        return use ? use->reference() : QString();
    }

private:
    void Measure(TkVORModules& aModel, const SvgDocument& aPlate)
    {
        const auto scene = SvgScene::of(aPlate);
        int slot = 0;
        while (aModel.GetNextSlot(slot)) {
            const int figure = kvor::svg::test::sceneNodeOf(*scene, aPlate.findUse(QStringLiteral("X%1.figure").arg(slot)).get());
            QRectF area;
            for (const SvgSceneItem& item : scene->items())
                if (figure >= 0 && item.kind == SvgSceneItem::Kind::Shape && item.visible
                    && kvor::svg::test::sceneNodeIsBelow(*scene, item.node, figure))
                    area |= item.bounds;
            FAreas.insert(QStringLiteral("%1 %2").arg(slot).arg(Figure(aPlate, slot)), area);
        }
    }

    QHash<QString, QRectF> FAreas;
};

bool IsEmptyModule(const QString& aModuleID)
{
    return Ids::DecomposeModuleID(aModuleID).code == QLatin1StringView("X");
}

// The composed plate of a model: the templates are loaded once, each code is placed anew.
struct Plate {
    explicit Plate(TkVORModules& aModel) : model(aModel)
    {
        Drawing::LoadTemplates(model, plate, symbol, nullptr);
        model.SetEditMode(true);
    }

    void Place()
    {
        Drawing::Place(model, plate, std::nullopt, nullptr);
        Drawing::Refresh(model, plate, symbol);
    }

    // Every slot shows the module the code selects, and no module covers another one.
    void CheckModules(ModuleAreas& aAreas, const QString& aCode)
    {
        QList<std::pair<int, QRectF>> placed;
        int slot = 0;
        while (model.GetNextSlot(slot)) {
            const QString module = model.ModuleID(slot);
            const Ids::ModuleParts drawn = Ids::DecomposeModuleID(ModuleAreas::Figure(plate, slot));
            const Ids::ModuleParts selected = Ids::DecomposeModuleID(module);
            ASSERT_TRUE(drawn.group == selected.group && drawn.code == selected.code)
                << aCode.toStdString() << " slot " << slot << " draws " << ModuleAreas::Figure(plate, slot).toStdString()
                << " for " << module.toStdString();
            if (!IsEmptyModule(module))
                placed.append({slot, aAreas.AreaOf(model, plate, slot)});
        }
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                const QRectF common = placed.at(i).second & placed.at(j).second;
                // Neighbours share the outline strokes between them (the drawn bounds allow for
                // mitred corners), never more: a module over another covers many units.
                ASSERT_FALSE(common.width() > 3 && common.height() > 3)
                    << aCode.toStdString() << ": slots " << placed.at(i).first << " (" << model.ModuleID(placed.at(i).first).toStdString()
                    << ") and " << placed.at(j).first << " (" << model.ModuleID(placed.at(j).first).toStdString() << ") overlap: "
                    << common.width() << " x " << common.height() << " at x " << placed.at(i).second.left() << ".." << placed.at(i).second.right() << " and "
                    << placed.at(j).second.left() << ".." << placed.at(j).second.right();
            }
    }

    QStringList Description()
    {
        TStrings lines;
        model.GetFigDescription(plate, lines);
        return lines.Texts();
    }

    TkVORModules& model;
    SvgDocument plate;
    SvgDocument symbol;
};

// What the sweep asks of one family: a model that can hold any code with allowed fields (set
// field by field, as the editor's menus write them), and the description lines that name the
// drawn modules.
struct Family {
    std::function<void(TkVORModules&, const QString&)> writeFields;
    std::function<void(TkVORModules&, const QStringList&, const QString&)> checkLines;
};

struct SweepCounts {
    int codes = 0;
    int valid = 0;
};

// One code: valid exactly when the description composes; a valid code keeps its meaning on the
// plate; the description names what is drawn.
void CheckCode(Plate& aPlate, const Family& aFamily, ModuleAreas& aAreas, const QString& aCode, SweepCounts& aCounts)
{
    QString familyName;
    int style = aPlate.model.StyleVersion();
    TStrings messages;
    const bool valid = TkVORFamilies::ValidateVersion(aCode, &messages, familyName, style);
    ++aCounts.codes;
    aFamily.writeFields(aPlate.model, aCode);
    const bool held = aPlate.model.Version().compare(aCode, Qt::CaseInsensitive) == 0;
    if (!held) {
        // The editor cannot even hold such a code: it must not pass either.
        EXPECT_FALSE(valid) << aCode.toStdString() << " is valid but cannot be written field by field";
        return;
    }
    QString refusal;
    try {
        aPlate.Description();
    } catch (const EkVORError& e) {
        refusal = e.Message();
    }
    ASSERT_EQ(valid, refusal.isEmpty()) << aCode.toStdString() << ": " << messages.Texts().join(" / ").toStdString()
                                        << " | description: " << refusal.toStdString();
    if (!valid) {
        // The description refuses it with one of validation's own messages.
        // (The found characters stand as typed in the message, as the model holds them in the other.)
        EXPECT_TRUE(messages.Texts().contains(refusal, Qt::CaseInsensitive)) << aCode.toStdString() << ": " << refusal.toStdString();
        return;
    }
    ++aCounts.valid;
    aPlate.model.SetVersion(aCode);
    // Shown upper-cased after the family name, except where a code is defined otherwise ("Io").
    ASSERT_EQ(aPlate.model.Version().compare(aCode, Qt::CaseInsensitive), 0) << aCode.toStdString();
    const QString fields = aPlate.model.Version().mid(7).remove(QStringLiteral("Io"));
    ASSERT_EQ(fields, fields.toUpper()) << aCode.toStdString();
    aPlate.Place();
    ASSERT_NO_FATAL_FAILURE(aPlate.CheckModules(aAreas, aCode));
    aFamily.checkLines(aPlate.model, aPlate.Description(), aCode);
}

// The description line beginning with aHead, or an empty text.
QString LineOf(const QStringList& aLines, const QString& aHead)
{
    for (const QString& line : aLines)
        if (line.startsWith(aHead))
            return line;
    return {};
}

QString CodeOf(TkVORModules& aModel, int aSlot)
{
    return Ids::DecomposeModuleID(aModel.ModuleID(aSlot)).code;
}

// Each code also in lower case, which means the same device.
QStringList WithLowerCase(const QStringList& aCodes)
{
    QStringList all;
    for (const QString& code : aCodes)
        all << code << code.left(7) + code.mid(7).toLower();
    return all;
}

void Sweep(TkVORModules& aModel, const Family& aFamily, const QStringList& aCodes, int aMinValid)
{
    Plate plate(aModel);
    ModuleAreas areas;
    SweepCounts counts;
    for (const QString& code : aCodes) {
        ASSERT_NO_FATAL_FAILURE(CheckCode(plate, aFamily, areas, code, counts));
    }
    EXPECT_EQ(counts.codes, aCodes.size());
    EXPECT_GE(counts.valid, aMinValid) << "the sweep reached too few valid codes";
}

const Family Family100{
    [](TkVORModules& aModel, const QString& aCode) {
        aModel.SetModuleID(1, QStringLiteral("module.IA.") + aCode.mid(10, 2));
        aModel.SetModuleID(2, QStringLiteral("module.IO.") + aCode.mid(8, 1));
        aModel.SetValueOf(QStringLiteral("value.Upn.13"), aCode.mid(13, 3));
    },
    [](TkVORModules& aModel, const QStringList& aLines, const QString& aCode) {
        for (const auto& [slot, group] : {std::pair{1, "IA"}, std::pair{2, "IO"}}) {
            const QString head = QStringLiteral("%1<tab>typu %2, ").arg(QLatin1StringView(group), CodeOf(aModel, slot));
            EXPECT_TRUE(aLines.at(slot).startsWith(head)) << aCode.toStdString() << ": " << aLines.at(slot).toStdString();
            EXPECT_TRUE(aLines.at(slot).contains(TkVOR100Modules::ModuleDescriptionOf(aModel.ModuleID(slot))));
        }
    },
};

TEST(OneDevice, EveryCodeOfkVOR100)
{
    const QStringList codes = Product({Chars("4ASV"), {"I1", "I5", "IS", "U1", "U2", "Io"},
                                       {"012", "024", "048", "060", "110", "220"}},
                                      [](const QStringList& f) { return QStringLiteral("kVOR100-%1-%2-%3").arg(f[0], f[1], f[2]); });
    TkVOR100Modules model;
    Sweep(model, Family100, WithLowerCase(codes), 100);
}

void CheckLines200(TkVORModules& aModel, const QStringList& aLines, const QString& aCode)
{
    const QString analog = CodeOf(aModel, 1);
    const QString analogLine = LineOf(aLines, QStringLiteral("IA<tab>"));
    if (analog == QLatin1StringView("S"))
        EXPECT_TRUE(analogLine.isEmpty()) << aCode.toStdString();
    else
        EXPECT_TRUE(analogLine.startsWith(QStringLiteral("IA<tab>typu ") + analog)) << aCode.toStdString();
    EXPECT_TRUE(LineOf(aLines, QStringLiteral("IO<tab>typu ")).startsWith(QStringLiteral("IO<tab>typu %1,").arg(CodeOf(aModel, 2))))
        << aCode.toStdString() << " draws IO " << CodeOf(aModel, 2).toStdString();
}

TEST(OneDevice, EveryCodeOfkVOR200)
{
    const QStringList analog = Chars("ABCDEFGHTS");
    const QStringList current = Chars("X15LMNO7P");
    const QStringList voltage = Chars("X147Z");
    const QStringList sv2 = Product({analog, current, voltage, Chars("ABST"), Chars("45612")}, [](const QStringList& f) {
        return QStringLiteral("kVOR200-%1%2%3-%4-%5").arg(f[0], f[1], f[2], f[3], f[4]);
    });
    const QStringList sv1 = Product({analog, current, voltage, {"024", "048", "060", "110", "220"}},
                                    [](const QStringList& f) { return QStringLiteral("kVOR200-%1%2%3-%4").arg(f[0], f[1], f[2], f[3]); });
    const auto writer = [](int aSupplyPos) {
        return [aSupplyPos](TkVORModules& aModel, const QString& aCode) {
            aModel.SetModuleID(1, QStringLiteral("module.IA.") + aCode.mid(8, 1));
            aModel.SetValueOf(QStringLiteral("value.Current.9"), aCode.mid(9, 1));
            aModel.SetValueOf(QStringLiteral("value.Voltage.10"), aCode.mid(10, 1));
            if (aSupplyPos == 14)
                aModel.SetValueOf(QStringLiteral("value.Ver.12"), aCode.mid(12, 1));
            aModel.SetValueOf(QStringLiteral("value.Upn.%1").arg(aSupplyPos), aCode.mid(aSupplyPos));
        };
    };
    TkVOR200Modules modelSv2(Layout200::sv2);
    Sweep(modelSv2, Family{writer(14), CheckLines200}, sv2, 500);
    TkVOR200Modules modelSv1(Layout200::sv1);
    Sweep(modelSv1, Family{writer(12), CheckLines200}, sv1, 100);
}

TEST(OneDevice, EveryCodeOfkVOR300)
{
    const QStringList codes = Product({Chars("ABCD"), Chars("12345679LMNO"), Chars("14"),
                                       {"024", "048", "060", "110", "220"}},
                                      [](const QStringList& f) { return QStringLiteral("kVOR300-%1%2%3-%4").arg(f[0], f[1], f[2], f[3]); });
    const Family family{
        [](TkVORModules& aModel, const QString& aCode) {
            aModel.SetModuleID(2, QStringLiteral("module.IO.") + aCode.mid(8, 1));
            aModel.SetValueOf(QStringLiteral("value.Current.9"), aCode.mid(9, 1));
            aModel.SetValueOf(QStringLiteral("value.Voltage.10"), aCode.mid(10, 1));
            aModel.SetValueOf(QStringLiteral("value.Upn.12"), aCode.mid(12, 3));
        },
        [](TkVORModules& aModel, const QStringList& aLines, const QString& aCode) {
            EXPECT_TRUE(aLines.at(2).startsWith(QStringLiteral("IO<tab>typu %1,").arg(CodeOf(aModel, 2)))) << aCode.toStdString();
            // Only the analog module D has a second three-phase current input.
            EXPECT_EQ(aLines.at(1).contains(QStringLiteral("I2<sub>3f</sub>")), CodeOf(aModel, 1) == QLatin1StringView("D"))
                << aCode.toStdString();
        },
    };
    TkVOR300Modules model;
    Sweep(model, family, WithLowerCase(codes), 300);
}

// A random kVOR400 code of the style whose every field is allowed.
QString RandomCode400(QRandomGenerator& aRandom, Layout400::Style aStyle)
{
    const auto pick = [&aRandom](const QStringList& aCodes) { return aCodes.at(aRandom.bounded(int(aCodes.size()))); };
    QString io;
    for (int i = 0; i < 4; ++i)
        io += pick(Layout400::IOCodes());
    const QString head = QStringLiteral("kVOR400-%1-%2-%3-%4").arg(pick(Layout400::PanelCodes()), io,
                                                                  pick(Layout400::CPUCodes()), pick(Layout400::IACodes()));
    if (aStyle == Layout400::sv1)
        return head + QStringLiteral("%1%2-%3-%4").arg(pick(Layout400::CurrentCodes(aStyle)), pick(Layout400::VoltageCodes(aStyle)),
                                                      pick(Layout400::SupplyCodes()), pick(Layout400::SupplyCodes()));
    QString usn;
    for (int i = 0; i < 4; ++i)
        usn += pick(Layout400::UsnCodes());
    return head + QStringLiteral("%1%2%3%4-%5%6-%7").arg(pick(Layout400::CurrentCodes(aStyle)), pick(Layout400::CurrentCodes(aStyle)),
                                                        pick(Layout400::CurrentCodes(aStyle)), pick(Layout400::VoltageCodes(aStyle)),
                                                        pick(Layout400::Upn1Codes()), pick(Layout400::Upn2Codes()), usn);
}

void WriteFields400(TkVORModules& aModel, const QString& aCode)
{
    const auto style = Layout400::Style(aModel.StyleVersion());
    for (int slot = 1; slot <= 7; ++slot) {
        const Layout400::Field field = Layout400::ModuleField(style, slot);
        aModel.SetModuleID(slot, QStringLiteral("module.any.") + aCode.mid(field.pos, field.width));
    }
    const QList<std::pair<int, int>> values = style == Layout400::sv2
                                                  ? QList<std::pair<int, int>>{{8, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1},
                                                                               {27, 1}, {28, 1}, {29, 1}, {30, 1}}
                                                  : QList<std::pair<int, int>>{{8, 1}, {19, 1}, {20, 1}, {26, 3}};
    for (const auto& [pos, width] : values)
        aModel.SetValueOf(QStringLiteral("value.any.%1").arg(pos), aCode.mid(pos, width));
}

void CheckLines400(TkVORModules& aModel, const QStringList& aLines, const QString& aCode)
{
    const auto named = [&](const QString& aLine, const QString& aName, int aSlot) {
        const QString code = CodeOf(aModel, aSlot);
        const QString expected = code == QLatin1StringView("X") ? aName + QStringLiteral("<tab>brak modułu")
                                                                : aName + QStringLiteral("<tab>typu ") + code;
        EXPECT_TRUE(aLine.startsWith(expected)) << aCode.toStdString() << ": " << aLine.toStdString();
    };
    named(aLines.at(1), QStringLiteral("IA1"), 1);
    EXPECT_TRUE(aLines.at(2).startsWith(QStringLiteral("CPU<tab>typu ") + CodeOf(aModel, 2))) << aCode.toStdString();
    for (int slot = 3; slot <= 6; ++slot)
        named(aLines.at(slot), QStringLiteral("IO%1").arg(slot - 2), slot);
    // Two supplies are described exactly when the drawn supply module has a second one.
    const QString supply = CodeOf(aModel, 7);
    if (aModel.StyleVersion() == Layout400::sv2) {
        EXPECT_EQ(aLines.at(7).contains(QStringLiteral("dwa zasilacze")), !supply.endsWith(QLatin1Char('X'))) << aCode.toStdString();
    }
}

TEST(OneDevice, SampleOfkVOR400Codes)
{
    QRandomGenerator random(400);
    for (const Layout400::Style style : {Layout400::sv2, Layout400::sv1}) {
        QStringList codes;
        for (int i = 0; i < 5000; ++i)
            codes.append(RandomCode400(random, style));
        TkVOR400Modules model(style);
        Sweep(model, Family{WriteFields400, CheckLines400}, WithLowerCase(codes.mid(0, 200)) + codes.mid(200), 1000);
    }
}

// --- the kVOR600 rack

// Fills an empty rack at random the way the editor does (a module chosen for a position gets
// its name and automatic address when its texts are placed), two-wide modules only where the
// position on their left is free.
void FillRack(Plate& aPlate, QRandomGenerator& aRandom, const QStringList& aCatalogue)
{
    auto& model = static_cast<TkVOR600Modules&>(aPlate.model);
    model.SetModules(nullptr, nullptr);
    Drawing::Place(model, aPlate.plate, std::nullopt, nullptr);
    int slot = 0;
    while (model.GetNextSlot(slot)) {
        if (!IsEmptyModule(model.ModuleID(slot)) || aRandom.bounded(3) == 0)
            continue;
        const QString module = aCatalogue.at(aRandom.bounded(int(aCatalogue.size())));
        const int position = slot % 100;
        // A two-wide module at p also covers p - 1, which has to stay empty.
        if (TkVOR600Modules::ModuleWidthOf(module) == 2 && (position == 1 || !IsEmptyModule(model.ModuleID(slot - 1))))
            continue;
        bool enabled = true;
        if (!model.CanSelectModule(module, QString(), enabled) || !enabled)
            continue;
        Drawing::ChooseModule(model, aPlate.plate, slot, module);
    }
    Drawing::Refresh(model, aPlate.plate, aPlate.symbol);
}

TEST(OneDevice, RandomkVOR600Racks)
{
    TkVOR600Modules model;
    Plate plate(model);
    model.SVGInitStyleVersion(plate.plate, int(TkVOR600Subrack::rack3));
    QStringList catalogue = model.CatalogueModuleIDs();
    catalogue.removeAll(QStringLiteral("module.X.X"));
    ModuleAreas areas;
    QRandomGenerator random(600);
    for (int rack = 0; rack < 2000; ++rack) {
        FillRack(plate, random, catalogue);
        const QString code = model.Version();
        TStrings messages;
        QString familyName;
        int style = 0;
        ASSERT_TRUE(TkVORFamilies::ValidateVersion(code, &messages, familyName, style)) << code.toStdString();
        ASSERT_NO_FATAL_FAILURE(plate.CheckModules(areas, code));

        // The description lists exactly the drawn modules (empty positions and blanks left out).
        QStringList listed;
        for (const QString& line : plate.Description())
            if (line.contains(QStringLiteral(".<tab>")))
                listed.append(line.section(QStringLiteral("<tab>"), 1, 1));
        QStringList drawn;
        int slot = 0;
        while (model.GetNextSlot(slot)) {
            const QString module = CodeOf(model, slot);
            if (module != QLatin1StringView("X") && module != QLatin1StringView("Z1") && module != QLatin1StringView("Z2"))
                drawn.append(module);
        }
        ASSERT_EQ(listed, drawn) << code.toStdString();

        // Analog channel numbers (the last part of a placed channel's id) are unique in the rack.
        QHash<int, QString> channels;
        for (const auto& [id, text] : Drawing::PlacedTexts(model, plate.plate)) {
            const Ids::TextParts parts = Ids::DecomposeTextID(id);
            if (parts.group != QLatin1StringView("IA") || parts.signal != QLatin1StringView("IN") || id.contains(QLatin1StringView("nom.")))
                continue;
            ASSERT_GT(parts.index, 0) << id.toStdString() << " has no channel number";
            ASSERT_FALSE(channels.contains(parts.index))
                << code.toStdString() << ": channel " << parts.index << " of " << id.toStdString() << " and "
                << channels.value(parts.index).toStdString();
            channels.insert(parts.index, id);
        }
    }
}

} // namespace

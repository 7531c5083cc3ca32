// The plate's designations follow the language in use: in the templates' texts and terminal
// names as they load, and in the default names the kVOR400 numbering gives.
#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVORFamilies.h"
#include "model/Drawing.h"
#include "model/PlateLabels.h"

#include "SvgDocument.h"

#include <QCoreApplication>
#include <QMap>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kvor::svg::SvgDocument;
using kvor::svg::SvgElement;
using kvor::svg::SvgElementPtr;

namespace {

// A language whose designations are the Polish ones in angle brackets, so that every
// replaced designation shows where it stood.
class BracketLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* aContext, const char* aSource, const char* /*aDisambiguation*/, int /*aN*/) const override
    {
        if (QLatin1StringView(aContext) != QLatin1StringView("PlateLabels"))
            return {};
        return QLatin1Char('<') + QString::fromUtf8(aSource) + QLatin1Char('>');
    }
};

class PlateLabelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            FApplication = std::make_unique<QCoreApplication>(FArgc, FArgv);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&FLanguage); }
    void UseBracketLanguage() { ASSERT_TRUE(QCoreApplication::installTranslator(&FLanguage)); }

private:
    int FArgc = 1;
    char FName[6] = "tests";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<QCoreApplication> FApplication;
    BracketLanguage FLanguage;
};

void CollectTexts(const SvgElementPtr& aElement, QStringList& aTexts, QStringList& aNames)
{
    for (const SvgElementPtr& child : aElement->children()) {
        if (!child->isElement())
            continue;
        if (child->tagName() == QLatin1StringView("text"))
            aTexts.append(child->textContent());
        if (child->hasAttribute(QStringLiteral("kv:name")))
            aNames.append(child->attribute(QStringLiteral("kv:name")));
        CollectTexts(child, aTexts, aNames);
    }
}

} // namespace

TEST_F(PlateLabelsTest, OnlyTheDesignationChanges)
{
    UseBracketLanguage();
    struct Case {
        const char* label;
        const char* expected;
    };
    for (const Case& c : {Case{"We01", "<We>01"}, Case{"Wy01.1", "<Wy>01.1"}, Case{"We_an6", "<We_an>6"},
                          Case{"We_T2", "<We_T>2"}, Case{"BZ.NC", "<BZ>.NC"}, Case{"\u2212WS", "\u2212<WS>"},
                          Case{"+WB", "+<WB>"}, Case{"ZAS", "<ZAS>"}, Case{"P1.1", "<P>1.1"}, Case{" czujnik ", " <czujnik> "},
                          Case{"błysku", "<błysku>"}, Case{"COS", "<COS>"},
                          // no designation: module type letters, channel names, other words, typed texts
                          Case{"-P", "-P"}, Case{"PT100", "PT100"}, Case{"I101", "I101"}, Case{"IO101.1", "IO101.1"},
                          Case{"Wewnętrzny", "Wewnętrzny"}, Case{"We 1", "We 1"}, Case{"3Io.WN", "3Io.WN"}, Case{"", ""}})
        EXPECT_EQ(PlateLabels::InLanguage(QString::fromUtf8(c.label)), QString::fromUtf8(c.expected)) << c.label;
}

// A label read back from a list in another language is the same label; a language module beside
// the program counts as much as the one in use.
TEST_F(PlateLabelsTest, OneLabelInTwoLanguagesIsTheSame)
{
    struct Case {
        const char* one;
        const char* other;
        bool same;
    };
    const std::vector<Case> cases{
        {"We1", "<We>1", true}, {"ZAS", "<ZAS>", true}, {"\u2212WS", "\u2212<WS>", true}, {"P1.1", "<P>1.1", true},
        {"We_an6", "<We_an>6", true}, {" BZ.NC ", "<BZ>.NC", true}, {"czujnik", "<czujnik>", true}, {"COM", "COM", true},
        // another number, sign or designation, a typed text, a word that only begins like one
        {"We1", "<We>2", false}, {"+WS", "\u2212<WS>", false}, {"We1", "<Wy>1", false}, {"Q1", "<We>1", false},
        {"We_an6", "<We>_an6", false}, {"PT100", "<P>T100", false}, {"ZAS", "", false}};
    const BracketLanguage other;
    for (const bool bracketsInUse : {false, true}) {
        if (bracketsInUse)
            UseBracketLanguage();
        const QList<const QTranslator*> languages = bracketsInUse ? QList<const QTranslator*>{} : QList<const QTranslator*>{&other};
        for (const Case& c : cases) {
            EXPECT_EQ(c.same, PlateLabels::SameLabel(QString::fromUtf8(c.one), QString::fromUtf8(c.other), languages))
                << c.one << " / " << c.other << (bracketsInUse ? " (brackets in use)" : "");
            EXPECT_EQ(c.same, PlateLabels::SameLabel(QString::fromUtf8(c.other), QString::fromUtf8(c.one), languages)) << c.other;
        }
    }
}

TEST_F(PlateLabelsTest, PolishNeedsNoPass)
{
    EXPECT_FALSE(PlateLabels::Translated());
    EXPECT_EQ(PlateLabels::InLanguage(QStringLiteral("We01")), QStringLiteral("We01"));
    UseBracketLanguage();
    EXPECT_TRUE(PlateLabels::Translated());
}

// Every family's template: no Polish designation is left in its texts or terminal names, and the
// texts a document stores stay as typed.
TEST_F(PlateLabelsTest, TemplatesLoadInTheLanguageInUse)
{
    UseBracketLanguage();
    for (const QString& family : {QStringLiteral("kVOR100"), QStringLiteral("kVOR200"), QStringLiteral("kVOR300"),
                                  QStringLiteral("kVOR400"), QStringLiteral("kVOR600")}) {
        const std::unique_ptr<TkVORModules> model = TkVORFamilies::CreateInstance(family, 0);
        SvgDocument plate;
        TkVORModules::SVGLoadResConnectors(plate, model->SVGConnectorsName());
        QStringList texts, names;
        CollectTexts(plate.rootElement(), texts, names);
        int replaced = 0;
        for (const QString& text : texts + names) {
            replaced += text.contains(QLatin1Char('<')) ? 1 : 0;
            EXPECT_EQ(PlateLabels::InLanguage(text), text) << qPrintable(family) << ": " << qPrintable(text);
        }
        // The kVOR400 template holds no designation: its names come from the numbering.
        if (family != QLatin1StringView("kVOR400"))
            EXPECT_GT(replaced, 0) << qPrintable(family);
    }
}

TEST_F(PlateLabelsTest, TypedTextsStayAsTyped)
{
    UseBracketLanguage();
    auto model = TkVORFamilies::CreateInstance(QStringLiteral("kVOR300"), 0);
    SvgDocument plate, symbol;
    TStrings typed;
    typed.Add(QStringLiteral("X2.text.IO.C.IN.1.1=We1"));
    Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, &typed);
    const auto placed = Drawing::PlacedTexts(*model, plate);
    QMap<QString, QString> texts;
    for (const auto& [id, text] : placed)
        texts.insert(id, text);
    EXPECT_EQ(texts.value(QStringLiteral("X2.text.IO.C.IN.1.1")), QStringLiteral("We1"));
    EXPECT_EQ(texts.value(QStringLiteral("X2.text.IO.C.IN.2.2")), QStringLiteral("<We>2"));
}

TEST_F(PlateLabelsTest, WeWyNumberingNamesInTheLanguageInUse)
{
    UseBracketLanguage();
    TkVOR400Modules model;
    model.SetStyleIO(1);
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IO.A.IN.1.1"), 3, {}), QStringLiteral("<We>01"));
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IO.K.OU1.2.2"), 3, {}), QStringLiteral("<Wy>02.1"));
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IO.A.IO.1.13"), 3, {}), QStringLiteral("<COS>"));
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IO.S.IAN.6.6"), 3, {}), QStringLiteral("<We_an>6"));
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IO.U.OAN.1.1"), 3, {}), QStringLiteral("<Wy_an>1"));
    model.SetStyleIO(0);
    EXPECT_EQ(model.DefaultTextOf(QStringLiteral("text.IO.A.IN.1.1"), 3, {}), QStringLiteral("I101"));
}

// A rack of three full subracks, 63 positions occupied: it composes, follows a module choice,
// and exports as an image, an SVG file and a two-page PDF whose second page shows every subrack.
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "output/ImageExport.h"
#include "output/PdfExport.h"
#include "output/SvgExport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One-position modules of every kind that may appear many times, in the order they fill the rack.
const QStringList Cycle{
    QStringLiteral("module.IO.QBI-40"),   QStringLiteral("module.IO.QSO-40-A"), QStringLiteral("module.IO.QCO-40-B"),
    QStringLiteral("module.IA.QUV-40"),   QStringLiteral("module.IA.QSX-40"),   QStringLiteral("module.IA.QRX-40"),
    QStringLiteral("module.IO.QSO-40-E"), QStringLiteral("module.IA.QUV-40-S"), QStringLiteral("module.IO.QCO-40-D"),
    QStringLiteral("module.IO.QTC-40"),   QStringLiteral("module.X.Z1"),
};

// Runs an external tool, waiting at most a minute, and returns its standard output decoded as
// UTF-8; standard error is not read.
QString RunTool(const QString& aProgram, const QStringList& aArgs)
{
    QProcess process;
    process.start(aProgram, aArgs);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each test gets a fresh fixture. SetUp fills every position of the model and composes the plate
// and symbol, and the scratch directory holding the exports goes away with the fixture.
class kVOR600FullRack : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every export path comes from this directory, so the test stops here if it could not be
        // created.
        ASSERT_TRUE(FScratch.isValid());
        FModel.SetModules(nullptr, nullptr);
        int slot = 0;
        // GetNextSlot advances slot over the rack's positions and returns false after the last.
        // Since i counts positions, Cycle repeats every 11 entries: the 12th position gets
        // Cycle[0] again.
        for (int i = 0; FModel.GetNextSlot(slot); ++i)
            FModel.SetModuleID(slot, Cycle.at(i % Cycle.size()));
        // Edit mode and three subracks are set before Compose, so the plate is drawn for the full
        // rack in its editing state.
        FModel.SetEditMode(true);
        FModel.SetStyleVersion(int(TkVOR600Subrack::rack3));
        Drawing::Compose(FModel, FPlate, FSymbol, nullptr, std::nullopt, nullptr);
    }

    QString Path(const char* aName) const { return FScratch.filePath(QString::fromLatin1(aName)); }

    // The text of the plate's page: the last page of the PDF, after the description's pages.
    QString PlatePageText(const QString& aPdf) const
    {
        // pdfinfo prints the page count on a line starting with "Pages:", and MultilineOption lets
        // ^ match at that line. The count is then passed as both first and last page, and "-"
        // sends the text to standard output.
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                .match(RunTool(QStringLiteral("pdfinfo"), {aPdf}));
        EXPECT_TRUE(pages.hasMatch()) << aPdf.toStdString();
        const QString last = pages.captured(1);
        return RunTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), last, QStringLiteral("-l"), last, aPdf, QStringLiteral("-")});
    }

    static bool HasWord(const QString& aText, const QString& aWord)
    {
        // \b on both sides makes the match whole-word, so "1" is not found inside "21". Escaping
        // keeps characters such as "-" and "." literal.
        return aText.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(aWord))));
    }

    QTemporaryDir FScratch;
    TkVOR600Modules FModel;
    SvgDocument FPlate, FSymbol;
};

TEST_F(kVOR600FullRack, EveryPositionShowsItsModuleWithAUniqueName)
{
    QSet<QString> names;
    int named = 0, slot = 0;
    // Every position must reference its module's figure. Positions whose module has no default
    // name carry no name text and are left out of the name checks.
    while (FModel.GetNextSlot(slot)) {
        const QString id = FModel.ModuleID(slot);
        const auto figure = FPlate.findUse(QStringLiteral("X%1.figure").arg(slot));
        ASSERT_TRUE(figure) << slot;
        EXPECT_EQ(figure->reference(), id + QStringLiteral(".figure")) << slot;
        if (TkVOR600Modules::DefaultModuleNameOf(id).isEmpty())
            continue;
        ++named;
        QString shown;
        // id.mid(7) drops the "module." prefix; module.IO.QBI-40 in position 101 gives
        // X101.text.IO.QBI-40.MN.1.
        TkVORModules::SVGGetText(FPlate, QStringLiteral("X%1.text.%2.MN.1").arg(slot).arg(id.mid(7)), shown);
        EXPECT_EQ(shown, FModel.ModuleName(slot)) << slot;
        names.insert(shown);
    }
    // The set merges equal names, so its size equals the count only if no two positions show the
    // same name.
    EXPECT_EQ(names.size(), named) << "module names are unique in the rack";
    EXPECT_GT(named, 40);
}

TEST_F(kVOR600FullRack, AModuleChoiceIsShownAndCounted)
{
    const QString before = FModel.Version();
    // Position 315 held a relay output module: a binary input module takes its place.
    ASSERT_NE(FModel.ModuleID(315), QStringLiteral("module.IO.QBI-40"));
    // ChooseModule changes the model and the plate, and Refresh then brings the symbol up to date,
    // whose count text is read below.
    Drawing::ChooseModule(FModel, FPlate, 315, QStringLiteral("module.IO.QBI-40"));
    Drawing::Refresh(FModel, FPlate, FSymbol);

    QString name;
    TkVORModules::SVGGetText(FPlate, QStringLiteral("X315.text.IO.QBI-40.MN.1"), name);
    EXPECT_EQ(name, FModel.ModuleName(315));
    EXPECT_TRUE(name.startsWith(QStringLiteral("AD")));
    // Character 14 of the code is the field the symbol shows as value.QBI.14, so replacing another
    // module by a QBI-40 must change it.
    EXPECT_NE(FModel.Version().mid(14, 1), before.mid(14, 1)) << "one binary input module more";
    QString shownCount;
    TkVORModules::SVGGetText(FSymbol, QStringLiteral("value.QBI.14"), shownCount);
    EXPECT_EQ(shownCount, FModel.Version().mid(14, 1));
}

TEST_F(kVOR600FullRack, ImageAndSvgExportsHoldAllThreeSubracks)
{
    const QString png = ImageExport::WritePngImage(FModel, FPlate, Path("rack.png"), 1200);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The image keeps the proportions of the three-subrack drawing, 431 by 404 units, about 1.067.
    EXPECT_NEAR(double(image.width()) / image.height(), 431.0 / 404, 0.01);
    // SetUp turned edit mode on, and the PNG export must not leave it off.
    EXPECT_TRUE(FModel.EditMode()) << "the export leaves the editing state as it found it";

    SvgExport::DoExportToXML(FModel, FPlate, Path("rack.svg"));
    QFile svg(Path("rack.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("viewBox=\"0,0,431,404\"")));
    // Positions 101, 221 and 321 lie in the first, second and third subrack (slot = subrack × 100
    // + position).
    for (const int slot : {101, 221, 321})
        EXPECT_TRUE(text.contains(QStringLiteral("X%1.text.").arg(slot))) << slot;
    EXPECT_FALSE(text.contains(QStringLiteral(".state"))) << "the state layer is not exported";
}

TEST_F(kVOR600FullRack, PlatePageShowsEverySubrackOfTheRackVersion)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not on PATH";
    // A name from every subrack: its leftmost named module.
    QString names[Rack600::SubrackCount];
    // The scan runs from the highest position down and stops at the first non-empty name. Subrack
    // 2, position 21 is slot 221.
    for (int subrack = 1; subrack <= Rack600::SubrackCount; ++subrack) {
        for (int position = Rack600::PositionCount; names[subrack - 1].isEmpty() && position > 0; --position)
            names[subrack - 1] = FModel.ModuleName(subrack * 100 + position);
        ASSERT_FALSE(names[subrack - 1].isEmpty()) << subrack;
    }

    ASSERT_TRUE(PdfExport::ComposePdf(FModel, FPlate, QStringLiteral("Dotyczy: pełny stojak"), QString(), false,
                                      Path("rack3.pdf")));
    const QString threeSubracks = PlatePageText(Path("rack3.pdf"));
    for (const QString& name : names)
        EXPECT_TRUE(HasWord(threeSubracks, name)) << name.toStdString();
    // The position labels 21 and 1 must appear as whole words, not as digits inside names.
    for (const char* position : {"21", "1"})
        EXPECT_TRUE(HasWord(threeSubracks, QString::fromLatin1(position))) << "position numbers are drawn";

    // Switches the plate to the two-subrack version. Names are unique in the rack, so the third
    // subrack's name can appear in the text only if that subrack is still drawn.
    FModel.SVGInitStyleVersion(FPlate, int(TkVOR600Subrack::rack2));
    ASSERT_TRUE(PdfExport::ComposePdf(FModel, FPlate, QStringLiteral("Dotyczy: pełny stojak"), QString(), false,
                                      Path("rack2.pdf")));
    const QString twoSubracks = PlatePageText(Path("rack2.pdf"));
    EXPECT_TRUE(HasWord(twoSubracks, names[0]));
    EXPECT_TRUE(HasWord(twoSubracks, names[1]));
    EXPECT_FALSE(HasWord(twoSubracks, names[2])) << "the third subrack is hidden with two subracks";
}

} // namespace

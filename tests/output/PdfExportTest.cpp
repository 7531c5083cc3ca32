#include "output/PdfExport.h"
#include "output/PdfFormatDocument.h"

#include "families/kVOR400/kVOR400Modules.h"
#include "families/kVOR600/kVOR600Modules.h"
#include "model/Drawing.h"
#include "model/Errors.h"

#include "PdfTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <memory>

using namespace PdfTestSupport;

namespace {

// A4 portrait and its work rectangle's side edges (margins 25 and 20 mm), in points.
const double PageWidth = 595.276;
const double WorkLeft = 25 * 72 / 25.4;
const double WorkRight = PageWidth - 20 * 72 / 25.4;

// A kVOR400 model that records what the export does to it: the edit mode its description
// sees and the project-view switches. It may take the plate's version code for its project
// view, so that a printed plate shows whether the view was hidden, and pose as another family.
class TWatchedModel : public TkVOR400Modules {
public:
    using TkVOR400Modules::TkVOR400Modules;

    QString Family;
    // Posing as the rack family, it is laid out as a rack.
    bool Rack = false;
    bool VersionIsProjectView = false;
    bool EditModeInDescription = true;
    QList<bool> ProjectViewSwitches;

    QString kVORFamily() const override { return Family.isEmpty() ? TkVOR400Modules::kVORFamily() : Family; }
    bool IsRack() const override { return Rack; }
    void GetFigDescription(SvgDocument& aSVGRoot, TStrings& aValues) override
    {
        EditModeInDescription = EditMode();
        TkVOR400Modules::GetFigDescription(aSVGRoot, aValues);
    }
    void SVGSwitchToViewProject(SvgDocument& aSVGRoot, bool aVisible) override
    {
        ProjectViewSwitches.append(aVisible);
        if (VersionIsProjectView)
            aSVGRoot.findById(QStringLiteral("g.version.kVOR"))
            ->setAttribute(QStringLiteral("display"), aVisible ? QStringLiteral("inline") : QStringLiteral("none"));
    }
};

// Text of a PDF or of a line with mark-up, with mark-up and every kind of blank taken out, so
// that lines wrapped or split into words by pdftotext still compare.
QString Squeezed(QString aText)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    return aText.remove(tag).remove(blanks);
}

double PageWidthOf(const QByteArray& aPdf, int aPage)
{
    const QString page = QString::number(aPage);
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), page, QStringLiteral("-l"), page}, aPdf);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page +%1 size: +([\\d.]+) x ([\\d.]+)").arg(page)).match(info);
    EXPECT_TRUE(size.hasMatch()) << info.toStdString();
    return size.captured(1).toDouble();
}

int PageCount(const QByteArray& aPdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages: +(\\d+)\\n")).match(RunTool(QStringLiteral("pdfinfo"), {}, aPdf));
    EXPECT_TRUE(pages.hasMatch());
    return pages.captured(1).toInt();
}

// The line pitch of the comment: from its first line to its second on page 1.
double CommentPitch(const QList<TWord>& aWords)
{
    return FindWord(aWords, QStringLiteral("wiersz2")).yMin - FindWord(aWords, QStringLiteral("wiersz1")).yMin;
}

// A portrait page with nothing but its letterhead: its words and its work area, in points.
struct TBlankPage {
    QList<TWord> words;
    double workTop = 0;
    double workBottom = 0;

    bool Letterhead(const TWord& aWord) const
    {
        return std::any_of(words.begin(), words.end(), [&](const TWord& w) {
            return w.text == aWord.text && std::abs(w.xMin - aWord.xMin) < 0.5 && std::abs(w.yMin - aWord.yMin) < 0.5;
        });
    }
};

// Page 1's letterhead, or the small one of the pages the text continues on.
TBlankPage BlankPage(bool aFollowing)
{
    TPdfFormatDocumentGDI pdf(300, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    pdf.NewPage();
    if (aFollowing)
        pdf.LetterheadSmall(QString(), QStringLiteral("1/1"), 7.5);
    else
        pdf.Letterhead();
    TBlankPage page;
    page.workTop = Points(pdf.WorkRect().y());
    page.workBottom = Points(pdf.WorkRect().y() + pdf.WorkRect().height());
    page.words = Words(pdf.Finish());
    return page;
}

bool IsPageNumber(const TWord& aWord)
{
    static const QRegularExpression number(QStringLiteral("^\\d+/\\d+$"));
    return number.match(aWord.text).hasMatch();
}

// Every word that is not the letterhead's lies inside the work area: nothing over the footer.
::testing::AssertionResult WithinWorkArea(const QList<TWord>& aWords, const TBlankPage& aPage)
{
    for (const TWord& word : aWords)
        if (!aPage.Letterhead(word) && !IsPageNumber(word) && (word.yMin < aPage.workTop - 0.5 || word.yMax > aPage.workBottom + 0.5))
            return ::testing::AssertionFailure() << word.text.toStdString() << " at " << word.yMin << "-" << word.yMax
                                                 << " outside " << aPage.workTop << "-" << aPage.workBottom;
    return ::testing::AssertionSuccess();
}

class PdfExportTest : public ::testing::Test {
protected:
    void SetUp() override { Compose(QString()); }

    // A fresh model of aCode (the family's default code when empty) with its plate composed.
    void Compose(const QString& aCode)
    {
        int style = int(Layout400::sv2);
        if (!aCode.isEmpty()) {
            ASSERT_TRUE(TkVOR400Modules::ValidateVersion(aCode, nullptr, style)) << aCode.toStdString();
        }
        FModel = std::make_unique<TWatchedModel>(TkVOR400StyleVersion(style));
        if (!aCode.isEmpty())
            FModel->SetVersion(aCode);
        FPlate = std::make_unique<SvgDocument>();
        SvgDocument symbol;
        Drawing::Compose(*FModel, *FPlate, symbol, nullptr, std::nullopt, nullptr);
    }

    QString FileName() const { return FDir.filePath(QStringLiteral("drawing.pdf")); }

    QByteArray Export(const QString& aTitle, const QString& aComment, bool aPdfA1 = false)
    {
        EXPECT_TRUE(PdfExport::ComposePdf(*FModel, *FPlate, aTitle, aComment, aPdfA1, FileName()));
        QFile file(FileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QStringList Description()
    {
        TStrings lines;
        FModel->GetFigDescription(*FPlate, lines);
        return lines.Texts();
    }

    QTemporaryDir FDir;
    std::unique_ptr<TWatchedModel> FModel;
    std::unique_ptr<SvgDocument> FPlate;
};

TEST(PdfExportLines, TitleAndCommentLines)
{
    const struct {
        const char* text;
        QStringList title;
        QStringList comment;
    } cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}, {"a", "b", "c"}},
        {"a\n\n \n\t\n", {"a", "", " ", "\t"}, {"a"}},
        {"a\n\nb\n\n", {"a", "", "b", ""}, {"a", "", "b"}},
        {" \n\n", {" ", ""}, {}},
        // A no-break space is not a blank: the line keeps its place.
        {"a\n\u00A0\n", {"a", "\u00A0"}, {"a", "\u00A0"}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(PdfExport::TextLines(text), c.title) << c.text;
        EXPECT_EQ(PdfExport::CommentLines(text), c.comment) << c.text;
    }
}

TEST_F(PdfExportTest, DefaultDrawingIsOnePortraitPageOfTitlePlateDescriptionAndComment)
{
    const QString title = QStringLiteral("Dotyczy: <b>rozdzielnia 15\u00A0kV</b>, pole nr 12");
    const QStringList comment = {QStringLiteral("Uwagi: zasilanie z baterii stacyjnej."),
                                 QStringLiteral("Wykonanie zgodne z zamówieniem.")};
    const QByteArray pdf = Export(title, comment.join(QLatin1Char('\n')));
    EXPECT_EQ(FModel->Title(), title);
    EXPECT_EQ(FModel->Comment(), comment.join(QLatin1Char('\n')));

    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {}, pdf).contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))));
    EXPECT_NEAR(PageWidthOf(pdf, 1), PageWidth, 1);

    // Every line, its Polish letters and no-break spaces included, in the order of the page.
    const QStringList description = Description();
    ASSERT_EQ(description.size(), 8);
    const QString text = Squeezed(Text(pdf));
    qsizetype at = text.indexOf(Squeezed(title));
    EXPECT_GE(at, 0) << "title";
    for (const QString& line : description + comment) {
        const qsizetype found = text.indexOf(Squeezed(line), at);
        EXPECT_GT(found, at) << line.toStdString();
        at = std::max(at, found);
    }

    // The plate between title and description, its texts as text; everything within the work rectangle.
    const QList<TWord> words = Words(pdf);
    const TWord titleWord = FindWord(words, QStringLiteral("Dotyczy:"));
    const TWord plateCode = FindWord(words, FModel->Version());
    const TWord firstDescription = FindWord(words, QStringLiteral("Zespół"));
    const TWord commentWord = FindWord(words, QStringLiteral("Uwagi:"));
    EXPECT_LT(titleWord.yMax, plateCode.yMin);
    for (const char* name : {"PWR", "X71", "Upn1=220", "COM1", "D+", "LAN", "IA1"}) {
        const TWord word = FindWord(words, QString::fromUtf8(name));
        EXPECT_GT(word.yMin, plateCode.yMin) << name;
        EXPECT_LT(word.yMax, firstDescription.yMin) << name;
    }
    EXPECT_LT(firstDescription.yMax, commentWord.yMin);

    // The plate takes all the room the text leaves: the last line ends one empty line above the
    // work rectangle's bottom (under the letterhead's footer).
    TPdfFormatDocumentGDI page(300, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    page.NewPage();
    page.Letterhead();
    const double workBottom = Points(page.WorkRect().y() + page.WorkRect().height());
    const TWord lastLine = FindWord(words, QStringLiteral("Wykonanie"));
    const double pitch = lastLine.yMin - commentWord.yMin;
    EXPECT_NEAR(lastLine.yMin + 2 * pitch, workBottom, pitch / 4);
    for (const TWord& word : words) {
        EXPECT_GE(word.xMin, WorkLeft - 0.5) << word.text.toStdString();
        EXPECT_LE(word.xMax, WorkRight + 0.5) << word.text.toStdString();
    }

    // The plate's fonts and the text fonts, all embedded.
    const QList<QStringList> fonts = Fonts(pdf);
    for (const char* family : {"Roboto-Regular", "Roboto-Bold", "RobotoCondensed-Regular", "LiberationSansNarrow"})
        EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [&](const QStringList& f) { return f.first() == family; }))
            << family;
    for (const QStringList& font : fonts) {
        ASSERT_GE(font.size(), 7);
        EXPECT_EQ(font.at(font.size() - 5), QStringLiteral("yes")) << font.first().toStdString() << " not embedded";
    }
}

TEST_F(PdfExportTest, CommentLosesTrailingBlankLinesAndKeepsInnerOnes)
{
    // Trailing blank lines would take room from the plate and move it.
    const double plain = FindWord(Words(Export(QStringLiteral("T"), QStringLiteral("one"))), QStringLiteral("X71")).yMin;
    const double trailing =
        FindWord(Words(Export(QStringLiteral("T"), QStringLiteral("one\n\n \n\t\n"))), QStringLiteral("X71")).yMin;
    EXPECT_NEAR(trailing, plain, 0.01);
    const double oneMore =
        FindWord(Words(Export(QStringLiteral("T"), QStringLiteral("one\ntwo"))), QStringLiteral("X71")).yMin;
    EXPECT_LT(oneMore, plain - 0.5) << "the plate shrinks towards its top for each printed line";

    const QList<TWord> words = Words(Export(QStringLiteral("T"), QStringLiteral("one\ntwo\n\nthree\n\n")));
    const double pitch = FindWord(words, QStringLiteral("two")).yMin - FindWord(words, QStringLiteral("one")).yMin;
    EXPECT_GT(pitch, 5);
    EXPECT_NEAR(FindWord(words, QStringLiteral("three")).yMin - FindWord(words, QStringLiteral("two")).yMin, 2 * pitch,
                0.1);
}

TEST_F(PdfExportTest, LongTitleWrapsWithinTheWorkRectangle)
{
    QStringList title;
    for (int i = 1; i <= 40; ++i)
        title.append(QStringLiteral("słowo%1").arg(i));
    const QList<TWord> words = Words(Export(title.join(QLatin1Char(' ')), QString()));
    QList<double> lineTops;
    for (const QString& word : title) {
        const TWord found = FindWord(words, word);
        EXPECT_LE(found.xMax, WorkRight + 0.5) << word.toStdString();
        if (lineTops.isEmpty() || found.yMin > lineTops.last() + 1) {
            lineTops.append(found.yMin);
            EXPECT_NEAR(found.xMin, WorkLeft, 0.5) << word.toStdString() << " begins a line";
        }
    }
    EXPECT_GE(lineTops.size(), 2);
}

// A comment of aCount numbered lines, "wiersz1" to "wierszN".
QString NumberedComment(int aCount)
{
    QStringList lines;
    for (int i = 1; i <= aCount; ++i)
        lines.append(QStringLiteral("wiersz%1").arg(i));
    return lines.join(QLatin1Char('\n'));
}

// The comment lines' numbers in the order of the document's pages and lines.
QList<int> NumberedLinesInOrder(const QByteArray& aPdf)
{
    static const QRegularExpression numbered(QStringLiteral("^wiersz(\\d+)$"));
    QList<int> numbers;
    for (int page = 1; page <= PageCount(aPdf); ++page)
        for (const TWord& word : Words(aPdf, page)) {
            const QRegularExpressionMatch match = numbered.match(word.text);
            if (match.hasMatch())
                numbers.append(match.captured(1).toInt());
        }
    return numbers;
}

// The plate's height on the page, measured between two of its names far apart.
double PlateSpan(const QByteArray& aPdf)
{
    const QList<TWord> words = Words(aPdf, 1);
    return std::abs(FindWord(words, QStringLiteral("IA1")).yMin - FindWord(words, QStringLiteral("X71")).yMin);
}

// A text that leaves the plate too little room gives the plate the rest of page 1 and continues
// on following pages; a shorter text keeps the layout of one page, the plate shrinking above it.
TEST_F(PdfExportTest, TextTooTallForThePlateContinuesOnFollowingPages)
{
    const double fullPagePlate = PlateSpan(Export(QStringLiteral("T"), NumberedComment(120)));
    const TBlankPage firstPage = BlankPage(false);
    const TBlankPage followingPage = BlankPage(true);
    const struct {
        int lines;
        int pages;
    } cases[] = {{2, 1}, {12, 1}, {22, 1}, {24, 2}, {50, 2}, {120, 4}};
    double previousPlate = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const QByteArray pdf = Export(QStringLiteral("T"), NumberedComment(c.lines));
        ASSERT_EQ(PageCount(pdf), c.pages);
        QList<int> expected(c.lines);
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(NumberedLinesInOrder(pdf), expected) << "every line once, in order";

        const double plate = PlateSpan(pdf);
        if (c.pages == 1) {
            // Today's layout: the plate shrinks as the text grows, never below its least height.
            if (previousPlate > 0) {
                EXPECT_LT(plate, previousPlate);
            }
            EXPECT_LT(plate, fullPagePlate - 1);
            EXPECT_GT(plate, fullPagePlate / 3);
            const QList<TWord> words = Words(pdf, 1);
            const TWord last = FindWord(words, QStringLiteral("wiersz%1").arg(c.lines));
            const double pitch = CommentPitch(words);
            EXPECT_NEAR(last.yMin + 2 * pitch, firstPage.workBottom, pitch / 4) << "an empty line above the bottom";
        } else {
            EXPECT_NEAR(plate, fullPagePlate, 0.01) << "the plate has the page";
        }
        previousPlate = plate;

        const QList<TWord> pageOne = Words(pdf, 1);
        EXPECT_TRUE(WithinWorkArea(pageOne, firstPage));
        EXPECT_FALSE(std::any_of(pageOne.begin(), pageOne.end(), IsPageNumber)) << "page 1 has no number";
        for (int page = 2; page <= c.pages; ++page) {
            SCOPED_TRACE(page);
            const QList<TWord> words = Words(pdf, page);
            EXPECT_TRUE(WithinWorkArea(words, followingPage));
            EXPECT_NEAR(PageWidthOf(pdf, page), PageWidth, 1);
            // The small letterhead's contact line heads the page; the text starts right under it.
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const TWord& w) {
                return followingPage.Letterhead(w);
            }));
            const auto first = std::find_if(words.begin(), words.end(),
                                            [](const TWord& w) { return w.text.startsWith(QLatin1String("wiersz")); });
            ASSERT_NE(first, words.end());
            EXPECT_NEAR(first->yMin, followingPage.workTop, 2);
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const TWord& w) {
                return w.text == QStringLiteral("%1/%2").arg(page).arg(c.pages);
            })) << "the page's number";
        }
    }
}

// Whether every word of aWords shows in the document's text, in order.
::testing::AssertionResult EveryWordInOrder(const QByteArray& aPdf, const QStringList& aWords)
{
    const QString text = Squeezed(Text(aPdf));
    qsizetype from = 0;
    for (const QString& word : aWords) {
        const qsizetype at = text.indexOf(Squeezed(word), from);
        if (at < 0)
            return ::testing::AssertionFailure() << word.toStdString() << " is missing";
        from = at + Squeezed(word).size();
    }
    return ::testing::AssertionSuccess();
}

// Nothing typed is cut: a paragraph longer than a page goes on line by line on the next pages,
// a very long title wraps and leaves the plate its page, a word wider than the column breaks
// inside it; no word lies outside its page and every page after the first is numbered.
TEST_F(PdfExportTest, EveryTypedCharacterReachesThePdf)
{
    const auto numbered = [](const char* aPattern, int aCount) {
        QStringList words;
        for (int i = 1; i <= aCount; ++i)
            words.append(QString::asprintf(aPattern, i));
        return words;
    };
    const QStringList paragraph = numbered("s%04d", 1500);
    const QStringList titleLines = numbered("t%03d", 100);
    const QString longWord = QStringLiteral("Przeciwzwarciowo") + QStringLiteral("abcdefghijklmnopqrstuvwx");
    const struct {
        const char* name;
        QString title;
        QString comment;
        QStringList words;
    } cases[] = {
        {"1 500-word paragraph", QStringLiteral("Pole 1"), paragraph.join(QLatin1Char(' ')), paragraph},
        {"100-line title", titleLines.join(QLatin1Char('\n')), QStringLiteral("koniec"), titleLines + QStringList{QStringLiteral("koniec")}},
        {"40-character word", QString(), QStringLiteral("przed ") + longWord + QStringLiteral(" po"),
         {QStringLiteral("przed"), longWord, QStringLiteral("po")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray pdf = Export(c.title, c.comment);
        EXPECT_TRUE(EveryWordInOrder(pdf, c.words));
        const int pages = PageCount(pdf);
        bool plateShown = false;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QList<TWord> words = Words(pdf, page);
            for (const TWord& word : words) {
                EXPECT_GE(word.xMin, WorkLeft - 0.5) << word.text.toStdString();
                EXPECT_LE(word.xMax, WorkRight + 0.5) << word.text.toStdString();
                EXPECT_GE(word.yMin, 0) << word.text.toStdString();
                EXPECT_LE(word.yMax, 841.89) << word.text.toStdString();
            }
            plateShown = plateShown || std::any_of(words.begin(), words.end(), [](const TWord& w) { return w.text == QLatin1String("IA1"); });
            if (page > 1) {
                EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const TWord& w) {
                    return w.text == QStringLiteral("%1/%2").arg(page).arg(pages);
                }));
            }
        }
        EXPECT_TRUE(plateShown) << "the plate has its place";
    }
}

TEST_F(PdfExportTest, TitleMetadataIsTheTitleOrTheCode)
{
    const auto metadataTitle = [](const QByteArray& aPdf) {
        const QRegularExpressionMatch title =
            QRegularExpression(QStringLiteral("Title: +([^\\n]*)\\n")).match(RunTool(QStringLiteral("pdfinfo"), {}, aPdf));
        return title.hasMatch() ? title.captured(1) : QStringLiteral("<none>");
    };
    EXPECT_EQ(metadataTitle(Export(QStringLiteral("Rozdzielnia <b>R1</b>\npole 7"), QString())), QStringLiteral("Rozdzielnia R1 pole 7"));
    EXPECT_EQ(metadataTitle(Export(QStringLiteral(" \n"), QString())), FModel->Version());
}

TEST_F(PdfExportTest, EditModeIsOffAndTheProjectViewHiddenWhileComposing)
{
    FModel->VersionIsProjectView = true;
    FModel->SetEditMode(true);
    const QByteArray pdf = Export(QStringLiteral("T"), QString());
    EXPECT_FALSE(FModel->EditModeInDescription);
    EXPECT_TRUE(FModel->EditMode());
    EXPECT_EQ(FModel->ProjectViewSwitches, (QList<bool>{false, true}));
    EXPECT_FALSE(Text(pdf).contains(FModel->Version())) << "the project view was printed";
    EXPECT_TRUE(Text(pdf).contains(QStringLiteral("X71")));
    EXPECT_EQ(FPlate->findById(QStringLiteral("g.version.kVOR"))->attribute(QStringLiteral("display")),
              QStringLiteral("inline"));
}

TEST_F(PdfExportTest, PlateIONamesAreTextBesideTheirTerminals)
{
    Compose(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
    const QList<TWord> words = Words(Export(QStringLiteral("T"), QString()));
    for (const char* name : {"I1L1", "U1L1", "3Io", "O301.1", "I301", "IO301.1", "Ia6", "Oa1", "O201", "IEC"})
        FindWord(words, QString::fromUtf8(name));
    // The names of one connector stand in one column, one below the other.
    const TWord first = FindWord(words, QStringLiteral("I301"));
    const TWord last = FindWord(words, QStringLiteral("I306"));
    EXPECT_GT(last.yMin, first.yMin);
    EXPECT_NEAR(last.xMin, first.xMin, 0.5);
}

TEST_F(PdfExportTest, UnwritableTargetGivesFalse)
{
    for (const QString& target : {FDir.filePath(QStringLiteral("missing/drawing.pdf")), FDir.path()}) {
        FModel->SetEditMode(true);
        EXPECT_FALSE(PdfExport::ComposePdf(*FModel, *FPlate, QStringLiteral("T"), QString(), false, target))
            << target.toStdString();
        EXPECT_TRUE(FModel->EditMode());
    }
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(QFileInfo(FDir.path()).isDir());
}

TEST_F(PdfExportTest, DescriptionErrorEndsTheExportBeforeAnythingIsWritten)
{
    // Validation refuses module A with current type 4; a model that holds it through a field
    // written on its own still stops the export before anything is written.
    Compose(QStringLiteral("kVOR400-P-XXXX-XP-B4X-220-220"));
    FModel->SetModuleID(1, QStringLiteral("module.IA.A"));
    FModel->SetEditMode(true);
    try {
        PdfExport::ComposePdf(*FModel, *FPlate, QStringLiteral("T"), QString(), false, FileName());
        ADD_FAILURE() << "no error raised";
    } catch (const EkVORError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych A4"));
    }
    EXPECT_FALSE(QFileInfo::exists(FileName()));
    EXPECT_TRUE(FModel->EditMode());
}

// PDF/A-1b: the identification in the XMP metadata, a file qpdf finds sound, no transparency.
TEST_F(PdfExportTest, PdfA1FlagMakesAPdfA1bFile)
{
    static const QRegularExpression pdfaId(QStringLiteral("pdfaid:part=\"1\"\\s+pdfaid:conformance=\"B\""));
    EXPECT_FALSE(QString::fromLatin1(Export(QStringLiteral("T"), QString(), false)).contains(pdfaId));
    const QByteArray pdf = Export(QStringLiteral("T"), QStringLiteral("Uwagi"), true);
    EXPECT_TRUE(QString::fromLatin1(pdf).contains(pdfaId));
    EXPECT_TRUE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check")}, pdf).contains(QStringLiteral("No syntax")));
    const QString expanded = QString::fromLatin1(
        RunTool(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable")}, pdf,
                {QStringLiteral("-")}).toLatin1());
    EXPECT_FALSE(expanded.contains(QRegularExpression(QStringLiteral("/(ca|CA)\\s+0*\\.\\d*[1-9]|/(ca|CA)\\s+0\\b"))));
    EXPECT_FALSE(expanded.contains(QRegularExpression(QStringLiteral("/SMask\\s+\\d+\\s+0\\s+R"))));
    EXPECT_TRUE(Text(pdf).contains(QStringLiteral("X71")));
}

// The rack family: the text on page 1, the plate alone on a landscape page 2 with its footer.
TEST_F(PdfExportTest, RackFamilyPutsThePlateOnALandscapeSecondPage)
{
    FModel->Family = QStringLiteral("kVOR600");
    FModel->Rack = true;
    const QByteArray pdf = Export(QStringLiteral("Dotyczy: szafa"), QStringLiteral("Uwagi\nkońcowe"));
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {}, pdf).contains(QRegularExpression(QStringLiteral("Pages: +2\\n"))));
    EXPECT_NEAR(PageWidthOf(pdf, 1), PageWidth, 1);
    EXPECT_NEAR(PageWidthOf(pdf, 2), 841.89, 1);

    const QString firstText =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1")}, pdf, {QStringLiteral("-")});
    for (const QString& line : Description())
        EXPECT_TRUE(Squeezed(firstText).contains(Squeezed(line))) << line.toStdString();
    EXPECT_FALSE(firstText.contains(QStringLiteral("X71")));
    EXPECT_FALSE(firstText.contains(QRegularExpression(QStringLiteral("\\d/\\d")))) << "page 1 carries no page number";
    // The title, its empty line and two more: the description begins four lines lower.
    const QList<TWord> first = Words(pdf, 1);
    const double pitch = FindWord(first, QStringLiteral("końcowe")).yMin - FindWord(first, QStringLiteral("Uwagi")).yMin;
    EXPECT_NEAR(FindWord(first, QStringLiteral("Zespół")).yMin - FindWord(first, QStringLiteral("Dotyczy:")).yMin,
                4 * pitch, pitch / 2);

    const QList<TWord> second = Words(pdf, 2);
    const TWord caption = FindWord(second, QStringLiteral("Widok"));
    const TWord pageNo = FindWord(second, QStringLiteral("2/2"));
    EXPECT_GT(pageNo.xMin, caption.xMax);
    for (const char* name : {"PWR", "X71", "COM1"})
        EXPECT_LT(FindWord(second, QString::fromUtf8(name)).yMax, caption.yMin) << name;
    const QString secondText = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2")}, pdf,
                                       {QStringLiteral("-")});
    EXPECT_TRUE(secondText.contains(QStringLiteral("Widok rozmieszczenia wejść i wyjść")));
}

// A real rack as the editor composes it: its description on page 1 with the module list in
// 8 mm tab columns, the plate alone on page 2 and, visible under it, the page's footer.
TEST(PdfExportRack, DescriptionOnPageOneAndThePlateAboveAVisibleFooterOnPageTwo)
{
    TkVOR600Modules model;
    model.SetEditMode(true);
    SvgDocument plate;
    SvgDocument symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    TStrings description;
    model.GetFigDescription(plate, description);
    ASSERT_EQ(description.Count(), 19);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("rack.pdf"));
    ASSERT_TRUE(PdfExport::ComposePdf(model, plate, QStringLiteral("Dotyczy: szafa"), QString(), false, fileName));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_NEAR(PageWidthOf(pdf, 2), 841.89, 1);

    // In layout mode the tab columns of a module line stay on their line.
    const QString firstText = Squeezed(RunTool(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-l"), QStringLiteral("1")}, pdf,
        {QStringLiteral("-")}));
    qsizetype at = 0;
    for (const QString& line : description.Texts()) {
        const qsizetype found = firstText.indexOf(Squeezed(line), at);
        EXPECT_GE(found, at) << line.toStdString();
        at = std::max(at, found);
    }
    const QList<QStringList> fonts = Fonts(pdf);
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                            [](const QStringList& f) { return f.first() == QLatin1String("RobotoCondensed-Bold"); }))
        << "the code in bold";
    const QList<TWord> first = Words(pdf, 1);
    const double codeColumn = WorkLeft + 8 * 72 / 25.4;
    for (const char* code : {"QUV-40", "QIC-40", "QPS-20-Z1", "QTC-40", "QCX-50"})
        EXPECT_NEAR(FindWord(first, QString::fromLatin1(code)).xMin, codeColumn, 0.5) << code;

    // Page 2: the plate's names above the footer, and the footer's words really shown, not
    // covered by the plate's background.
    const QList<TWord> second = Words(pdf, 2);
    const TWord caption = FindWord(second, QStringLiteral("Widok"));
    const TWord pageNo = FindWord(second, QStringLiteral("2/2"));
    for (const char* name : {"AU1", "AJ1", "YW1", "YW2", "QCX-50"})
        EXPECT_LT(FindWord(second, QString::fromLatin1(name)).yMax, caption.yMin) << name;
    const int dpi = 72;
    const QImage page = PageImage(pdf, 2, dpi);
    for (const TWord& word : {caption, pageNo}) {
        int dark = 0;
        for (int y = int(word.yMin); y <= int(word.yMax); ++y)
            for (int x = int(word.xMin); x <= int(word.xMax); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        EXPECT_GT(dark, 3) << word.text.toStdString() << " is not visible";
    }
}

// A rack of three full subracks has more description lines than page 1 holds: they go on over
// a second page, the plate's page comes last and counts three pages.
TEST(PdfExportRack, FullRackTextContinuesOnPageTwoAndThePlatePageCountsThree)
{
    const QStringList cycle{QStringLiteral("module.IO.QBI-40"), QStringLiteral("module.IA.QUV-40"),
                            QStringLiteral("module.IO.QSO-40-A"), QStringLiteral("module.IA.QSX-40"),
                            QStringLiteral("module.IO.QTC-40")};
    TkVOR600Modules model;
    model.SetModules(nullptr, nullptr);
    int slot = 0;
    for (int i = 0; model.GetNextSlot(slot); ++i)
        model.SetModuleID(slot, cycle.at(i % cycle.size()));
    model.SetEditMode(true);
    model.SetStyleVersion(int(TkVOR600Subrack::rack3));
    SvgDocument plate;
    SvgDocument symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);
    TStrings description;
    model.GetFigDescription(plate, description);

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("rack.pdf"));
    const QString comment = QStringLiteral("Uwagi końcowe do szafy");
    ASSERT_TRUE(PdfExport::ComposePdf(model, plate, QStringLiteral("Dotyczy: szafa"), comment, false, fileName));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();

    ASSERT_EQ(PageCount(pdf), 3);
    EXPECT_NEAR(PageWidthOf(pdf, 1), PageWidth, 1);
    EXPECT_NEAR(PageWidthOf(pdf, 2), PageWidth, 1);
    EXPECT_NEAR(PageWidthOf(pdf, 3), 841.89, 1);

    // Every module of the rack has its line, each line once, in order over pages 1 and 2; in
    // layout mode the tab columns of a module line stay on their line.
    const auto pagesText = [&pdf](int aFirst, int aLast) {
        return Squeezed(RunTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(aFirst),
                                 QStringLiteral("-l"), QString::number(aLast)},
                                pdf, {QStringLiteral("-")}));
    };
    const QString text = pagesText(1, 2);
    const QString secondPage = pagesText(2, 2);
    int occupied = 0;
    slot = 0;
    while (model.GetNextSlot(slot))
        occupied += !model.ModuleID(slot).isEmpty();
    EXPECT_EQ(occupied, 63);
    static const QRegularExpression moduleLine(QStringLiteral("^\\s*\\d+\\.<tab>"));
    int moduleLines = 0;
    qsizetype at = 0;
    for (const QString& line : description.Texts() + QStringList{comment}) {
        const QString squeezed = Squeezed(line);
        if (squeezed.isEmpty())
            continue;
        const qsizetype found = text.indexOf(squeezed, at);
        EXPECT_GE(found, at) << line.toStdString();
        at = std::max(at, found);
        if (moduleLine.match(line).hasMatch()) {
            ++moduleLines;
            EXPECT_EQ(text.count(squeezed), 1) << line.toStdString();
        }
    }
    EXPECT_EQ(moduleLines, occupied);
    EXPECT_TRUE(secondPage.contains(Squeezed(comment))) << "the text goes on on page 2";

    // Nothing over page 1's footer; page 2 under the small letterhead; only page 2 numbered.
    const TBlankPage firstPage = BlankPage(false);
    const TBlankPage followingPage = BlankPage(true);
    EXPECT_TRUE(WithinWorkArea(Words(pdf, 1), firstPage));
    EXPECT_TRUE(WithinWorkArea(Words(pdf, 2), followingPage));
    for (int page : {1, 2}) {
        const QString pageText = RunTool(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page)}, pdf, {QStringLiteral("-")});
        EXPECT_EQ(pageText.contains(QRegularExpression(QStringLiteral("\\b\\d/\\d\\b"))), page == 2) << page;
    }
    EXPECT_NO_FATAL_FAILURE(FindWord(Words(pdf, 2), QStringLiteral("2/3")));

    // The plate alone on the last page, above its footer "3/3".
    const QList<TWord> last = Words(pdf, 3);
    const TWord caption = FindWord(last, QStringLiteral("Widok"));
    EXPECT_GT(FindWord(last, QStringLiteral("3/3")).xMin, caption.xMax);
    for (const QString& name : {QStringLiteral("AD1"), QStringLiteral("AU1"), model.ModuleName(301)})
        EXPECT_LT(FindWord(last, name).yMax, caption.yMin) << name.toStdString();
}

} // namespace

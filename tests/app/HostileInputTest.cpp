// Inputs built to hurt: huge, endless, absurd or aimed at the tool's own files. Each run is a
// process of its own under time and memory limits; each must end with the right answer.
#include "CliTestSupport.h"
#include "PathologicalSvg.h"

#include "document/OXmlToolsDoc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using CliProcess::ReadFile;
using CliProcess::WriteFile;

// Passed to save, values and hint, and embedded in hand-made documents. The validate cases below
// list it as valid, and its 31 characters are why the values cases name positions 1 to 31.
const QString Code = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
// The smallest drawing used as input. Tests compare its bytes afterwards to show that no command
// rewrote the file.
const QByteArray SmallSvg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><rect width='40' height='30'/></svg>";

// Builds one self-closing element with aCount attributes named a0, a1, … whose values are their
// indexes, so ManyAttributes("rect", 2) gives <rect a0="0" a1="1"/>. Every name differs, which
// keeps the element well-formed XML. At 100000 attributes the element is about 1.5 MB.
QByteArray ManyAttributes(const char* aElement, int aCount)
{
    QByteArray element = QByteArray("<") + aElement;
    for (int i = 0; i < aCount; ++i)
        element += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
    return element + "/>";
}

// Wraps a single rect in aDepth g elements inside one svg root. Nested(2) gives svg, g, g, rect
// and the matching closes, so the rect sits aDepth + 1 elements below the start of the document.
QByteArray Nested(int aDepth)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + QByteArray("<g>").repeated(aDepth)
         + "<rect width='5' height='5'/>" + QByteArray("</g>").repeated(aDepth) + "</svg>";
}

// Strokes of 300 segments each reaching 20 times the drawing's width to either side.
QByteArray ZigZags()
{
    // x alternates between -20000 and 21000 while y climbs by 3 from 10 to 907. Each of the 299
    // segments per polyline therefore crosses the whole width, about 41000 units each. The dashed
    // one has a 10-unit pattern, which gives about 4100 dashes a segment and roughly 1.2 million
    // in all.
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'>";
    for (const char* style : {"stroke='black' stroke-width='0.6'", "stroke='blue' stroke-width='0.4' stroke-dasharray='7 3'"}) {
        svg += QByteArray("<polyline fill='none' ") + style + " points='";
        for (int i = 0; i < 300; ++i)
            svg += QByteArray::number(i % 2 ? 21000 : -20000) + ',' + QByteArray::number(10 + i * 3) + ' ';
        svg += "'/>";
    }
    return svg + "</svg>";
}

// Every test gets a new fixture and so a new temporary folder, which QTemporaryDir removes with
// all its contents when the fixture is destroyed.
class HostileInputTest : public ::testing::Test {
protected:
    // Only builds a path in the temporary folder. The file is created by whatever writes to it.
    QString File(const char* aName) const { return FFolder.filePath(QLatin1String(aName)); }
    // A sparse file one byte over the input limit: nothing of it needs the disk.
    QString Oversized(const char* aName) const
    {
        QFile file(File(aName));
        // EXPECT rather than ASSERT: gtest's fatal assertions can only be used in functions
        // returning void, and this one returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg");
        // 64 × 1024 × 1024 + 1 = 67108865 bytes. Resizing past the end leaves a hole after the
        // four written bytes, so stat reports the full size while almost nothing is stored.
        EXPECT_TRUE(file.resize(64 * 1024 * 1024 + 1));
        return file.fileName();
    }
    QString Fifo(const char* aName) const
    {
        // Mode 0600 gives read and write to the owner only. Opening a FIFO for reading waits until
        // a writer opens it, and none ever does here, so a command that opened it would hang until
        // the run's limit.
        EXPECT_EQ(mkfifo(QFile::encodeName(File(aName)).constData(), 0600), 0);
        return File(aName);
    }

    // Holds every input and output the tests make. File and the helpers below resolve names
    // against it.
    QTemporaryDir FFolder;
};

// /dev/zero never ends, the FIFO never delivers, the folder is not a file and the sparse file is
// one byte too big. Both describe and render must refuse all four.
TEST_F(HostileInputTest, InputsThatAreNoRegularFileOrTooLargeAreRefused)
{
    WriteFile(File("input.svg"), SmallSvg);
    const struct {
        QStringList args;
        const char* message; // in the error output
    } cases[] = {
        {{QStringLiteral("describe"), QStringLiteral("--doc"), QStringLiteral("/dev/zero")}, "to nie jest zwykły plik"},
        {{QStringLiteral("describe"), QStringLiteral("--doc"), Fifo("pipe.xml")}, "to nie jest zwykły plik"},
        {{QStringLiteral("describe"), QStringLiteral("--doc"), FFolder.path()}, "to nie jest zwykły plik"},
        {{QStringLiteral("describe"), QStringLiteral("--doc"), Oversized("huge.xml")}, "plik jest za duży (ponad 64 MB)"},
        {{QStringLiteral("render"), Oversized("huge.svg"), QStringLiteral("-o"), File("out.png")}, "plik jest za duży (ponad 64 MB)"},
        {{QStringLiteral("render"), Fifo("pipe.svg"), QStringLiteral("-o"), File("out.png")}, "to nie jest zwykły plik"},
        {{QStringLiteral("render"), QStringLiteral("/dev/zero"), QStringLiteral("-o"), File("out.png")}, "to nie jest zwykły plik"},
    };
    // Every refusal must exit with 2 and give its reason on standard error. The command line is
    // printed on failure to tell the cases apart.
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args, 20);
        EXPECT_EQ(r.exit, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // None of the render cases may leave an output behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(File("out.png")));
}

TEST_F(HostileInputTest, NoCommandWritesOverItsInputOrWritesPngUnderAnotherName)
{
    WriteFile(File("a.svg"), SmallSvg);
    // symlink.png points at a.svg, so rendering to it would write into the input through the link.
    ASSERT_TRUE(QFile::link(File("a.svg"), File("symlink.png")));
    // A hard link is the same file under a second name. The paths differ, so comparing names alone
    // would not show that it is the input, yet the case expects the same refusal.
    ASSERT_EQ(link(QFile::encodeName(File("a.svg")).constData(), QFile::encodeName(File("hardlink.png")).constData()), 0);
    // The document must exist before it can be linked and read, so save is required to succeed
    // here.
    ASSERT_EQ(CliProcess::Run({QStringLiteral("save"), Code, QStringLiteral("-o"), File("d.xml")}).exit, 0);
    // d.svg becomes a second name of d.xml, which gives export an output name with the right
    // extension that is still its own input.
    ASSERT_EQ(link(QFile::encodeName(File("d.xml")).constData(), QFile::encodeName(File("d.svg")).constData()), 0);
    // Kept so the end of the test can show that no case changed the document.
    const QByteArray document = ReadFile(File("d.xml"));
    // The case that renders a.svg onto itself expects the .png message, because a.svg already
    // breaks that rule before any comparison with the input matters.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("a.svg")}, "render: nazwa pliku wyjściowego musi kończyć się na .png"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("a.pdf")}, "render: nazwa pliku wyjściowego musi kończyć się na .png"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("d.xml")}, "render: nazwa pliku wyjściowego musi kończyć się na .png"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("symlink.png")}, "jest plikiem wejściowym"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("hardlink.png")}, "jest plikiem wejściowym"},
        {{QStringLiteral("export"), QStringLiteral("--doc"), File("d.svg"), QStringLiteral("-o"), File("d.svg")}, "jest plikiem wejściowym"},
        {{QStringLiteral("export"), QStringLiteral("--doc"), File("d.xml"), QStringLiteral("-o"), File("d.svg")}, "jest plikiem wejściowym"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args);
        EXPECT_EQ(r.exit, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // Both inputs must still be, byte for byte, what they were before any case ran.
    EXPECT_EQ(ReadFile(File("a.svg")), SmallSvg);
    EXPECT_EQ(ReadFile(File("d.xml")), document);
    EXPECT_FALSE(QFile::exists(File("a.pdf")));
}

TEST_F(HostileInputTest, HugeOrDeepInputsEndInTimeWithTheRightAnswer)
{
    // About 1.5 MB of attributes on a single rect. Rendering it at --size 100 must still succeed
    // without any error output.
    WriteFile(File("attributes.svg"), "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + ManyAttributes("rect", 100000) + "</svg>");
    // The same flood of attributes on a document's Title, next to a valid version code.
    WriteFile(File("attributes.xml"), "<Kolvex><Profile><Version>" + Code.toUtf8() + "</Version>" + ManyAttributes("Title", 100000)
                                          + "</Profile></Kolvex>");
    // 300 levels of groups, past the 200-level limit that the expected message names.
    WriteFile(File("deep.svg"), Nested(300));
    WriteFile(File("zigzag.svg"), ZigZags());
    // Width and height are both positive, yet the case expects a refusal that names the 100000 by
    // 1 viewBox.
    WriteFile(File("flat.svg"), "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100000 1'><rect width='5' height='5'/></svg>");
    const struct {
        QStringList args;
        int exit;
        const char* message; // in the error output; empty: none expected
    } cases[] = {
        {{QStringLiteral("render"), File("attributes.svg"), QStringLiteral("-o"), File("a.png"), QStringLiteral("--size"), QStringLiteral("100")}, 0, ""},
        {{QStringLiteral("describe"), QStringLiteral("--doc"), File("attributes.xml")}, 0, ""},
        {{QStringLiteral("render"), File("zigzag.svg"), QStringLiteral("-o"), File("z.png"), QStringLiteral("--size"), QStringLiteral("3000")}, 0, ""},
        {{QStringLiteral("render"), File("deep.svg"), QStringLiteral("-o"), File("deep.png")}, 2, "elementy zagnieżdżone głębiej niż 200 poziomów"},
        {{QStringLiteral("render"), File("flat.svg"), QStringLiteral("-o"), File("flat.png")}, 2, "rysunek nie ma powierzchni (viewBox 100000 × 1)"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args, 20);
        EXPECT_EQ(r.exit, c.exit) << c.args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        // An empty message has '\0' as its first character, so those cases require standard error
        // to be empty and any warning fails a successful run.
        if (*c.message) {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    // The refused deep drawing must not leave a picture behind.
    EXPECT_FALSE(QFile::exists(File("deep.png")));
}

TEST_F(HostileInputTest, AbsurdNumbersAndCodesGetAnswersNotOverflow)
{
    // values and hint positions refer to characters of the code. Code has 31 characters, hence the
    // range 1 to 31, and 0, -5 and 99999999 must each be reported as written. The frobnicate case
    // expects its escape and bell characters to appear spelled out as the text \x1b and \x07.
    const struct {
        QStringList args;
        int exit;
        const char* out;     // the whole standard output
        const char* message; // in the error output; empty: none expected
    } cases[] = {
        {{QStringLiteral("validate"), QStringLiteral("hello")}, 1, "Nieznany typ kVOR (hello)\nniepoprawny hello\n", ""},
        {{QStringLiteral("validate"), QStringLiteral("kVOR900-A")}, 1, "Nieznany typ kVOR (kVOR900)\nniepoprawny kVOR900\n", ""},
        {{QStringLiteral("reconstruct"), QStringLiteral("hello")}, 1, "hello\n", ""},
        {{QStringLiteral("values"), Code, QStringLiteral("value.Upn.99999999")}, 2, "", "pozycja value.Upn.99999999 leży poza kodem (od 1 do 31)"},
        {{QStringLiteral("values"), Code, QStringLiteral("value.Upn.0")}, 2, "", "leży poza kodem"},
        {{QStringLiteral("hint"), Code, QStringLiteral("value.Upn.-5")}, 2, "", "leży poza kodem"},
        {{QStringLiteral("validate"), QStringLiteral("kVOR400-\x1b[31mred\x07")}, 1, nullptr, ""},
        {{QStringLiteral("frobnicate\x1b]0;title\x07")}, 2, "", "nieznane polecenie 'frobnicate\\x1b]0;title\\x07'"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args.join(QLatin1Char(' ')).toStdString();
        // A null out skips the comparison. Only the case with escape sequences uses it, and its
        // output is checked only by the loop below.
        if (c.out) {
            EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(QLatin1Char(' ')).toStdString();
        }
        // Here an empty message checks nothing about standard error, unlike the tests above, which
        // require it to be empty.
        if (*c.message) {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        }
        // No control character but line breaks reaches the terminal.
        for (const QChar ch : r.out + r.err)
            EXPECT_TRUE(ch.unicode() >= 0x20 || ch == QLatin1Char('\n')) << "raw control character " << int(ch.unicode());
    }
}

TEST_F(HostileInputTest, OutOfRangeNumbersInADocumentGiveDefaultsWithAMessage)
{
    // A code of another family, listed as valid in ACodeHasExactlyItsFamilysLength. Its saved
    // document carries addr attributes.
    const QString rackCode = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");
    ASSERT_EQ(CliProcess::Run({QStringLiteral("save"), rackCode, QStringLiteral("-o"), File("rack.xml")}).exit, 0);
    QByteArray rack = ReadFile(File("rack.xml"));
    ASSERT_TRUE(rack.contains("addr=\""));
    // QByteArray::replace changes every occurrence, so each addr value now begins with 2147483647,
    // the largest 32-bit int, and whatever digits follow, the value is far beyond 15. For example,
    // an addr of "3" becomes "21474836473".
    rack.replace(QByteArray("addr=\""), QByteArray("addr=\"2147483647"));
    WriteFile(File("rack.xml"), rack);
    // startI is the largest 32-bit int and startO is below zero, both outside the 0–9999 range the
    // messages name.
    WriteFile(File("numbers.xml"), "<Kolvex><Profile><Version startI=\"2147483647\" startO=\"-3\">" + Code.toUtf8()
                                       + "</Version></Profile></Kolvex>");
    const struct {
        const char* document;
        const char* message;
        const char* absent; // in the exported drawing
    } cases[] = {
        {"numbers.xml", "Numery początkowe \"2147483647\" spoza zakresu 0–9999 zastąpiono domyślnymi.", "2147483"},
        {"numbers.xml", "Numery początkowe \"-3\" spoza zakresu 0–9999 zastąpiono domyślnymi.", nullptr},
        {"rack.xml", "spoza zakresu 0–15 zastąpiono wolnym adresem.", "1111111111111111"},
    };
    // numbers.xml appears twice, once for each of its messages, so it is exported twice into the
    // same out.svg.
    for (const auto& c : cases) {
        const QString svg = File("out.svg");
        const CliProcess::Result r = CliProcess::Run({QStringLiteral("export"), QStringLiteral("--doc"), File(c.document), QStringLiteral("-o"), svg});
        EXPECT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        if (c.absent) {
            // For numbers.xml the checked text is the first seven digits of the rejected number,
            // so the drawing may show neither the whole number nor a truncated form of it.
            EXPECT_FALSE(ReadFile(svg).contains(c.absent)) << c.document << " shows " << c.absent;
        }
    }
}

TEST_F(HostileInputTest, NulReferencesInADocumentAreDroppedNotCuttingTheText)
{
    // Character 0 may not appear in XML, not even as a reference. The cases cover decimal, hex,
    // zero padding and a capital X. &#48; and &#x30; both name the digit 0 and stay, giving a0b0.
    // &amp;#0; is escaped text and must come through as the four characters &#0;.
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"a&#0;b", "ab"}, {"a&#x0;b&#x00;c", "abc"}, {"&#0000;x&#X0;", "x"}, {"a&#48;b&#x30;", "a0b0"}, {"&amp;#0;", "&#0;"},
    };
    for (const auto& c : cases) {
        // QString::arg inserts the title raw, so its references reach the parser unescaped.
        const QString xml = QStringLiteral("<Kolvex><Profile><Title>%1</Title></Profile></Kolvex>").arg(QString::fromUtf8(c.title));
        WriteFile(File("title.xml"), xml.toUtf8());
        // Loads the document inside this process rather than through the command line, then reads
        // the Title value from the Profile node.
        const IToolsDocumentPtr document = LoadProfileDocument(File("title.xml"));
        EXPECT_EQ(document->GetChildValue(document->FindNode(nullptr, QStringLiteral("Profile")), QStringLiteral("Title")),
                  QString::fromUtf8(c.expected))
            << c.title;
    }
}

// The list file given to batch must pass the same type and size checks as any other input.
TEST_F(HostileInputTest, ABatchListIsReadWithTheBoundsOfEveryInput)
{
    const struct {
        QString list;
        const char* message;
    } cases[] = {
        {QStringLiteral("/dev/zero"), "to nie jest zwykły plik"},
        {Fifo("list.fifo"), "to nie jest zwykły plik"},
        {FFolder.path(), "to nie jest zwykły plik"},
        {Oversized("list.txt"), "plik jest za duży (ponad 64 MB)"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run({QStringLiteral("batch"), c.list, QStringLiteral("-o"), File("out")}, 20);
        EXPECT_EQ(r.exit, 2) << c.list.toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // A refused list must not create the output folder.
    EXPECT_FALSE(QFile::exists(File("out")));
}

// A drawing document of aCode whose profile holds aExtra (raw XML) and a version element with aAttributes.
QByteArray Document(const QString& aCode, const QByteArray& aAttributes = {}, const QByteArray& aExtra = {})
{
    // aAttributes is spliced in raw after "Version ". When it is empty the tag reads "<Version >",
    // which is still well-formed. aExtra follows the version element inside Profile.
    return "<Kolvex><Profile><Version " + aAttributes + ">" + aCode.toUtf8() + "</Version>" + aExtra + "</Profile></Kolvex>";
}

TEST_F(HostileInputTest, EndlessWordsAndDeepTranslucentGroupsEndInTimeWithAPictureOrAMessage)
{
    // One million characters with no space, so the title offers no place to break a line between
    // words.
    const QByteArray word(1000000, 'W');
    WriteFile(File("title.xml"), Document(Code, {}, "<Title>" + word + "</Title><Comment>" + QByteArray(30000, 'c') + "</Comment>"));
    // Builds 199 groups of opacity 0.99 around one black square that fills the view. When aSibling
    // is given, it is placed in every group before the next one, so each level holds a child of
    // its own besides the deeper group.
    const auto nested = [](const QByteArray& aSibling) {
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + QByteArray("<g opacity='0.99'>" + aSibling).repeated(199)
             + "<rect width='10' height='10' fill='black'/>" + QByteArray("</g>").repeated(199) + "</svg>";
    };
    WriteFile(File("opacity.svg"), nested({}));
    WriteFile(File("siblings.svg"), nested("<rect width='10' height='1' fill='red'/>"));
    const struct {
        QStringList args;
        int exit;
        const char* message; // in the error output; empty: none expected
    } cases[] = {
        {{QStringLiteral("export"), QStringLiteral("--doc"), File("title.xml"), QStringLiteral("-o"), File("title.pdf")}, 0, ""},
        {{QStringLiteral("render"), File("opacity.svg"), QStringLiteral("-o"), File("opacity.png")}, 0, ""},
        {{QStringLiteral("render"), File("siblings.svg"), QStringLiteral("-o"), File("siblings.png")}, 2, "zbyt wielu obrazów pośrednich"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args, 60);
        EXPECT_EQ(r.exit, c.exit) << c.args.join(QLatin1Char(' ')).toStdString() << ": " << r.err.toStdString();
        if (*c.message)
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        else
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    // The nested translucent groups still show their square (not an empty picture), with the
    // opacity of all of them: 0.99 to the 199th is 0.135 of full cover.
    const QImage picture(File("opacity.png"));
    ASSERT_FALSE(picture.isNull());
    // The square covers the whole view, so the centre pixel lies inside it. 0.99 to the 199th is
    // about e to the -2.0, or 0.1353; times 255 that is about 34.5, and the bounds 31 to 37 leave
    // a margin of three on either side.
    const int alpha = qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2));
    EXPECT_GE(alpha, 31);
    EXPECT_LE(alpha, 37);
    // The drawing with siblings is refused and must leave no picture.
    EXPECT_FALSE(QFile::exists(File("siblings.png")));
}

// A word made of many marked-up pieces costs about what the same word without mark-up costs:
// what stays on a line with each piece is measured once for the whole word, not once more from
// every piece to the word's end.
TEST_F(HostileInputTest, AWordOfManyMarkedUpPiecesCostsAboutWhatThePlainWordCosts)
{
    // The plain title is 20000 W. The marked title is 20000 copies of W&lt;i&gt;&lt;/i&gt;, 400000
    // bytes, each copy decoding to W<i></i>: the same visible letters with an empty pair of tags
    // after every one.
    const int pieces = 20000;
    WriteFile(File("plain.xml"), Document(Code, {}, "<Title>" + QByteArray(pieces, 'W') + "</Title>"));
    WriteFile(File("marked.xml"), Document(Code, {}, "<Title>" + QByteArray("W&lt;i&gt;&lt;/i&gt;").repeated(pieces) + "</Title>"));
    // Both runs write to the same out.pdf; only their exit codes and processor times are compared.
    const auto exportPdf = [&](const char* aDocument) {
        return CliProcess::Run({QStringLiteral("export"), QStringLiteral("--doc"), File(aDocument), QStringLiteral("-o"), File("out.pdf")}, 60);
    };
    const CliProcess::Result plain = exportPdf("plain.xml");
    const CliProcess::Result marked = exportPdf("marked.xml");
    ASSERT_EQ(plain.exit, 0) << plain.err.toStdString();
    ASSERT_EQ(marked.exit, 0) << marked.err.toStdString();
    // The allowed margin is ten times plus one second, so a plain run of 0.5 s lets the marked run
    // take up to 6 s.
    EXPECT_LE(marked.cpuSeconds, 10.0 * plain.cpuSeconds + 1.0) << "marked up " << marked.cpuSeconds << " s, plain " << plain.cpuSeconds << " s";
}

// Each family of drawings that cost a renderer far more than their size suggests, at a small
// size: we take at most a few times the processor time librsvg takes for the same file, measured
// in the same run (the machine may be busy, and starting either program costs a moment).
TEST_F(HostileInputTest, PathologicalDrawingsCostASmallMultipleOfLibrsvg)
{
    // The comparison needs rsvg-convert; without it the test is skipped rather than failed.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not on PATH; scripts/install-deps.sh installs it";
    for (const pathological::Family& family : pathological::Families()) {
        // Each family builds its drawing at its own testSize into the same file, which is
        // overwritten for each family.
        WriteFile(File("drawing.svg"), family.drawing(family.testSize));
        // librsvg renders at 1600 pixels wide, the same size ours is given with --size 1600.
        const CliProcess::Result theirs =
            CliProcess::RunProgram(rsvg, {QStringLiteral("-w"), QStringLiteral("1600"), QStringLiteral("-o"), File("rsvg.png"), File("drawing.svg")}, 60);
        ASSERT_EQ(theirs.exit, 0) << family.name << ": " << theirs.err.toStdString();
        const CliProcess::Result ours = CliProcess::Run(
            {QStringLiteral("render"), File("drawing.svg"), QStringLiteral("-o"), File("ours.png"), QStringLiteral("--size"), QStringLiteral("1600")}, 60);
        EXPECT_EQ(ours.exit, 0) << family.name << ": " << ours.err.toStdString();
        // The limit is four times their time plus half a second: if rsvg-convert takes 0.2 s, ours
        // may take up to 1.3 s.
        EXPECT_LE(ours.cpuSeconds, 4.0 * theirs.cpuSeconds + 0.5)
            << family.name << " " << family.testSize << ": ours " << ours.cpuSeconds << " s, rsvg-convert " << theirs.cpuSeconds << " s";
        // Besides the time limit, the picture must be 1600 by 1600 for every family.
        EXPECT_EQ(QImage(File("ours.png")).size(), QSize(1600, 1600)) << family.name;
    }
}

// Paths of 15 MB (a million points), painted under the 2 GB memory limit: one a random walk of
// short steps inside the view, one of random points far around it (cut to what is visible), and
// one beyond the points a path may have. A picture or a message, never a crash.
TEST_F(HostileInputTest, FifteenMegabytePathsEndWithAPictureOrAMessage)
{
    const auto path = [](const QByteArray& aData) {
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'><path fill='none' stroke='black' stroke-width='0.5' d='"
             + aData + "'/></svg>";
    };
    // A fixed seed makes every run build the same three paths, so a failure can be repeated.
    QRandomGenerator random(17);
    QByteArray walk = "M500,500";
    QByteArray far = "M0,0";
    // Relative steps of up to 8 units in each direction, with two decimals, take about 12 bytes
    // each, giving some 1.2 million steps before the path passes 15 MB.
    while (walk.size() < 15'000'000)
        walk += " l" + QByteArray::number(random.bounded(16.0) - 8.0, 'f', 2) + ',' + QByteArray::number(random.bounded(16.0) - 8.0, 'f', 2);
    // Absolute points run from -1000000 to 999999 on each axis, up to a thousand view widths away
    // from the 1000-unit view.
    while (far.size() < 15'000'000)
        far += " L" + QByteArray::number(random.bounded(2000000) - 1000000) + ',' + QByteArray::number(random.bounded(2000000) - 1000000);
    WriteFile(File("walk.svg"), path(walk));
    WriteFile(File("far.svg"), path(far));
    // 1,100,000 copies of two segments going out and back give 2,200,000 segments after the
    // moveto. That makes 2,200,001 points, as the message says, over the limit of 2,000,000, with
    // about 12 MB of d data.
    WriteFile(File("dense.svg"), path("M0,0" + QByteArray(" l1,0 l-1,0").repeated(1'100'000)));
    const struct {
        const char* name;
        int exit;
        const char* message; // in the error output; empty: none expected
    } cases[] = {
        {"walk.svg", 0, ""},
        {"far.svg", 0, ""},
        {"dense.svg", 2, "ścieżka ma 2200001 punktów, więcej niż 2000000, które można narysować"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(
            {QStringLiteral("render"), File(c.name), QStringLiteral("-o"), File("out.png"), QStringLiteral("--size"), QStringLiteral("1600")}, 60);
        EXPECT_EQ(r.exit, c.exit) << c.name << ": " << r.err.toStdString();
        if (*c.message)
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        else
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        // A picture must exist exactly when the run succeeds. Removing it lets the next case start
        // without one.
        EXPECT_EQ(QFile::exists(File("out.png")), c.exit == 0) << c.name;
        QFile::remove(File("out.png"));
    }
}

// A drawing beyond the time allowed ends with a message in that time, not minutes later.
TEST_F(HostileInputTest, ARenderPastItsTimeLimitEndsWithAMessage)
{
    // A single stroke from PathologicalSvg; the test relies on it taking more than one second at
    // --size 12000.
    WriteFile(File("scribble.svg"), pathological::SelfCrossingStroke(4000));
    // Wall time is measured here besides the processor time the run reports, because a run that
    // waited instead of working would not show in cpuSeconds.
    QElapsedTimer clock;
    clock.start();
    const CliProcess::Result r = CliProcess::Run({QStringLiteral("render"), File("scribble.svg"), QStringLiteral("-o"), File("out.png"),
                                                  QStringLiteral("--size"), QStringLiteral("12000"), QStringLiteral("--time-limit"), QStringLiteral("1")},
                                                 60);
    EXPECT_EQ(r.exit, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("rysunek jest zbyt złożony, by narysować go w 1 s"))) << r.err.toStdString();
    // Both bounds leave ample room over the 1 s limit for start-up, shutdown and a busy machine,
    // yet still catch a run that kept going for minutes.
    EXPECT_LT(r.cpuSeconds, 20.0);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(QFile::exists(File("out.png")));
}

TEST_F(HostileInputTest, DrawingsThatCannotBeDrawnAsAskedAreErrors)
{
    // Left open so that each case adds its own viewBox and the closing '>'. The xlink namespace
    // lets use refer to elements by xlink:href.
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' ";
    // The first drawing is a group that uses itself, forming a cycle. The others give a viewBox of
    // zero width, of negative width, or with no numbers at all.
    const struct {
        const char* name;
        QByteArray svg;
        const char* message;
    } cases[] = {
        {"self.svg", head + "viewBox='0 0 10 10'><g id='a'><rect width='5' height='5'/><use xlink:href='#a'/></g></svg>", "w którym sam się znajduje"},
        {"zero.svg", head + "viewBox='0 0 0 10'><rect width='5' height='5'/></svg>", "viewBox \"0 0 0 10\" nie wyznacza obszaru"},
        {"negative.svg", head + "viewBox='0 0 -5 5'><rect width='5' height='5'/></svg>", "viewBox \"0 0 -5 5\" nie wyznacza obszaru"},
        {"words.svg", head + "viewBox='zero'><rect width='5' height='5'/></svg>", "viewBox \"zero\" nie wyznacza obszaru"},
    };
    for (const auto& c : cases) {
        WriteFile(File(c.name), c.svg);
        const CliProcess::Result r = CliProcess::Run({QStringLiteral("render"), File(c.name), QStringLiteral("-o"), File("out.png")});
        EXPECT_EQ(r.exit, 2) << c.name;
        // Besides the reason, every message must name the file by the full path that File builds.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)) && r.err.contains(File(c.name))) << c.name << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(File("out.png")));
}

TEST_F(HostileInputTest, MessagesSayWhereAndWhyAndCutLongInputs)
{
    WriteFile(File("broken.xml"), "<Kolvex>\n  <Profile>\n    <Version>x</Verson>\n  </Profile>\n</Kolvex>\n");
    // The file is cut off inside the title text with no final newline. The four spaces and <Title>
    // take columns 1 to 11, so column 14 is the last c.
    WriteFile(File("cut.xml"), "<Kolvex>\n  <Profile>\n    <Title>abc");
    // A code of over ten million characters. The message must shorten it and still stay under 2000
    // characters.
    WriteFile(File("long.xml"), Document(QStringLiteral("kVOR400-") + QString(10 * 1024 * 1024, QLatin1Char('K'))));
    const struct {
        const char* document;
        const char* message;
        bool named; // the message names the document
    } cases[] = {
        {"broken.xml", "Wiersz 3, kolumna 17: znacznik zamykający nie pasuje do otwierającego.", true},
        {"cut.xml", "Wiersz 3, kolumna 14: plik urywa się przed końcem elementu.", true},
        {"long.xml", "pominięte znaki", false},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run({QStringLiteral("describe"), QStringLiteral("--doc"), File(c.document)});
        EXPECT_EQ(r.exit, 2) << c.document;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        // Cases with named set to false skip this check.
        EXPECT_TRUE(!c.named || r.err.contains(File(c.document))) << r.err.toStdString();
        EXPECT_LT(r.err.size(), 2000) << c.document;
    }
}

TEST_F(HostileInputTest, ACodeHasExactlyItsFamilysLength)
{
    // Each valid code is exactly as long as its family allows. Any character after it, even a
    // single slash or "/..", makes it invalid, and the reason is reported on standard output.
    const struct {
        const char* code;
        bool valid;
    } cases[] = {
        {"kVOR400-P-XXXX-XP-XXX-220-220", true},
        {"kVOR400-P-XXXX-XP-XXX-220-220/..", false},
        {"kVOR400-P-XXXX-XP-XXX-220-220X", false},
        {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX", true},
        {"kVOR400-P-XXXX-XP-XXXXX-22-XXXX/", false},
        {"kVOR300-C51-220", true},
        {"kVOR300-C51-220/", false},
        {"kVOR200-A5X-A-2", true},
        {"kVOR200-A5X-A-2/", false},
        {"kVOR600-W-002-02-15XXXXXXXXX-X-22", true},
        {"kVOR600-W-002-02-15XXXXXXXXX-X-22/", false},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run({QStringLiteral("validate"), QString::fromLatin1(c.code)});
        // validate reports an invalid code with exit 1, kept apart from the exit 2 that the other
        // tests use for refused inputs and arguments.
        EXPECT_EQ(r.exit, c.valid ? 0 : 1) << c.code << ": " << r.out.toStdString();
        if (!c.valid)
            EXPECT_TRUE(r.out.contains(QStringLiteral("zbyt długi"))) << c.code << ": " << r.out.toStdString();
    }
}

TEST_F(HostileInputTest, EveryCommandThatReadsADocumentReportsEveryNumberItResets)
{
    // Three attributes out of range in one document; each reset must produce its own message.
    WriteFile(File("styles.xml"), Document(Code, "styleVer=\"9\" styleIO=\"7\" startI=\"-3\""));
    // The list for batch names the same document, one path per line.
    WriteFile(File("list.txt"), File("styles.xml").toUtf8() + '\n');
    const QStringList messages = {QStringLiteral("Styl wersji 9 (styleVer) spoza zakresu zastąpiono stylem 0."),
                                  QStringLiteral("Styl numeracji wejść i wyjść 7 (styleIO) spoza zakresu zastąpiono stylem 0."),
                                  QStringLiteral("Numery początkowe \"-3\" spoza zakresu 0–9999 zastąpiono domyślnymi.")};
    const QStringList commands[] = {
        {QStringLiteral("export"), QStringLiteral("--doc"), File("styles.xml"), QStringLiteral("-o"), File("out.svg")},
        {QStringLiteral("describe"), QStringLiteral("--doc"), File("styles.xml")},
        {QStringLiteral("edit"), QStringLiteral("--doc"), File("styles.xml")},
        {QStringLiteral("batch"), File("list.txt"), QStringLiteral("-o"), File("out"), QStringLiteral("--format"), QStringLiteral("svg")},
    };
    for (const QStringList& command : commands) {
        const CliProcess::Result r = CliProcess::Run(command, 60);
        // A reset number is a warning, not a failure: every command still exits with 0, and all
        // three messages must appear for each of the four commands.
        EXPECT_EQ(r.exit, 0) << command.first().toStdString() << ": " << r.err.toStdString();
        for (const QString& message : messages)
            EXPECT_TRUE(r.err.contains(message)) << command.first().toStdString() << " does not say: " << message.toStdString() << "\n"
                                                 << r.err.toStdString();
    }
}

} // namespace

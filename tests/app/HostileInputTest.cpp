// Inputs built to hurt: huge, endless, absurd or aimed at the tool's own files. Each run is a
// process of its own under time and memory limits; each must end with the right answer.
#include "CliTestSupport.h"

#include "document/OXmlToolsDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using CliProcess::ReadFile;
using CliProcess::WriteFile;

const QString Code = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
const QByteArray SmallSvg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><rect width='40' height='30'/></svg>";

QByteArray ManyAttributes(const char* aElement, int aCount)
{
    QByteArray element = QByteArray("<") + aElement;
    for (int i = 0; i < aCount; ++i)
        element += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
    return element + "/>";
}

QByteArray Nested(int aDepth)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + QByteArray("<g>").repeated(aDepth)
         + "<rect width='5' height='5'/>" + QByteArray("</g>").repeated(aDepth) + "</svg>";
}

// Strokes of 300 segments each reaching 20 times the drawing's width to either side.
QByteArray ZigZags()
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'>";
    for (const char* style : {"stroke='black' stroke-width='0.6'", "stroke='blue' stroke-width='0.4' stroke-dasharray='7 3'"}) {
        svg += QByteArray("<polyline fill='none' ") + style + " points='";
        for (int i = 0; i < 300; ++i)
            svg += QByteArray::number(i % 2 ? 21000 : -20000) + ',' + QByteArray::number(10 + i * 3) + ' ';
        svg += "'/>";
    }
    return svg + "</svg>";
}

class HostileInputTest : public ::testing::Test {
protected:
    QString File(const char* aName) const { return FFolder.filePath(QLatin1String(aName)); }
    // A sparse file one byte over the input limit: nothing of it needs the disk.
    QString Oversized(const char* aName) const
    {
        QFile file(File(aName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg");
        EXPECT_TRUE(file.resize(64 * 1024 * 1024 + 1));
        return file.fileName();
    }
    QString Fifo(const char* aName) const
    {
        EXPECT_EQ(mkfifo(QFile::encodeName(File(aName)).constData(), 0600), 0);
        return File(aName);
    }

    QTemporaryDir FFolder;
};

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
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args, 20);
        EXPECT_EQ(r.exit, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(File("out.png")));
}

TEST_F(HostileInputTest, NoCommandWritesOverItsInputOrWritesPngUnderAnotherName)
{
    WriteFile(File("a.svg"), SmallSvg);
    ASSERT_TRUE(QFile::link(File("a.svg"), File("symlink.png")));
    ASSERT_EQ(link(QFile::encodeName(File("a.svg")).constData(), QFile::encodeName(File("hardlink.png")).constData()), 0);
    ASSERT_EQ(CliProcess::Run({QStringLiteral("save"), Code, QStringLiteral("-o"), File("d.xml")}).exit, 0);
    ASSERT_EQ(link(QFile::encodeName(File("d.xml")).constData(), QFile::encodeName(File("d.svg")).constData()), 0);
    const QByteArray document = ReadFile(File("d.xml"));
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("a.svg")}, "render: the output file name must end in .png"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("a.pdf")}, "render: the output file name must end in .png"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("d.xml")}, "render: the output file name must end in .png"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("symlink.png")}, "is the input file"},
        {{QStringLiteral("render"), File("a.svg"), QStringLiteral("-o"), File("hardlink.png")}, "is the input file"},
        {{QStringLiteral("export"), QStringLiteral("--doc"), File("d.svg"), QStringLiteral("-o"), File("d.svg")}, "is the input file"},
        {{QStringLiteral("export"), QStringLiteral("--doc"), File("d.xml"), QStringLiteral("-o"), File("d.svg")}, "is the input file"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args);
        EXPECT_EQ(r.exit, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    EXPECT_EQ(ReadFile(File("a.svg")), SmallSvg);
    EXPECT_EQ(ReadFile(File("d.xml")), document);
    EXPECT_FALSE(QFile::exists(File("a.pdf")));
}

TEST_F(HostileInputTest, HugeOrDeepInputsEndInTimeWithTheRightAnswer)
{
    WriteFile(File("attributes.svg"), "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + ManyAttributes("rect", 100000) + "</svg>");
    WriteFile(File("attributes.xml"), "<Kolvex><Profile><Version>" + Code.toUtf8() + "</Version>" + ManyAttributes("Title", 100000)
                                          + "</Profile></Kolvex>");
    WriteFile(File("deep.svg"), Nested(300));
    WriteFile(File("zigzag.svg"), ZigZags());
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
        if (*c.message) {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(File("deep.png")));
}

TEST_F(HostileInputTest, AbsurdNumbersAndCodesGetAnswersNotOverflow)
{
    const struct {
        QStringList args;
        int exit;
        const char* out;     // the whole standard output
        const char* message; // in the error output; empty: none expected
    } cases[] = {
        {{QStringLiteral("validate"), QStringLiteral("hello")}, 1, "Nieznany typ kVOR (hello)\ninvalid hello\n", ""},
        {{QStringLiteral("validate"), QStringLiteral("kVOR900-A")}, 1, "Nieznany typ kVOR (kVOR900)\ninvalid kVOR900\n", ""},
        {{QStringLiteral("reconstruct"), QStringLiteral("hello")}, 1, "hello\n", ""},
        {{QStringLiteral("values"), Code, QStringLiteral("value.Upn.99999999")}, 2, "", "the position of value.Upn.99999999 is outside the code (1 to 31)"},
        {{QStringLiteral("values"), Code, QStringLiteral("value.Upn.0")}, 2, "", "is outside the code"},
        {{QStringLiteral("hint"), Code, QStringLiteral("value.Upn.-5")}, 2, "", "is outside the code"},
        {{QStringLiteral("validate"), QStringLiteral("kVOR400-\x1b[31mred\x07")}, 1, nullptr, ""},
        {{QStringLiteral("frobnicate\x1b]0;title\x07")}, 2, "", "unknown command 'frobnicate\\x1b]0;title\\x07'"},
    };
    for (const auto& c : cases) {
        const CliProcess::Result r = CliProcess::Run(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args.join(QLatin1Char(' ')).toStdString();
        if (c.out) {
            EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(QLatin1Char(' ')).toStdString();
        }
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
    const QString rackCode = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");
    ASSERT_EQ(CliProcess::Run({QStringLiteral("save"), rackCode, QStringLiteral("-o"), File("rack.xml")}).exit, 0);
    QByteArray rack = ReadFile(File("rack.xml"));
    ASSERT_TRUE(rack.contains("addr=\""));
    rack.replace(QByteArray("addr=\""), QByteArray("addr=\"2147483647"));
    WriteFile(File("rack.xml"), rack);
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
    for (const auto& c : cases) {
        const QString svg = File("out.svg");
        const CliProcess::Result r = CliProcess::Run({QStringLiteral("export"), QStringLiteral("--doc"), File(c.document), QStringLiteral("-o"), svg});
        EXPECT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        if (c.absent) {
            EXPECT_FALSE(ReadFile(svg).contains(c.absent)) << c.document << " shows " << c.absent;
        }
    }
}

TEST_F(HostileInputTest, NulReferencesInADocumentAreDroppedNotCuttingTheText)
{
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"a&#0;b", "ab"}, {"a&#x0;b&#x00;c", "abc"}, {"&#0000;x&#X0;", "x"}, {"a&#48;b&#x30;", "a0b0"}, {"&amp;#0;", "&#0;"},
    };
    for (const auto& c : cases) {
        const QString xml = QStringLiteral("<Kolvex><Profile><Title>%1</Title></Profile></Kolvex>").arg(QString::fromUtf8(c.title));
        WriteFile(File("title.xml"), xml.toUtf8());
        const IToolsDocumentPtr document = LoadProfileDocument(File("title.xml"));
        EXPECT_EQ(document->GetChildValue(document->FindNode(nullptr, QStringLiteral("Profile")), QStringLiteral("Title")),
                  QString::fromUtf8(c.expected))
            << c.title;
    }
}

} // namespace

/*
 * Exercises the command-line tool end to end inside the test process. Each test builds an argument
 * list and passes it to RunCli, which hands it to Cli::Run with string-backed streams. The test
 * then checks the exit code, the standard output, the first line of standard error, or the JSON
 * object parsed from standard output. Exit codes follow one pattern across the tests: 0 for a
 * positive answer, 1 for a negative answer such as an invalid code, and 2 for a usage or input
 * error. Tests that write files use a QTemporaryDir, and several chain runs so that a drawing
 * saved by one call is read back with --doc by the next.
 */
#include "CliInProcess.h"
#include "CliTestSupport.h"
#include "LinguistSource.h"

#include "SvgDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using CliInProcess::Result;
using CliInProcess::RunCli;

// A kVOR400 code that most tests edit, export or describe; the tests rely on slots X3, X4 and X6
// accepting IO modules, X7 holding the supply pair, and value.Upn.25 offering four entries.
const QString DefaultCode = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");

// validate prints any warnings and then a verdict line with the family and style; a valid code
// exits 0 even when a warning is printed, and an invalid one exits 1.
TEST(CliValidate, PlainAndJsonForms)
{
    // The K module in the IO group triggers the two-line warning, yet the verdict is still
    // "poprawny kVOR400 0", where 0 is the style reported for this code.
    Result r = RunCli({QStringLiteral("validate"), QStringLiteral("kVOR400-P-KXXX-XP-XXXXX-22-2XXX")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("uwaga: Moduł We/Wy typu K zajmuje dwie pozycje!\n(wymagana sekwencja ...XK...)\npoprawny kVOR400 0\n"));

    // With --json after the arguments, an invalid code still reports its family but gives a null
    // style, and each message keeps its CRLF line break exactly as produced by validation.
    r = RunCli({QStringLiteral("validate"), QStringLiteral("kVOR400-Q-XXXX-XP-XXX-220-220"), QStringLiteral("--json")});
    EXPECT_EQ(r.exit, 1);
    const QJsonObject json = r.Json();
    EXPECT_FALSE(json.value(QStringLiteral("valid")).toBool());
    EXPECT_EQ(json.value(QStringLiteral("family")).toString(), QStringLiteral("kVOR400"));
    EXPECT_TRUE(json.value(QStringLiteral("style")).isNull());
    EXPECT_EQ(json.value(QStringLiteral("messages")).toArray().first().toString(),
              QStringLiteral("Nieprawidłowy kod panelu operatora!\r\n(jest Q, wymagany [X|P|S])"));

    // --json may also stand before the command; this code reports style 1, and toInt(-1) makes a
    // missing or non-numeric style fail the check instead of reading as 0.
    r = RunCli({QStringLiteral("--json"), QStringLiteral("validate"), QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220")});
    EXPECT_EQ(r.Json().value(QStringLiteral("style")).toInt(-1), 1);

    // An empty code argument is not a usage error: it is validated like any code, so the exit is 1
    // and the empty-code message goes to standard output, not standard error.
    r = RunCli({QStringLiteral("validate"), QString()});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out, QStringLiteral("Łańcuch symbolu wersji jest pusty!\nniepoprawny\n"));
}

// reconstruct rebuilds a dashed code from loose input and takes the family from the first seven
// characters; the exit code then reports whether the rebuilt code validates.
TEST(CliReconstruct, UsesTheFirstSevenCharactersAsFamily)
{
    // Worked case: "kVOR400 S XXAB YP A55XX 2X 4" becomes kVOR400-S-XXAB-YP-A55XX-2X-XX44, so the
    // single "4" of the last group comes out as the four-character group XX44.
    Result r = RunCli({QStringLiteral("reconstruct"), QStringLiteral("kVOR400 S XXAB YP A55XX 2X 4"), QStringLiteral("--json")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.Json().value(QStringLiteral("family")).toString(), QStringLiteral("kVOR400"));
    EXPECT_EQ(r.Json().value(QStringLiteral("result")).toString(), QStringLiteral("kVOR400-S-XXAB-YP-A55XX-2X-XX44"));
    // Input with nothing to rebuild is echoed back as is, and the exit is 1 because the echoed
    // text does not validate.
    r = RunCli({QStringLiteral("reconstruct"), QStringLiteral("abc")});
    EXPECT_EQ(r.out, QStringLiteral("abc\n"));
    EXPECT_EQ(r.exit, 1) << "a result that does not validate is a negative answer";
}

TEST(CliValues, ListsEntriesWithTheirEnabledState)
{
    // values lists the entries of one value field under the given code, with the field's prompt;
    // each entry carries its text and whether it can be chosen in this code.
    Result r = RunCli({QStringLiteral("values"), DefaultCode, QStringLiteral("value.Upn.25"), QStringLiteral("--json")});
    EXPECT_EQ(r.exit, 0);
    const QJsonObject json = r.Json();
    EXPECT_EQ(json.value(QStringLiteral("prompt")).toString(), QStringLiteral("Pomocnicze napięcie zasilające Upn2"));
    const QJsonArray entries = json.value(QStringLiteral("entries")).toArray();
    // value.Upn.25 has exactly four entries: the first, withdrawn from the offer, is disabled, and
    // the fourth is enabled.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.at(0).toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("1 - Upn=110 VDC (wycofane z oferty)"));
    EXPECT_FALSE(entries.at(0).toObject().value(QStringLiteral("enabled")).toBool());
    EXPECT_TRUE(entries.at(3).toObject().value(QStringLiteral("enabled")).toBool());

    // An unknown field name is a negative answer, exit 1, with only the heading line and no
    // entries.
    r = RunCli({QStringLiteral("values"), DefaultCode, QStringLiteral("value.Nothing.8")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out, QStringLiteral("Dostępne wartości\n"));

    // An out-of-range number for a known field (Usn 26) is a usage error instead, exit 2, with the
    // message on standard error.
    r = RunCli({QStringLiteral("values"), DefaultCode, QStringLiteral("value.Usn.26")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err, QStringLiteral("vemra-cli: Nieprawidłowy numer wartości Usn: [26]\n"));

    // hint accepts a slot-qualified module field such as X4.module.IO.12 and answers with that
    // field's prompt.
    r = RunCli({QStringLiteral("hint"), DefaultCode, QStringLiteral("X4.module.IO.12"), QStringLiteral("--json")});
    EXPECT_EQ(r.Json().value(QStringLiteral("prompt")).toString(), QStringLiteral("Konfiguracja modułu IO"));
}

TEST(CliModules, OffersTheSlotsGroupInCatalogueOrder)
{
    // modules accepts the slot as X7 or as a bare number; the JSON names the filter the slot uses
    // and lists the modules it offers, in catalogue order.
    Result r = RunCli({QStringLiteral("modules"), DefaultCode, QStringLiteral("X7"), QStringLiteral("--json")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.Json().value(QStringLiteral("filter")).toString(), QStringLiteral("module.2xPWR"));
    const QJsonArray modules = r.Json().value(QStringLiteral("modules")).toArray();
    // Under DefaultCode, nine supply-pair modules are offered for X7, and the first is
    // module.2xPWR.1X with its full prompt text.
    ASSERT_EQ(modules.size(), 9);
    EXPECT_EQ(modules.first().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("module.2xPWR.1X"));
    EXPECT_EQ(modules.first().toObject().value(QStringLiteral("prompt")).toString(),
              QStringLiteral("2xPWR.1X - Upn1=110 V; Upn2 - brak"));

    // The offer depends on the code: with the 220-220 groups, the same slot, given here as a bare
    // 7, offers only three modules.
    r = RunCli({QStringLiteral("modules"), QStringLiteral("kVOR400-P-XXXX-XP-XXX-220-220"), QStringLiteral("7"), QStringLiteral("--json")});
    EXPECT_EQ(r.Json().value(QStringLiteral("modules")).toArray().size(), 3);

    // The plain output for slot 3 is checked only by its count of 16 newline-terminated lines.
    r = RunCli({QStringLiteral("modules"), DefaultCode, QStringLiteral("3")});
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 16);

    // Slot 9 does not exist in this family, so the result is exit 2, and the error echoes the slot
    // back in its X9 form.
    r = RunCli({QStringLiteral("modules"), DefaultCode, QStringLiteral("9")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err, QStringLiteral("vemra-cli: Nieprawidłowe ID slotu: X9\n"));
}

TEST(CliEdit, AppliesChoicesInOrderAndReportsTheResult)
{
    // Steps apply left to right: a slot choice is written N=MODULE-ID and a value choice
    // FIELD=POSITION, where the position may be the entry's leading character or its full entry
    // text.
    Result r = RunCli({QStringLiteral("edit"), DefaultCode, QStringLiteral("3=module.IO.A"), QStringLiteral("6=module.IO.K"),
                    QStringLiteral("value.Usn.30=2"), QStringLiteral("value.Upn.25=4 - Upn=24 VDC"), QStringLiteral("--json")});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    const QJsonObject json = r.Json();
    // Worked result: IO.A in X3 and IO.K in X6 turn the IO group XXXX into KXXA, Upn2 entry 4
    // turns the supply group 22 into 24, and Usn.30=2 sets the last character of the final group.
    EXPECT_EQ(json.value(QStringLiteral("version")).toString(), QStringLiteral("kVOR400-P-KXXA-XP-XXXXX-24-XXX2"));
    const QJsonObject slotMap = json.value(QStringLiteral("slots")).toObject();
    EXPECT_EQ(slotMap.value(QStringLiteral("X3")).toString(), QStringLiteral("module.IO.A"));
    // X7 was never chosen directly; its module follows the supply group and becomes 2xPWR.24 once
    // Upn2 is set to entry 4.
    EXPECT_EQ(slotMap.value(QStringLiteral("X7")).toString(), QStringLiteral("module.2xPWR.24"));
    EXPECT_TRUE(json.value(QStringLiteral("valid")).toBool());
    // The K module's place and its control voltage not chosen yet: warnings, no error.
    EXPECT_EQ(json.value(QStringLiteral("messages")).toArray().size(), 0);
    EXPECT_EQ(json.value(QStringLiteral("warnings")).toArray().size(), 2);
    // Slots are listed in slot order.
    EXPECT_LT(r.out.indexOf(QStringLiteral("\"X1\"")), r.out.indexOf(QStringLiteral("\"X7\"")));
}

TEST(CliEdit, ReportsThePlacedTextsOfTheComposedDrawing)
{
    // value.Upn.25=X clears the Upn2 choice, so X7 falls back to 2xPWR.2X; the texts map pairs
    // each placed text id, prefixed by its slot, with the string shown in the composed drawing.
    Result r = RunCli({QStringLiteral("edit"), DefaultCode, QStringLiteral("4=module.IO.K"), QStringLiteral("value.Upn.25=X"),
                       QStringLiteral("--json")});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    const QJsonObject texts = r.Json().value(QStringLiteral("texts")).toObject();
    // Placing IO.K in X4 gives its terminals names such as O202.1 and IO203.2 and its module label
    // IO2, while X1 keeps the label IA1.
    EXPECT_EQ(texts.value(QStringLiteral("X4.text.IO.K.OU1.2.2")).toString(), QStringLiteral("O202.1"));
    EXPECT_EQ(texts.value(QStringLiteral("X4.text.IO.K.IO2.3.12")).toString(), QStringLiteral("IO203.2"));
    EXPECT_EQ(texts.value(QStringLiteral("X4.text.IO.K.MN.0.const")).toString(), QStringLiteral("IO2"));
    EXPECT_EQ(texts.value(QStringLiteral("X1.text.IA.X.MN.0.const")).toString(), QStringLiteral("IA1"));
    // A text id for a module that is not placed in that slot is absent from the map, not present
    // with an empty value.
    EXPECT_FALSE(texts.contains(QStringLiteral("X3.text.IO.K.IN.1.1")));
    EXPECT_EQ(r.Json().value(QStringLiteral("slots")).toObject().value(QStringLiteral("X7")).toString(),
              QStringLiteral("module.2xPWR.2X"));

    // A module moved away takes its texts with it: the slot shows the new module's names.
    r = RunCli({QStringLiteral("edit"), DefaultCode, QStringLiteral("4=module.IO.K"), QStringLiteral("4=module.IO.P"),
                QStringLiteral("--json")});
    // After 4=module.IO.K followed by 4=module.IO.P, only the texts of the last choice remain
    // under X4.
    const QJsonObject after = r.Json().value(QStringLiteral("texts")).toObject();
    EXPECT_FALSE(after.contains(QStringLiteral("X4.text.IO.K.IN.1.1")));
    EXPECT_EQ(after.value(QStringLiteral("X4.text.IO.P.IAN.1.6")).toString(), QStringLiteral("Ia1"));
}

TEST(CliExport, WritesImagesAtTheDrawingsAspect)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("plate.png"));
    // export picks the format from the -o extension; the JSON reports the pixel size of the file
    // written, 4311 by 4800 for this plate when no --size is given.
    Result r = RunCli({QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), png, QStringLiteral("--json")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_EQ(r.Json().value(QStringLiteral("width")).toInt(), 4311);
    EXPECT_EQ(r.Json().value(QStringLiteral("height")).toInt(), 4800);
    // A PNG keeps an alpha channel: the corner outside the plate is fully transparent and the
    // centre is opaque.
    const QImage plate(png);
    ASSERT_FALSE(plate.isNull());
    EXPECT_TRUE(plate.hasAlphaChannel());
    EXPECT_EQ(qAlpha(plate.pixel(0, 0)), 0) << "the corner outside the plate stays transparent";
    EXPECT_EQ(qAlpha(plate.pixel(plate.width() / 2, plate.height() / 2)), 255);

    const QString jpg = dir.filePath(QStringLiteral("symbol.jpg"));
    // The version symbol is a wide strip: at --size 600 it is 600 wide and under 100 high;
    // --style-io and --start-i set the numbering, and a JPEG, having no alpha, gets a white
    // background.
    r = RunCli({QStringLiteral("export"), QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"), QStringLiteral("-o"), jpg,
                QStringLiteral("--size"), QStringLiteral("600"), QStringLiteral("--version-symbol"),
                QStringLiteral("--style-io"), QStringLiteral("1"), QStringLiteral("--start-i"), QStringLiteral("1,1,13")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const QImage symbol(jpg);
    EXPECT_EQ(symbol.width(), 600);
    EXPECT_LT(symbol.height(), 100);
    EXPECT_EQ(QColor(symbol.pixel(0, 0)).lightness(), 255) << "JPEG background is white";
}

TEST(CliExport, RejectsUnknownFormatsAndBadOptions)
{
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("plate.gif"));
    // Each case pairs arguments with the exact first line of standard error. A name "png" without
    // a dot counts as having no extension. The version symbol allows only png, jpg or dxf.
    // 2147483647 lies outside the 0 to 9999 range allowed for start numbers. A path that cannot be
    // created reports the system's error text.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), gif}, "vemra-cli: export: nazwa pliku musi kończyć się na .png, .jpg, .svg, .pdf, .dxf, .csv, .xlsx lub .elmt"},
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), dir.filePath(QStringLiteral("png"))},
         "vemra-cli: export: nazwa pliku musi kończyć się na .png, .jpg, .svg, .pdf, .dxf, .csv, .xlsx lub .elmt"},
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("--version-symbol"), QStringLiteral("-o"),
          dir.filePath(QStringLiteral("list.csv"))},
         "vemra-cli: export: symbol wersji zapisuje się jako .png, .jpg lub .dxf"},
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), dir.filePath(QStringLiteral("a.png")), QStringLiteral("--size"),
          QStringLiteral("0")},
         "vemra-cli: export: --size przyjmuje liczbę całkowitą od 1 do 20000"},
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), dir.filePath(QStringLiteral("a.png")),
          QStringLiteral("--start-i"), QStringLiteral("1,x")},
         "vemra-cli: export: --start-i przyjmuje liczby całkowite od 0 do 9999 rozdzielone przecinkami"},
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), dir.filePath(QStringLiteral("a.png")),
          QStringLiteral("--start-o"), QStringLiteral("1,2147483647")},
         "vemra-cli: export: --start-o przyjmuje liczby całkowite od 0 do 9999 rozdzielone przecinkami"},
        {{QStringLiteral("export"), QStringLiteral("kVOR400-Q"), QStringLiteral("-o"), dir.filePath(QStringLiteral("a.png"))},
         "vemra-cli: nieprawidłowy kod wersji 'kVOR400-Q'"},
        {{QStringLiteral("export"), DefaultCode, QStringLiteral("-o"), QStringLiteral("/nonexistent/dir/a.png")},
         "vemra-cli: Nie można utworzyć pliku /nonexistent/dir/a.png. No such file or directory"},
    };
    for (const auto& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exit, 2) << c.error;
        EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.error));
    }
    // No case leaves a file behind, not even the one whose only fault is the code.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(CliDocuments, SavedDrawingIsExportedAsImageAndSvg)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122.xml"));
    // save writes the drawing as XML and stores the code together with the numbering style and
    // start numbers given on the command line.
    Result r = RunCli({QStringLiteral("save"), QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"), QStringLiteral("-o"), xml,
                       QStringLiteral("--style-io"), QStringLiteral("1"), QStringLiteral("--start-i"), QStringLiteral("1,1,13")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();

    const QString svg = dir.filePath(QStringLiteral("plate.svg"));
    // --doc takes the code and its options from the saved file. With style 1 and start 13 the SVG
    // carries the label We_an13. The text ".state" appears nowhere in the SVG.
    r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), xml, QStringLiteral("-o"), svg, QStringLiteral("--json")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains(">We_an13<")) << "the stored numbering style and start numbers are applied";
    EXPECT_FALSE(content.contains(".state"));

    const QString png = dir.filePath(QStringLiteral("plate.png"));
    r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), xml, QStringLiteral("-o"), png, QStringLiteral("--size"),
                QStringLiteral("500")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    // --size sets the longer side: the plate's aspect is 4311 by 4800, so at 500 the height is 500
    // and the width is about 449.
    EXPECT_EQ(QImage(png).height(), 500);
}

TEST(CliDocuments, PdfOfASavedDrawingCarriesItsTitle)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("drawing.xml"));
    // A hand-written drawing with only Version and Title inside Profile is enough for --doc to
    // export.
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Kolvex><Profile><Version>kVOR400-P-XXAX-XP-XXXXX-22-XX2X</Version>"
               "<Title>Rozdzielnia R7</Title></Profile></Kolvex>");
    file.close();
    const QString pdf = dir.filePath(QStringLiteral("drawing.pdf"));
    // --pdfa is accepted with a --doc source; only the %PDF- header is checked unconditionally.
    Result r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), xml, QStringLiteral("-o"), pdf, QStringLiteral("--pdfa")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    // The text check needs pdftotext on PATH; without it the test is skipped, after the header has
    // already been checked.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not on PATH; scripts/install-deps.sh installs it";
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // With "-" as the output, pdftotext writes to standard output; both the stored title and the
    // code must appear in the extracted text.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains(QStringLiteral("Rozdzielnia R7"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("kVOR400-P-XXAX-XP-XXXXX-22-XX2X"))) << content.toStdString();
}

TEST(CliDocuments, DamagedCodeIsRepairedAndBadDocumentsAreReported)
{
    QTemporaryDir dir;
    const QString repaired = dir.filePath(QStringLiteral("old.xml"));
    QFile file(repaired);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A lowercase, space-separated code in a document is repaired to the same code that
    // reconstruct gives for it, and the exported SVG's version.kVOR text shows the rebuilt form.
    file.write("<Kolvex><Profile><Version>kVOR400 s xxab yp a55xx 2x 4</Version></Profile></Kolvex>");
    file.close();
    const QString svg = dir.filePath(QStringLiteral("old.svg"));
    Result r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), repaired, QStringLiteral("-o"), svg});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    kvor::svg::SvgDocument exported;
    exported.loadFromFile(svg);
    EXPECT_EQ(exported.findText(QStringLiteral("version.kVOR"))->text(), QStringLiteral("kVOR400-S-XXAB-YP-A55XX-2X-XX44"));

    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    // A document code that cannot be repaired is reported with the same message the command line
    // gives for that code, exit 2.
    brokenFile.write("<Kolvex><Profile><Version>kVOR400-Q</Version></Profile></Kolvex>");
    brokenFile.close();
    r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), broken, QStringLiteral("-o"), svg});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("vemra-cli: nieprawidłowy kod wersji 'kVOR400-Q'"));

    // A missing document file also exits 2; the test requires only that some error text is
    // written.
    r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), dir.filePath(QStringLiteral("missing.xml")), QStringLiteral("-o"), svg});
    EXPECT_EQ(r.exit, 2);
    EXPECT_FALSE(r.err.isEmpty());
}

TEST(CliEdit, RejectsWhatTheEditorWouldNotOffer)
{
    // Each case must exit 2, with its exact first error line and nothing on standard output. The
    // cases cover a bad code, a module not offered for the slot, a nonexistent slot, a withdrawn
    // entry, an unknown entry, an invalid field id and an unrecognised step. They also cover a
    // bare edit, a text that cannot be edited, a move onto the same slot, an address for a module
    // that has none, and an unknown command.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{QStringLiteral("edit"), QStringLiteral("kVOR400-Q")}, "vemra-cli: nieprawidłowy kod wersji 'kVOR400-Q'"},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("3=module.IA.A")}, "vemra-cli: Moduł module.IA.A nie jest oferowany dla slotu X3."},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("9=module.IO.A")}, "vemra-cli: Nieprawidłowe ID slotu: X9"},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("value.Upn.25=1")},
         "vemra-cli: Wartości „1 - Upn=110 VDC (wycofane z oferty)” pola value.Upn.25 nie można wybrać w tym kodzie."},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("value.Upn.25=Q")}, "vemra-cli: „Q” nie jest wartością pola value.Upn.25."},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("value.Usn.26=1")}, "vemra-cli: Nieprawidłowe ID wartości: value.Usn.26"},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("garbage")},
         "vemra-cli: krok 'garbage' nie jest żadnym z N=ID-MODUŁU, ID-POLA=POZYCJA, ID-TEKSTU=TEKST, move:SKĄD:DOKĄD, addr:SLOT=NUMER, names:PLIK, title:TEKST, comment:TEKST, undo, redo"},
        {{QStringLiteral("edit")}, "vemra-cli: użycie: vemra-cli edit (KOD | --doc PLIK.xml) [KROK ...] [--style N] [--save PLIK.xml]"},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("X4.text.IO.A.IN.9.9=x")}, "vemra-cli: „X4.text.IO.A.IN.9.9” nie jest opisem płyty, który można edytować."},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("move:2:2")}, "vemra-cli: Modułu nie można przenieść ze slotu X2 do slotu X2."},
        {{QStringLiteral("edit"), DefaultCode, QStringLiteral("addr:4=1")}, "vemra-cli: Moduł w slocie X4 nie ma adresu."},
        {{QStringLiteral("bogus")}, "vemra-cli: nieznane polecenie 'bogus'; zobacz vemra-cli --help"},
    };
    for (const auto& c : cases) {
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.exit, 2) << c.error;
        EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.error));
        EXPECT_TRUE(r.out.isEmpty()) << c.error;
    }
}

TEST(CliDescribe, PrintsTheLinesOrTheDescriptionsError)
{
    // The supply line is HTML-like markup with non-breaking spaces and a <br>, compared as one
    // exact string.
    const QString supply = QStringLiteral("Zasilanie - dwa zasilacze o znamionowym napięciu pomocniczym: "
                                          "U<sub>pn1</sub>=110\u00A0VDC\u00A0/\u00A0220\u00A0VDC\u00A0/\u00A0230\u00A0VAC,"
                                          "<br>U<sub>pn2</sub>=110\u00A0VDC\u00A0/\u00A0220\u00A0VDC\u00A0/\u00A0230\u00A0VAC");
    Result r = RunCli({QStringLiteral("describe"), DefaultCode});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    // Eight newline-ended lines split into nine parts, the last of them empty; index 6 is the
    // empty IO4 slot, with a literal <tab> marker, and index 7 is the supply line.
    const QStringList plain = r.out.split(QLatin1Char('\n'));
    ASSERT_EQ(plain.size(), 9) << "eight lines, each ended";
    EXPECT_EQ(plain.at(0), QStringLiteral("Zespół zabezpieczeń typu kVOR400 z panelem operatora w wersji 1, wyposażony w następujące moduły:"));
    EXPECT_EQ(plain.at(6), QStringLiteral("IO4<tab>brak modułu."));
    EXPECT_EQ(plain.at(7), supply);

    // The drawing is composed first, so a supply pair without a module reads as its normalised form.
    r = RunCli({QStringLiteral("describe"), QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-21-XXXX"), QStringLiteral("--json")});
    // JSON gives the same eight lines as an array without newlines, and supply group 21 yields the
    // same supply line as DefaultCode's 22.
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    const QJsonArray lines = r.Json().value(QStringLiteral("lines")).toArray();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(1).toString(), QStringLiteral("IA1<tab>brak modułu,"));
    EXPECT_EQ(lines.at(7).toString(), supply);

    // A code the description cannot phrase is refused by validation, with the description's message.
    r = RunCli({QStringLiteral("describe"), QStringLiteral("kVOR400-P-XXXX-XP-A4X-220-220"), QStringLiteral("--json")});
    // A refusal is exit 2 with nothing on standard output; the first error line names the code,
    // and a later line carries the reason the description gave.
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("vemra-cli: nieprawidłowy kod wersji 'kVOR400-P-XXXX-XP-A4X-220-220'"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Niedozwolona kombinacja konfiguracji i typu kanałów prądowych A4"))) << r.err.toStdString();

    r = RunCli({QStringLiteral("describe"), QStringLiteral("kVOR400-Q")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("vemra-cli: nieprawidłowy kod wersji 'kVOR400-Q'"));
}

// A kVOR600 rack code; its export is 508 high at width 800 with style 0 and 750 with style 1, and
// the tests below use it for rack slots X101 to X315.
const QString RackCode = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");

// The rack version, from the option or from a saved drawing, decides whether the third subrack
// is drawn: a drawing 431 wide and 273.45 or 404 high.
// Every flow of the editor in order: texts, their defaults, moves, addresses, undo and redo,
// from a saved drawing, saved again as the editor saves it.
TEST(CliEdit, RunsEveryEditorStepAndSavesTheResult)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // Steps: set an input text, give X106 address 6, set a nominal text, then undo and redo that
    // last step; the text typed under the id ending IN.1.17 is read back under the id ending
    // IN.1.25.
    Result r = RunCli({QStringLiteral("edit"), RackCode, QStringLiteral("X106.text.IA.QIC-40.IN.1.17=Prąd L1"),
                       QStringLiteral("addr:106=6"), QStringLiteral("X106.nom.text.IA.QIC-40.IN.2.26=400/5"), QStringLiteral("undo"),
                       QStringLiteral("redo"), QStringLiteral("--save"), first, QStringLiteral("--json")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    QJsonObject json = r.Json();
    EXPECT_EQ(json.value(QStringLiteral("addresses")).toObject().value(QStringLiteral("X106")).toInt(), 6);
    EXPECT_EQ(json.value(QStringLiteral("texts")).toObject().value(QStringLiteral("X106.text.IA.QIC-40.IN.1.25")).toString(),
              QStringLiteral("Prąd L1"));

    // Reopening with --doc starts a new history, so the leading undo leaves the saved nominal text
    // in place. Emptying the input text brings back its default, I1 L1. move:106:110 carries the
    // module, its address and its texts to X110 and leaves no address for X106.
    r = RunCli({QStringLiteral("edit"), QStringLiteral("--doc"), first, QStringLiteral("undo"),
                QStringLiteral("X106.text.IA.QIC-40.IN.1.25="), QStringLiteral("move:106:110"), QStringLiteral("--save"), second,
                QStringLiteral("--json")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    json = r.Json();
    const QJsonObject texts = json.value(QStringLiteral("texts")).toObject();
    EXPECT_EQ(texts.value(QStringLiteral("X110.nom.text.IA.QIC-40.IN.2.26")).toString(), QStringLiteral("400/5"))
        << "a reopened drawing starts a fresh history: undo has nothing to take back";
    EXPECT_EQ(texts.value(QStringLiteral("X110.text.IA.QIC-40.IN.1.25")).toString(), QStringLiteral("I1 L1"));
    EXPECT_EQ(json.value(QStringLiteral("slots")).toObject().value(QStringLiteral("X110")).toString(), QStringLiteral("module.IA.QIC-40"));
    EXPECT_EQ(json.value(QStringLiteral("addresses")).toObject().value(QStringLiteral("X110")).toInt(), 6);
    EXPECT_FALSE(json.value(QStringLiteral("addresses")).toObject().contains(QStringLiteral("X106")));

    // Reading the second file back gives the same texts map that produced it.
    r = RunCli({QStringLiteral("edit"), QStringLiteral("--doc"), second, QStringLiteral("--json")});
    EXPECT_EQ(r.Json().value(QStringLiteral("texts")).toObject(), texts) << "saved as the editor saves it";
    // A code with no addresses set has no addresses key in the JSON at all, rather than an empty
    // object.
    EXPECT_FALSE(RunCli({QStringLiteral("edit"), DefaultCode, QStringLiteral("--json")}).Json().contains(QStringLiteral("addresses")));
}

// The "Dotyczy:" and "Uwagi:" boxes as steps: TEXT as typed, one step each, undone and redone
// like the others, kept by the saved drawing and readable from it; what no XML file may carry is
// left out.
TEST(CliEdit, TitleAndCommentStepsAreUndoableAndSaved)
{
    struct TCase {
        QStringList steps;
        QString title;
        QString comment;
    };
    // An empty title: step clears the title. Undo after a comment takes back only the comment. The
    // control characters \x01 and \x1f are dropped from the title, while a newline and an = sign
    // in a comment survive as typed.
    const TCase cases[] = {
        {{QStringLiteral("title:Rozdzielnia R7")}, QStringLiteral("Rozdzielnia R7"), {}},
        {{QStringLiteral("title:A"), QStringLiteral("comment:Pole 3\nzasilanie=rezerwa")}, QStringLiteral("A"),
         QStringLiteral("Pole 3\nzasilanie=rezerwa")},
        {{QStringLiteral("title:A"), QStringLiteral("title:B"), QStringLiteral("undo")}, QStringLiteral("A"), {}},
        {{QStringLiteral("title:A"), QStringLiteral("undo"), QStringLiteral("redo")}, QStringLiteral("A"), {}},
        {{QStringLiteral("3=module.IO.A"), QStringLiteral("comment:x"), QStringLiteral("undo")}, {}, {}},
        {{QStringLiteral("title:A"), QStringLiteral("title:")}, {}, {}},
        {{QStringLiteral("title:a\x01" "b\x1f")}, QStringLiteral("ab"), {}},
    };
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("drawing.xml"));
    // Every case is saved to the same file and read back with --doc, so the run's result and the
    // stored drawing must agree on title and comment.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.steps.join(QLatin1Char(' ')).toStdString());
        Result r = RunCli(QStringList{QStringLiteral("edit"), DefaultCode} + c.steps
                          + QStringList{QStringLiteral("--save"), saved, QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(r.Json().value(QStringLiteral("title")).toString(), c.title);
        EXPECT_EQ(r.Json().value(QStringLiteral("comment")).toString(), c.comment);
        r = RunCli({QStringLiteral("edit"), QStringLiteral("--doc"), saved, QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(r.Json().value(QStringLiteral("title")).toString(), c.title);
        EXPECT_EQ(r.Json().value(QStringLiteral("comment")).toString(), c.comment);
    }
    // Undoing the comment did not take back the module chosen before it.
    const Result r = RunCli({QStringLiteral("edit"), DefaultCode, QStringLiteral("3=module.IO.A"), QStringLiteral("comment:x"),
                             QStringLiteral("undo"), QStringLiteral("--json")});
    EXPECT_EQ(r.Json().value(QStringLiteral("slots")).toObject().value(QStringLiteral("X3")).toString(), QStringLiteral("module.IO.A"));
}

TEST(CliRack, StyleChoosesTwoOrThreeSubracks)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("rack.xml"));
    // The saved rack stores style 1, which later --doc exports apply unless --style overrides
    // them.
    Result r = RunCli({QStringLiteral("save"), RackCode, QStringLiteral("--style"), QStringLiteral("1"), QStringLiteral("-o"), xml});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const QString png = dir.filePath(QStringLiteral("rack.png"));
    // Worked heights at --size 800: 800 × 273.45 / 431 ≈ 507.6 rounds to 508 for two subracks, and
    // 800 × 404 / 431 ≈ 749.9 rounds to 750 for three.
    const struct {
        QStringList source;
        int height;
    } cases[] = {
        {{RackCode}, 508},
        {{RackCode, QStringLiteral("--style"), QStringLiteral("0")}, 508},
        {{RackCode, QStringLiteral("--style"), QStringLiteral("1")}, 750},
        {{QStringLiteral("--doc"), xml}, 750},
        {{QStringLiteral("--doc"), xml, QStringLiteral("--style"), QStringLiteral("0")}, 508},
    };
    for (const auto& c : cases) {
        r = RunCli(QStringList{QStringLiteral("export")} + c.source
                   + QStringList{QStringLiteral("-o"), png, QStringLiteral("--size"), QStringLiteral("800"), QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(r.Json().value(QStringLiteral("width")).toInt(), 800) << c.source.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.Json().value(QStringLiteral("height")).toInt(), c.height) << c.source.join(QLatin1Char(' ')).toStdString();
    }
    // The version symbol has no project view of its own to hide.
    r = RunCli({QStringLiteral("export"), RackCode, QStringLiteral("--version-symbol"), QStringLiteral("-o"), png,
                QStringLiteral("--size"), QStringLiteral("1000"), QStringLiteral("--json")});
    // The rack's version symbol is a strip, 1000 wide and under 100 high, and the file written has
    // that width.
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_EQ(r.Json().value(QStringLiteral("width")).toInt(), 1000);
    EXPECT_LT(r.Json().value(QStringLiteral("height")).toInt(), 100);
    EXPECT_EQ(QImage(png).width(), 1000);

    // A code whose family has no rack keeps the style its code decides.
    r = RunCli({QStringLiteral("export"), DefaultCode, QStringLiteral("--style"), QStringLiteral("1"), QStringLiteral("-o"), png,
                QStringLiteral("--json")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    // 4800 is the same height this plate has without --style.
    EXPECT_EQ(r.Json().value(QStringLiteral("height")).toInt(), 4800);

    // --style accepts only 0 or 1: a value of 2, a value of x and a missing value all exit 2 with
    // the same message, for export, describe and edit alike.
    for (const QStringList& args : {QStringList{QStringLiteral("export"), RackCode, QStringLiteral("--style"), QStringLiteral("2"),
                                                QStringLiteral("-o"), png},
                                    QStringList{QStringLiteral("describe"), RackCode, QStringLiteral("--style"), QStringLiteral("x")},
                                    QStringList{QStringLiteral("edit"), RackCode, QStringLiteral("--style")}}) {
        r = RunCli(args);
        EXPECT_EQ(r.exit, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("--style przyjmuje 0 lub 1"))) << r.err.toStdString();
    }
}

// The current-channel type of a rack's current module is offered once the module has its name.
TEST(CliRack, ValuesOfAFieldFollowTheComposedRack)
{
    // Each case names a value field of RackCode and the leading characters of its disabled
    // entries, in entry order; QIC.18 has none disabled.
    const struct {
        const char* field;
        QStringList disabled;
    } cases[] = {
        {"value.QIC.18", {}},
        {"value.QIC.19", {"1", "4", "5", "6", "8", "9", "X"}},
        {"value.QOP.8", {"W", "P", "S"}},
    };
    for (const auto& c : cases) {
        const Result r = RunCli({QStringLiteral("values"), RackCode, QString::fromLatin1(c.field), QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        QStringList disabled;
        for (const QJsonValue& entry : r.Json().value(QStringLiteral("entries")).toArray())
            if (!entry.toObject().value(QStringLiteral("enabled")).toBool())
                disabled.append(entry.toObject().value(QStringLiteral("text")).toString().left(1));
        EXPECT_EQ(disabled, c.disabled) << c.field;
    }
}

// A saved rack brings its modules, names, addresses and texts to the description and the exports.
TEST(CliRack, SavedRackIsDescribedAndExportedWithItsModules)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("rack.xml"));
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each Modules entry is SLOT=MODULE=NAME with an addr attribute; X221 holds a CPU module with
    // addr -1 and no name, and the single Texts entry sets one input of the X315 module.
    file.write("<Kolvex><Profile><Version styleVer=\"1\">kVOR600-W-002-02-15XXXXXXXXX-X-22</Version><Modules>"
               "<Module addr=\"2\">X101=module.IA.QUV-40=AU3</Module>"
               "<Module addr=\"1\">X315=module.IO.QBI-40=AD4</Module>"
               "<Module addr=\"-1\">X221=module.CPU.QCX-50</Module>"
               "</Modules><Texts><Text>X315.text.IO.QBI-40.IN.1.9=Wyłącznik Q1</Text></Texts></Profile></Kolvex>");
    file.close();

    Result r = RunCli({QStringLiteral("describe"), QStringLiteral("--doc"), xml});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    // The description carries the addressed slots as 101-0010 and 315-0001 and shows the name AD4
    // in parentheses.
    EXPECT_TRUE(r.out.contains(QStringLiteral("101-0010"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("315-0001"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("(AD4)"))) << r.out.toStdString();
    // No trip module, one binary input module, one voltage module, no current module, no supply.
    EXPECT_TRUE(r.out.contains(QStringLiteral("kVOR600-W-000-12-1XXXXXXXXXX-X-X2"))) << r.out.toStdString();

    const QString svg = dir.filePath(QStringLiteral("rack.svg"));
    r = RunCli({QStringLiteral("export"), QStringLiteral("--doc"), xml, QStringLiteral("-o"), svg});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    QFile exported(svg);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(exported.readAll());
    EXPECT_TRUE(content.contains(QStringLiteral(">Wyłącznik Q1<"))) << "the stored text of an input reaches the file";
    EXPECT_TRUE(content.contains(QStringLiteral(">AD4<")));
    EXPECT_TRUE(content.contains(QStringLiteral(">AU3<")));
    // The viewBox of 431 by 404 is the three-subrack drawing, chosen by styleVer="1" in the file.
    EXPECT_TRUE(content.contains(QStringLiteral("viewBox=\"0,0,431,404\"")));

    r = RunCli({QStringLiteral("describe"), QStringLiteral("--doc"), xml, RackCode});
    // A code given alongside --doc is refused as a usage error.
    EXPECT_EQ(r.exit, 2) << "a code and a document together";
}

// The tool's own options and a command's options may stand before the command as well as after it.
TEST(CliOptions, StandBeforeOrAfterTheCommand)
{
    QTemporaryDir folder;
    const QString before = folder.filePath(QStringLiteral("before.xml"));
    const QString after = folder.filePath(QStringLiteral("after.xml"));
    const struct {
        QStringList first;
        QStringList second;
    } cases[] = {
        {{QStringLiteral("--json"), QStringLiteral("hint"), DefaultCode, QStringLiteral("X4.module.IO.12")},
         {QStringLiteral("hint"), DefaultCode, QStringLiteral("X4.module.IO.12"), QStringLiteral("--json")}},
        {{QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("--json"), QStringLiteral("validate"), DefaultCode},
         {QStringLiteral("validate"), DefaultCode, QStringLiteral("--json"), QStringLiteral("--lang"), QStringLiteral("pl")}},
        {{QStringLiteral("--style-io"), QStringLiteral("1"), QStringLiteral("-o"), before, QStringLiteral("save"), DefaultCode},
         {QStringLiteral("save"), DefaultCode, QStringLiteral("-o"), after, QStringLiteral("--style-io"), QStringLiteral("1")}},
    };
    // Each pair runs the same request with options before and after the command. The output must
    // match once the saved path is swapped. The exit code and the error text must match exactly.
    for (const auto& c : cases) {
        const Result first = RunCli(c.first);
        const Result second = RunCli(c.second);
        EXPECT_EQ(first.exit, 0) << first.err.toStdString();
        EXPECT_EQ(first.exit, second.exit);
        EXPECT_EQ(QString(first.out).replace(before, after), second.out);
        EXPECT_EQ(first.err, second.err);
    }
    QFile savedBefore(before);
    QFile savedAfter(after);
    ASSERT_TRUE(savedBefore.open(QIODevice::ReadOnly));
    ASSERT_TRUE(savedAfter.open(QIODevice::ReadOnly));
    EXPECT_TRUE(savedBefore.readAll().contains("styleIO=\"1\"")) << "the numbering option before the command was applied";
    // Both saved files carry styleIO="1", so --style-io took effect in either position.
    EXPECT_TRUE(savedAfter.readAll().contains("styleIO=\"1\""));
    // --json alone, with no command, is a usage error, and --lang before an unknown command still
    // lets the unknown command be reported.
    EXPECT_EQ(RunCli({QStringLiteral("--json")}).exit, 2);
    const Result unknown = RunCli({QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("bogus")});
    EXPECT_EQ(unknown.err, QStringLiteral("vemra-cli: nieznane polecenie 'bogus'; zobacz vemra-cli --help\n"));
}

TEST(CliHelp, ListsEveryOutputTypeAndTheVersion)
{
    const Result r = RunCli({QStringLiteral("export"), QStringLiteral("--help")});
    EXPECT_EQ(r.exit, 0);
    // export's help must name every output type and the --version option.
    for (const char* type : {"png", "jpg", "svg", "pdf", "dxf", "csv", "xlsx", "xml"})
        EXPECT_TRUE(r.out.contains(QLatin1StringView(type))) << type;
    EXPECT_TRUE(r.out.contains(QLatin1StringView("--version")));
    const Result version = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(version.exit, 0);
    // --version prints a single line: a name without spaces, one space, and three dot-separated
    // numbers.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\S+ \\d+\\.\\d+\\.\\d+\n$")).match(version.out).hasMatch()) << version.out.toStdString();
}

// The help and every usage error speak the language of the run, Polish by default and English
// with --lang en (before or after the command): no word only the other language uses, and no
// Polish letter in English. What stays as typed is left out: the tool's name, commands, options,
// file types, codes, steps and the arguments echoed back.
TEST(CliLanguage, HelpAndUsageErrorsAreInTheLanguageOfTheRun)
{
    // Both word sets come from the translation file named by KVOR_ENGLISH_SOURCE, and the checks
    // below use them to judge which language each run speaks.
    const QList<LinguistSource::TMessage> messages = LinguistSource::Read(QStringLiteral(KVOR_ENGLISH_SOURCE));
    const QSet<QString> polishWords = LinguistSource::PolishWords(messages);
    const QSet<QString> englishWords = LinguistSource::EnglishWords(messages);
    // A guard: if either set lacked these known words, every later check on that language would
    // pass vacuously.
    ASSERT_TRUE(englishWords.contains(QStringLiteral("unknown")) && polishWords.contains(QStringLiteral("nieznane")));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    const auto L = [](const char* aText) { return QString::fromUtf8(aText); };
    // Each call asks for help or makes a usage error: no arguments, unknown commands and options,
    // bad values, and missing operands, spread across the commands.
    const QList<QStringList> calls = {
        {L("--help")},
        {},
        {L("bogus")},
        {L("validate")},
        {L("validate"), L("kVOR900-A")},
        {L("values"), DefaultCode, L("value.Upn.99")},
        {L("export"), DefaultCode},
        {L("export"), DefaultCode, L("-o"), dir.filePath(L("a.gif"))},
        {L("export"), DefaultCode, L("--version-symbol"), L("-o"), dir.filePath(L("a.csv"))},
        {L("export"), DefaultCode, L("-o"), png, L("--size"), L("0")},
        {L("export"), DefaultCode, L("-o"), png, L("--start-i"), L("1,x")},
        {L("export"), DefaultCode, L("-o"), png, L("--style"), L("7")},
        {L("export"), DefaultCode, L("-o"), png, L("--frobnicate")},
        {L("export"), L("kVOR400-Q"), L("-o"), png},
        {L("export"), L("--doc"), dir.filePath(L("a.xml")), L("-o"), dir.filePath(L("a.xml"))},
        {L("save"), DefaultCode, L("-o"), png},
        {L("edit")},
        {L("edit"), DefaultCode, L("garbage")},
        {L("edit"), DefaultCode, L("move:1")},
        {L("edit"), DefaultCode, L("addr:4=x")},
        {L("edit"), DefaultCode, L("--save")},
        {L("describe")},
        {L("describe"), DefaultCode, L("--bogus")},
        {L("render")},
        {L("render"), dir.filePath(L("a.svg")), L("-o"), dir.filePath(L("a.jpg"))},
        {L("batch")},
        {L("batch"), dir.filePath(L("list.txt")), L("-o"), dir.path(), L("--format"), L("gif")},
        {L("batch"), dir.filePath(L("list.txt")), L("-o"), dir.path(), L("--jobs"), L("0")},
    };
    // Commands, file types and step keywords are typed as they stand in either language.
    static const QRegularExpression typed(QStringLiteral(
        "\\S*(?:[-.=|/\\\\_\\[\\]]|:(?=\\S))\\S*|\\b(?:validate|reconstruct|values|hint|modules|edit|export|save|render|describe|batch|"
        "undo|redo|png|jpg|svg|pdf|dxf|csv|xlsx|elmt|xml|json|stderr)\\b"));
    for (const QStringList& call : calls) {
        for (const bool english : {false, true}) {
            QStringList args = call;
            // Half the calls name the language before the command, half after it.
            if (english && call.size() % 2 == 1)
                args = QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + args;
            else if (english)
                args << QStringLiteral("--lang") << QStringLiteral("en");
            // Standard output and standard error are judged together, since help goes to one and
            // usage errors usually to the other.
            const CliProcess::Result r = CliProcess::Run(args);
            const std::string context = args.join(QLatin1Char(' ')).toStdString();
            QString text = r.out + r.err;
            // Arguments longer than two characters are blanked out first, so echoed paths, codes
            // and steps are not counted as words; short ones such as -o are left to the pattern.
            for (const QString& arg : args)
                if (arg.size() > 2)
                    text.replace(arg, QStringLiteral(" "));
            // The pattern then blanks tokens that hold punctuation such as - . = / or a colon
            // before a non-space character, as well as the command, format and step keywords.
            text.replace(typed, QStringLiteral(" "));
            const QStringList wordList = LinguistSource::WordsOf(text);
            const QSet<QString> words(wordList.cbegin(), wordList.cend());
            const QSet<QString>& own = english ? englishWords : polishWords;
            const QSet<QString>& foreign = english ? polishWords : englishWords;
            // The run must show at least one word of its own language and none of the other;
            // English output must also contain no Polish letter.
            EXPECT_TRUE(words.intersects(own)) << context << ": no word of its language in\n" << text.toStdString();
            const QStringList strays = QSet<QString>(words).intersect(foreign).values();
            EXPECT_TRUE(strays.isEmpty()) << context << ": " << strays.join(QLatin1Char(' ')).toStdString() << " in\n"
                                          << text.toStdString();
            if (english)
                EXPECT_FALSE(LinguistSource::HasPolishLetter(text)) << context << ":\n" << text.toStdString();
        }
    }
}

TEST(CliHelp, ListsEveryCommand)
{
    const Result r = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(r.exit, 0);
    // --help must name each of these commands, and a run with no arguments at all exits 2.
    for (const char* command : {"validate", "reconstruct", "values", "hint", "modules", "edit", "export", "save", "render", "describe"})
        EXPECT_TRUE(r.out.contains(QLatin1StringView(command))) << command;
    EXPECT_EQ(RunCli({}).exit, 2);
}

} // namespace

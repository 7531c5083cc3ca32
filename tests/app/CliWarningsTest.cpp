// What the tool says about a valid code with values still to choose, JSON that stays JSON
// whatever a text holds, and family names typed in any letter case.
#include "CliInProcess.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using CliInProcess::Result;
using CliInProcess::RunCli;

const QString DefaultCode = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
const QString RackCode = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");

// A value that is no array gives an empty list, so a missing key compares equal to QStringList();
// items that are not strings become empty strings.
QStringList Strings(const QJsonValue& aArray)
{
    QStringList result;
    for (const QJsonValue& item : aArray.toArray())
        result.append(item.toString());
    return result;
}

// The steps that leave a module's value at X in each family that has such values, and the
// warning edit names; the value chosen afterwards, the warning goes.
TEST(CliWarnings, EditNamesTheMissingValueOfEveryKind)
{
    // Each case lists the steps given to edit, the step that afterwards chooses the missing value,
    // and the exact warning as JSON holds it, with its CRLF line break.
    const struct {
        QStringList steps;
        QString chosen;
        const char* warning;
    } cases[] = {
        {{DefaultCode, QStringLiteral("3=module.IO.B")}, QStringLiteral("value.Usn.30=2"),
         "Nie wybrano napięcia sterującego modułu IO1 (typu B)!\r\n(jest X, wymagany [1|2|4])"},
        {{DefaultCode, QStringLiteral("6=module.IO.G")}, QStringLiteral("value.Usn.27=4"),
         "Nie wybrano napięcia sterującego modułu IO4 (typu G)!\r\n(jest X, wymagany [1|2|4])"},
        {{RackCode, QStringLiteral("value.QIC.18=X")}, QStringLiteral("value.QIC.18=1"),
         "Nie wybrano typu kanałów prądowych modułu AJ1 (X106)!\r\n(jest X, wymagany [1|4|5|6|8|9])"},
        {{RackCode, QStringLiteral("108=module.IA.QIC-40")}, QStringLiteral("value.QIC.19=5"),
         "Nie wybrano typu kanałów prądowych modułu AJ2 (X108)!\r\n(jest X, wymagany [1|4|5|6|8|9])"},
    };
    for (const auto& c : cases) {
        // Joined steps label failures, so a failing case can be told apart.
        const QString context = c.steps.join(QLatin1Char(' '));
        Result r = RunCli(QStringList{QStringLiteral("edit")} + c.steps + QStringList{QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << context.toStdString() << r.err.toStdString();
        const QJsonObject json = r.Json();
        EXPECT_TRUE(json.value(QStringLiteral("valid")).toBool());
        // A value left at X is a warning, not an error: the code stays valid and messages stays
        // empty.
        EXPECT_EQ(Strings(json.value(QStringLiteral("messages"))), QStringList()) << context.toStdString();
        EXPECT_EQ(Strings(json.value(QStringLiteral("warnings"))), QStringList{QString::fromUtf8(c.warning)})
            << context.toStdString();

        // Plain output marks the warning as one and still ends with "poprawny".
        r = RunCli(QStringList{QStringLiteral("edit")} + c.steps);
        // Plain output breaks the line with LF alone, so the expected text has its CRLF replaced,
        // and the verdict "poprawny" follows as the last line.
        EXPECT_TRUE(r.out.endsWith(QStringLiteral("uwaga: ") + QString::fromUtf8(c.warning).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   + QStringLiteral("\npoprawny\n")))
            << r.out.toStdString();

        // The same steps with the chosen value appended must leave no warning at all.
        r = RunCli(QStringList{QStringLiteral("edit")} + c.steps + QStringList{c.chosen, QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(Strings(r.Json().value(QStringLiteral("warnings"))), QStringList()) << context.toStdString();
    }
}

TEST(CliWarnings, ValidateMarksWarningsAndKeepsErrorsApart)
{
    Result r = RunCli({QStringLiteral("validate"), QStringLiteral("kVOR400-P-XXXB-XP-XXXXX-22-XXXX")});
    EXPECT_EQ(r.exit, 0);
    // A warning alone keeps exit 0 and is printed before the verdict line.
    EXPECT_EQ(r.out, QStringLiteral("uwaga: Nie wybrano napięcia sterującego modułu IO1 (typu B)!\n"
                                    "(jest X, wymagany [1|2|4])\npoprawny kVOR400 0\n"));

    // An error and a warning in one code: the error under "messages", the warning beside it.
    r = RunCli({QStringLiteral("validate"), QStringLiteral("kVOR400-P-KXXX-XP-XXXXX-22-XXXQ"), QStringLiteral("--json")});
    // The error makes exit 1, while the warnings still come out beside it.
    EXPECT_EQ(r.exit, 1);
    const QJsonObject json = r.Json();
    EXPECT_FALSE(json.value(QStringLiteral("valid")).toBool());
    EXPECT_EQ(Strings(json.value(QStringLiteral("messages"))),
              QStringList{QStringLiteral("Nieprawidłowy kod napięcia sterującego IO1!\r\n(jest Q, wymagany [X|1|2|4])")});
    const QStringList warnings = Strings(json.value(QStringLiteral("warnings")));
    // Warnings keep their order: the two-position note for the K module comes first, then the
    // missing value of IO4.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings.at(0).startsWith(QStringLiteral("Moduł We/Wy typu K zajmuje dwie pozycje!")));
    EXPECT_TRUE(warnings.at(1).startsWith(QStringLiteral("Nie wybrano napięcia sterującego modułu IO4 (typu K)!")));

}

TEST(CliWarnings, ExportOfAnIncompleteCodeWarnsOnStderrAndWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both the CSV and the PDF writer are checked, each into its own file in the temporary
    // directory.
    for (const QString& name : {QStringLiteral("plate.csv"), QStringLiteral("plate.pdf")}) {
        const QString file = dir.filePath(name);
        const Result r = RunCli({QStringLiteral("export"), QStringLiteral("kVOR400-P-XXXB-XP-XXXXX-22-XXXX"),
                                 QStringLiteral("-o"), file});
        EXPECT_EQ(r.exit, 0) << r.err.toStdString();
        // On stderr the warning carries the program name and "uwaga: " in front, with its line
        // break as LF.
        EXPECT_EQ(r.err, QStringLiteral("vemra-cli: uwaga: Nie wybrano napięcia sterującego modułu IO1 (typu B)!\n"
                                        "(jest X, wymagany [1|2|4])\n"));
        // A size above zero shows the file was written despite the warning.
        EXPECT_GT(QFileInfo(file).size(), 0) << name.toStdString();
    }
    // A complete code exports without a word on stderr.
    const Result r = RunCli({QStringLiteral("export"), QStringLiteral("kVOR400-P-XXXB-XP-XXXXX-22-XXX2"),
                             QStringLiteral("-o"), dir.filePath(QStringLiteral("complete.csv"))});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.err, QString());
}

// Texts holding every control character of the C0 and C1 ranges and DEL, as a user may paste
// them into a name: the JSON that edit prints parses, and the texts come back unchanged.
TEST(CliWarnings, JsonEscapesEveryControlCharacter)
{
    QString controls;
    for (char16_t c = 1; c < 0x20; ++c)
        if (c != u'\t' && c != u'\n' && c != u'\r') // XML cannot hold the others; the tool drops them
            controls += QChar(c);
    QString high;
    // This builds 33 characters, DEL at 0x7F through 0x9F, all of which must survive the round
    // trip.
    for (char16_t c = 0x7F; c <= 0x9F; ++c)
        high += QChar(c);
    // The expected stored text: Q, the high range, then tab, quote, backslash and 1, which JSON
    // must escape in their own ways.
    const QString typed = QStringLiteral("Q") + high + QStringLiteral("\t\"\\") + QStringLiteral("1");
    const Result r = RunCli({QStringLiteral("edit"), DefaultCode, QStringLiteral("3=module.IO.A"),
                             QStringLiteral("X3.text.IO.A.IN.1.1=") + typed + controls, QStringLiteral("--json")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    // Every character but the last is checked, so only a closing newline may appear raw; any
    // newline, tab or other control inside the JSON must be escaped.
    for (char16_t c = 0; c < 0x20; ++c)
        EXPECT_FALSE(r.out.left(r.out.size() - 1).contains(QChar(c))) << "raw control character " << int(c);
    for (const QChar c : high)
        EXPECT_FALSE(r.out.contains(c)) << "raw control character " << int(c.unicode());
    EXPECT_TRUE(r.out.contains(QStringLiteral("\\u007f"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\\u009f")));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Parsed back, the text equals typed exactly, so nothing was lost or added in escaping.
    EXPECT_EQ(document.object().value(QStringLiteral("texts")).toObject().value(QStringLiteral("X3.text.IO.A.IN.1.1")).toString(),
              typed);

    // The program itself, checked by another JSON reader.
    QProcess cli;
    // A second run without the dropped controls, as a real process, whose output a separate JSON
    // reader then parses.
    cli.start(QStringLiteral(KVOR_CLI), {QStringLiteral("edit"), DefaultCode, QStringLiteral("3=module.IO.A"),
                                          QStringLiteral("X3.text.IO.A.IN.1.1=") + typed, QStringLiteral("--json")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QProcess reader;
    // Python prints each code point of the text as four lowercase hex digits, for example Q as
    // 0051 and DEL as 007f.
    reader.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                             QStringLiteral("import json,sys; t=json.load(sys.stdin)['texts']['X3.text.IO.A.IN.1.1']; "
                                                            "print(' '.join('%04x' % ord(c) for c in t))")});
    ASSERT_TRUE(reader.waitForStarted());
    // The tool's stdout becomes the reader's stdin. Closing the write channel gives Python the end
    // of input that json.load waits for.
    reader.write(cli.readAllStandardOutput());
    reader.closeWriteChannel();
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    QStringList codes;
    for (const QChar c : typed)
        codes.append(QStringLiteral("%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')));
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), codes.join(QLatin1Char(' ')));
}

TEST(CliWarnings, FamilyNameInAnyLetterCase)
{
    // Family, letters and X are all given in lowercase and come back in the canonical spelling
    // kVOR400.
    Result r = RunCli({QStringLiteral("reconstruct"), QStringLiteral("kvor400-p-xxxa-xp-xxxxx-22-xxx2")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("kVOR400-P-XXXA-XP-XXXXX-22-XXX2\n"));
    // A code split by spaces, with letters in mixed case, is also accepted; the result is filled
    // to the full layout.
    r = RunCli({QStringLiteral("reconstruct"), QStringLiteral("KVOR600 p 100 02"), QStringLiteral("--json")});
    EXPECT_EQ(r.Json().value(QStringLiteral("family")).toString(), QStringLiteral("kVOR600"));
    EXPECT_EQ(r.Json().value(QStringLiteral("result")).toString(), QStringLiteral("kVOR600-P-100-02-XXXXXXXXXXX-X-22"));

    // Validate accepts the lowercase spelling too and names the family in its canonical form.
    r = RunCli({QStringLiteral("validate"), QStringLiteral("kvor400-p-xxxa-xp-xxxxx-22-xxx2")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("poprawny kVOR400 0\n"));
    r = RunCli({QStringLiteral("validate"), QStringLiteral("KVOR100-S-I5-220"), QStringLiteral("--json")});
    EXPECT_TRUE(r.Json().value(QStringLiteral("valid")).toBool());
    EXPECT_EQ(r.Json().value(QStringLiteral("family")).toString(), QStringLiteral("kVOR100"));

    // What validate takes, the other commands take.
    r = RunCli({QStringLiteral("describe"), QStringLiteral("kvor300-c51-220")});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("kVOR300"))) << r.out.toStdString();

    // A name that is no family stays unknown.
    r = RunCli({QStringLiteral("validate"), QStringLiteral("kvor900-x")});
    EXPECT_EQ(r.exit, 1);
    // An unknown name is echoed as typed, in lowercase, both in the message and in the verdict,
    // and the exit code is 1.
    EXPECT_EQ(r.out, QStringLiteral("Nieznany typ kVOR (kvor900)\nniepoprawny kvor900\n"));
}

} // namespace

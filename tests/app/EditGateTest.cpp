// `vemra-cli edit` takes what the editor would take and nothing else, and no sequence of its steps
// loses a typed text or lets the plate, the code and the saved document disagree.
#include "CliInProcess.h"

#include "families/kVORFamilies.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using CliInProcess::Result;
using CliInProcess::RunCli;

const QString Code400 = QStringLiteral("kVOR400-P-XXXX-XP-XXXXX-22-XXXX");
const QString Code600 = QStringLiteral("kVOR600-W-002-02-15XXXXXXXXX-X-22");

QString DefaultCode(const char* aFamily)
{
    return TkVORFamilies::CreateInstance(QString::fromLatin1(aFamily), 0)->Version();
}

Result Edit(QStringList aArgs)
{
    aArgs.prepend(QStringLiteral("edit"));
    aArgs.append(QStringLiteral("--json"));
    return RunCli(aArgs);
}

QString TextOf(const Result& aResult, const QString& aID)
{
    return aResult.Json().value(QStringLiteral("texts")).toObject().value(aID).toString(QStringLiteral("<none>"));
}

class EditGateTest : public ::testing::Test {
protected:
    QString File(const char* aName) const { return folder.filePath(QString::fromLatin1(aName)); }

    QByteArray Read(const char* aName) const
    {
        QFile file(File(aName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(EditGateTest, RefusesEveryStepTheEditorCannotTake)
{
    const struct {
        QStringList args;
        const char* message; // a part of the message on stderr
    } cases[] = {
        // Moves only where the plate drags: the kVOR400 I/O slots, the rack's positions.
        {{Code400, QStringLiteral("3=module.IO.A"), QStringLiteral("move:3:1")}, "X3 do slotu X1"},
        {{Code400, QStringLiteral("move:7:3")}, "X7 do slotu X3"},
        {{DefaultCode("kVOR200"), QStringLiteral("move:2:1")}, "X2 do slotu X1"},
        {{DefaultCode("kVOR300"), QStringLiteral("move:2:1")}, "X2 do slotu X1"},
        // Texts only where a click opens the text dialog.
        {{Code400, QStringLiteral("3=module.IO.A"), QStringLiteral("text.IO.A.IN.1.1=HACK")}, "text.IO.A.IN.1.1"},
        {{Code400, QStringLiteral("3=module.IO.A"), QStringLiteral("X3.text.IO.A.XN.1.const=HACK")}, "X3.text.IO.A.XN.1.const"},
        // Modules only where the menu entry is enabled.
        {{Code600, QStringLiteral("301=module.IO.QBI-40")}, "X301"},
        // Addresses within the stored range and free in their group.
        {{Code600, QStringLiteral("addr:106=0")}, "AU1 w pozycji 101"},
        {{Code600, QStringLiteral("addr:106=16")}, "0–15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Result r = Edit(c.args + QStringList{QStringLiteral("--save"), File("refused.xml")});
        EXPECT_EQ(r.exit, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(File("refused.xml")));
    }
    // The same steps where the editor takes them.
    EXPECT_EQ(Edit({Code600, QStringLiteral("--style"), QStringLiteral("1"), QStringLiteral("301=module.IO.QBI-40")}).exit, 0);
    EXPECT_EQ(Edit({Code400, QStringLiteral("3=module.IO.A"), QStringLiteral("move:3:5")}).exit, 0);
    EXPECT_EQ(Edit({Code600, QStringLiteral("addr:106=7")}).exit, 0);
}

TEST_F(EditGateTest, CrowdedKModuleKeepsItsNamesLiveAndSaved)
{
    const QString output = QStringLiteral("X3.text.IO.K.OU.4.4");
    const QStringList typed{Code400, QStringLiteral("3=module.IO.K"), output + QStringLiteral("=Wyłącznik Q1"),
                            QStringLiteral("4=module.IO.A")};
    const Result freed = Edit(typed + QStringList{QStringLiteral("4=module.IO.X")});
    ASSERT_EQ(freed.exit, 0) << freed.err.toStdString();
    EXPECT_EQ(TextOf(freed, output), QStringLiteral("Wyłącznik Q1"));

    // Saved while crowded, opened and freed.
    ASSERT_EQ(Edit(typed + QStringList{QStringLiteral("--save"), File("crowded.xml")}).exit, 0);
    const Result reopened = Edit({QStringLiteral("--doc"), File("crowded.xml"), QStringLiteral("4=module.IO.X")});
    EXPECT_EQ(TextOf(reopened, output), QStringLiteral("Wyłącznik Q1")) << reopened.err.toStdString();
    // Undo of the freeing crowds it again, redo frees it with the name.
    const Result undone = Edit(typed + QStringList{QStringLiteral("4=module.IO.X"), QStringLiteral("undo"), QStringLiteral("redo")});
    EXPECT_EQ(TextOf(undone, output), QStringLiteral("Wyłącznik Q1"));
}

TEST_F(EditGateTest, BlankTextIsTheDefaultNameLiveAndSaved)
{
    const QString input = QStringLiteral("X3.text.IO.A.IN.1.1");
    const Result plain = Edit({Code400, QStringLiteral("3=module.IO.A")});
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")}) {
        const Result r = Edit({Code400, QStringLiteral("3=module.IO.A"), input + QStringLiteral("=Q1"), input + QLatin1Char('=') + blank,
                               QStringLiteral("--save"), File("blank.xml")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(TextOf(r, input), TextOf(plain, input));
        EXPECT_FALSE(Read("blank.xml").contains("Q1"));
    }
}

TEST_F(EditGateTest, NominalValueGetsItsDefaultBack)
{
    const QString code = DefaultCode("kVOR200");
    const QString nominal = QStringLiteral("X1.nom.text.IA.A.I1L1.1.1");
    const Result plain = Edit({code});
    ASSERT_NE(TextOf(plain, nominal), QStringLiteral("<none>")) << plain.out.toStdString();
    const Result typed = Edit({code, nominal + QStringLiteral("=5 A")});
    EXPECT_EQ(TextOf(typed, nominal), QStringLiteral("5 A"));
    const Result reset = Edit({code, nominal + QStringLiteral("=5 A"), nominal + QLatin1Char('=')});
    EXPECT_EQ(TextOf(reset, nominal), TextOf(plain, nominal));
}

// A module name, with any character in it, comes back exactly with the code and the texts it
// gives, over undo and redo and after reopening.
TEST_F(EditGateTest, RackModuleNameComesBackExactly)
{
    const QString current = QStringLiteral("X106.text.IA.QIC-40.MN.1");
    const QString voltage = QStringLiteral("X101.text.IA.QUV-40.MN.1");
    const struct {
        QString id;
        QString name;
    } cases[] = {{current, QStringLiteral("Feeder CT")}, {voltage, QStringLiteral("AU=5 Pola")}, {voltage, QStringLiteral("a=b=c")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Result renamed = Edit({Code600, c.id + QLatin1Char('=') + c.name, QStringLiteral("--save"), File("named.xml")});
        ASSERT_EQ(renamed.exit, 0) << renamed.err.toStdString();
        EXPECT_EQ(TextOf(renamed, c.id), c.name);
        const Result again = Edit({Code600, c.id + QLatin1Char('=') + c.name, QStringLiteral("undo"), QStringLiteral("redo")});
        EXPECT_EQ(again.Json(), renamed.Json());
        const Result reopened = Edit({QStringLiteral("--doc"), File("named.xml")});
        EXPECT_EQ(reopened.Json(), renamed.Json());
        EXPECT_TRUE(reopened.err.isEmpty()) << reopened.err.toStdString();
    }
}

} // namespace

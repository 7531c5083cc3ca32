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
        // A rack position that a two-position module covers takes nothing; a two-position module
        // goes only where the position beside it is free and in the subrack.
        {{Code600, QStringLiteral("move:101:105")}, "Pozycję 105 zakrywa moduł z pozycji 106"},
        {{Code600, QStringLiteral("move:106:102")}, "zakryłby moduł z pozycji 101"},
        {{Code600, QStringLiteral("move:204:201")}, "Pozycję 201 zakrywa moduł z pozycji 202"},
        {{Code600, QStringLiteral("move:106:101")}, "nie mieści się w pozycji 101"},
        // Texts only where a click opens the text dialog.
        {{Code400, QStringLiteral("3=module.IO.A"), QStringLiteral("text.IO.A.IN.1.1=HACK")}, "text.IO.A.IN.1.1"},
        {{Code400, QStringLiteral("3=module.IO.A"), QStringLiteral("X3.text.IO.A.XN.1.const=HACK")}, "X3.text.IO.A.XN.1.const"},
        // Modules only where the menu entry is enabled.
        {{Code600, QStringLiteral("301=module.IO.QBI-40")}, "X301"},
        {{Code600, QStringLiteral("105=module.IO.QSO-40-C")}, "Pozycję 105 zakrywa moduł z pozycji 106"},
        {{Code600, QStringLiteral("105=module.X.X")}, "X105"},
        {{Code600, QStringLiteral("102=module.IA.QIC-40")}, "zakryłby moduł z pozycji 101"},
        // Addresses within the stored range and free in their group.
        {{Code600, QStringLiteral("addr:106=0")}, "AU1 w pozycji 101"},
        {{Code600, QStringLiteral("addr:106=16")}, "0–15"},
        // The trip-output control module shares its numbering with the relay output modules.
        {{Code600, QStringLiteral("207=module.IO.QSO-40-A"), QStringLiteral("addr:205=1")}, "YS1 w pozycji 207"},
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
    // Trip modules are placed with no address bit yet; they may share that.
    EXPECT_EQ(Edit({Code600, QStringLiteral("108=module.IO.QTO-40"), QStringLiteral("110=module.IO.QTO-40"), QStringLiteral("addr:110=0")}).exit, 0);
    EXPECT_EQ(Edit({Code600, QStringLiteral("106=module.X.X"), QStringLiteral("105=module.IO.QSO-40-C")}).exit, 0);
    EXPECT_EQ(Edit({Code600, QStringLiteral("move:106:110")}).exit, 0);
    EXPECT_EQ(Edit({Code600, QStringLiteral("move:106:105")}).exit, 0);
}

// A covered position lists every module, none of them to be chosen; a free one offers them.
TEST_F(EditGateTest, CoveredPositionOffersNothing)
{
    const auto enabled = [](const Result& aResult) {
        const QJsonArray modules = aResult.Json().value(QStringLiteral("modules")).toArray();
        QStringList ids;
        for (const QJsonValue& module : modules)
            if (module.toObject().value(QStringLiteral("enabled")).toBool())
                ids.append(module.toObject().value(QStringLiteral("id")).toString());
        return std::pair{qsizetype(modules.size()), ids};
    };
    const auto [coveredCount, coveredEnabled] = enabled(RunCli({QStringLiteral("modules"), Code600, QStringLiteral("105"), QStringLiteral("--json")}));
    EXPECT_GT(coveredCount, 10);
    EXPECT_TRUE(coveredEnabled.isEmpty()) << coveredEnabled.join(u' ').toStdString();
    const auto [freeCount, freeEnabled] = enabled(RunCli({QStringLiteral("modules"), Code600, QStringLiteral("110"), QStringLiteral("--json")}));
    EXPECT_EQ(freeCount, coveredCount);
    EXPECT_TRUE(freeEnabled.contains(QStringLiteral("module.IA.QIC-40")));
    // Beside an occupied position a two-position module is greyed.
    const auto [besideCount, besideEnabled] = enabled(RunCli({QStringLiteral("modules"), Code600, QStringLiteral("102"), QStringLiteral("--json")}));
    EXPECT_FALSE(besideEnabled.contains(QStringLiteral("module.IA.QIC-40")));
    EXPECT_TRUE(besideEnabled.contains(QStringLiteral("module.IO.QBI-40")));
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

// A module name is only a name: the code, the rating and the channel labels stay, with any
// character in the name, over undo and redo and after reopening.
TEST_F(EditGateTest, RackModuleNameNeverChangesTheDrawing)
{
    const Result plain = Edit({Code600});
    const auto others = [](const Result& aResult, const QString& aName) {
        QJsonObject texts = aResult.Json().value(QStringLiteral("texts")).toObject();
        texts.remove(aName);
        return texts;
    };
    const QString current = QStringLiteral("X106.text.IA.QIC-40.MN.1");
    const QString voltage = QStringLiteral("X101.text.IA.QUV-40.MN.1");
    const struct {
        QString id;
        QString name;
    } cases[] = {{current, QStringLiteral("Feeder CT")}, {current, QStringLiteral("AJ2")}, {current, QStringLiteral("=AJ2")},
                 {voltage, QStringLiteral("AU=5 Pola")}, {voltage, QStringLiteral("AU5")}, {voltage, QStringLiteral("a=b=c")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Result renamed = Edit({Code600, c.id + QLatin1Char('=') + c.name, QStringLiteral("--save"), File("named.xml")});
        ASSERT_EQ(renamed.exit, 0) << renamed.err.toStdString();
        EXPECT_EQ(renamed.Json().value(QStringLiteral("version")), plain.Json().value(QStringLiteral("version")));
        EXPECT_EQ(TextOf(renamed, c.id), c.name);
        EXPECT_EQ(others(renamed, c.id), others(plain, c.id));
        const Result again = Edit({Code600, c.id + QLatin1Char('=') + c.name, QStringLiteral("undo"), QStringLiteral("redo")});
        EXPECT_EQ(again.Json(), renamed.Json());
        const Result reopened = Edit({QStringLiteral("--doc"), File("named.xml")});
        EXPECT_EQ(reopened.Json(), renamed.Json());
        EXPECT_TRUE(reopened.err.isEmpty()) << reopened.err.toStdString();
        // A current module placed next takes a number of its own.
        const Result next = Edit({QStringLiteral("--doc"), File("named.xml"), QStringLiteral("110=module.IA.QIC-40")});
        EXPECT_EQ(TextOf(next, QStringLiteral("X110.text.IA.QIC-40.MN.1")), c.name == QStringLiteral("AJ2") ? QStringLiteral("AJ3") : QStringLiteral("AJ2"));
    }
    // The description keeps the rating of the renamed current module.
    ASSERT_EQ(Edit({Code600, current + QStringLiteral("=Feeder CT"), QStringLiteral("--save"), File("feeder.xml")}).exit, 0);
    const Result described = RunCli({QStringLiteral("describe"), QStringLiteral("--doc"), File("feeder.xml")});
    EXPECT_TRUE(described.out.contains(QStringLiteral("(Feeder CT, In=5 A(z)<sup>*</sup>)"))) << described.out.toStdString();
}

// A drawing stored before module numbers were kept numbers each module by its name, as it was drawn.
TEST_F(EditGateTest, StoredRackNumbersItsModulesByTheirNames)
{
    ASSERT_EQ(Edit({Code600, QStringLiteral("--save"), File("rack.xml")}).exit, 0);
    QByteArray rack = Read("rack.xml");
    ASSERT_TRUE(rack.contains(">X106=module.IA.QIC-40=AJ1<"));
    rack.replace(">X106=module.IA.QIC-40=AJ1<", ">X106=module.IA.QIC-40=AJ3<");
    QFile file(File("old.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rack);
    file.close();
    const Result r = Edit({QStringLiteral("--doc"), File("old.xml")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_EQ(TextOf(r, QStringLiteral("X106.text.IA.QIC-40.IN.2.18")), QStringLiteral("I3 L2"));
    EXPECT_EQ(r.Json().value(QStringLiteral("version")).toString(), QStringLiteral("kVOR600-W-002-02-1XXXXXXXXXX-X-22"));
}

// A stored rack with a module the drawing cannot show (covered by its neighbour, or in the third
// subrack of a drawing showing two) opens without it, and every command that reads the document
// names it; what is then drawn, listed and exported agrees.
TEST_F(EditGateTest, StoredRackOpensWithoutWhatItCannotShowAndSaysSo)
{
    ASSERT_EQ(Edit({Code600, QStringLiteral("--save"), File("rack.xml")}).exit, 0);
    const QByteArray rack = Read("rack.xml");
    const Result plain = Edit({QStringLiteral("--doc"), File("rack.xml")});
    ASSERT_EQ(RunCli({QStringLiteral("export"), QStringLiteral("--doc"), File("rack.xml"), QStringLiteral("-o"), File("plain.csv")}).exit, 0);
    const struct {
        const char* module;
        const char* message;
    } cases[] = {{"X105=module.IO.QBI-40=AD1", "Moduł module.IO.QBI-40 z pozycji 105, którą zakrywa moduł z pozycji 106, pominięto."},
                 {"X301=module.IO.QBI-40=AD1", "Moduł module.IO.QBI-40 z pozycji 301 trzeciej kasety, której rysunek nie pokazuje, pominięto."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        QByteArray extended = rack;
        const qsizetype end = extended.indexOf("</Modules>");
        ASSERT_GT(end, 0);
        extended.insert(end, QByteArray("<Module addr=\"1\">") + c.module + "</Module>");
        QFile file(File("extended.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(extended);
        file.close();
        const QString message = QStringLiteral("vemra-cli: ") + QString::fromUtf8(c.message);
        const Result r = Edit({QStringLiteral("--doc"), File("extended.xml"), QStringLiteral("--save"), File("opened.xml")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(r.err.trimmed(), message);
        EXPECT_EQ(r.Json(), plain.Json());
        EXPECT_FALSE(Read("opened.xml").contains(c.module));
        for (const QStringList& command :
             {QStringList{QStringLiteral("describe"), QStringLiteral("--doc"), File("extended.xml")},
              QStringList{QStringLiteral("export"), QStringLiteral("--doc"), File("extended.xml"), QStringLiteral("-o"), File("list.csv")}}) {
            const Result other = RunCli(command);
            EXPECT_EQ(other.exit, 0) << other.err.toStdString();
            EXPECT_EQ(other.err.trimmed(), message) << command.first().toStdString();
        }
        EXPECT_EQ(Read("list.csv"), Read("plain.csv"));
    }
}

} // namespace

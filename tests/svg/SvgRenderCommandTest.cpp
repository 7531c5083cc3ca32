#include "app/cli/Cli.h"

#include "SvgTestSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvor::svg::test;

namespace {

struct Result {
    int exit = 0;
    QString out;
    QString err;
};

Result runCli(const QStringList& args) {
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exit = Cli::Run(args, out, err);
    out.flush();
    err.flush();
    return result;
}

class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        ASSERT_TRUE(scratch.isValid());
    }
    QTemporaryDir scratch;
};

TEST_F(RenderCommand, WritesATransparentPngWhoseLongerSideIsTheSize) {
    const QString png = scratch.filePath(QStringLiteral("paths.png"));
    const Result result = runCli({QStringLiteral("render"), fixturePath(QStringLiteral("paths.svg")), QStringLiteral("-o"),
                                  png, QStringLiteral("--size"), QStringLiteral("400")});
    EXPECT_EQ(result.exit, Cli::ExitOk) << result.err.toStdString();
    EXPECT_EQ(result.out, png + QStringLiteral(" 400x300\n"));
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(400, 300));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);               // background left transparent
    EXPECT_EQ(image.pixel(40, 30), qRgb(0xe0, 0x30, 0x30));  // inside the first, red triangle
}

TEST_F(RenderCommand, DefaultSizeIs4800) {
    const QString png = scratch.filePath(QStringLiteral("strip.png"));
    const Result result = runCli({QStringLiteral("render"), fixturePath(QStringLiteral("Sample_Template.svg")),
                                  QStringLiteral("-o"), png});
    EXPECT_EQ(result.exit, Cli::ExitOk) << result.err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(4800, 2400));
}

TEST_F(RenderCommand, InputThatIsNotXmlExitsTwoWithOneLineOnStderr) {
    const QString notXml = scratch.filePath(QStringLiteral("notes.svg"));
    QFile file(notXml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some notes, no markup at all");
    file.close();
    const QString png = scratch.filePath(QStringLiteral("out.png"));
    const Result result = runCli({QStringLiteral("render"), notXml, QStringLiteral("-o"), png});
    EXPECT_EQ(result.exit, Cli::ExitUsage);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(result.err.contains(notXml)) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

TEST_F(RenderCommand, WrongArgumentsAreUsageErrors) {
    const QString svg = fixturePath(QStringLiteral("paths.svg"));
    const QString png = scratch.filePath(QStringLiteral("x.png"));
    for (const QStringList& args : {QStringList{QStringLiteral("render"), svg},
                                    QStringList{QStringLiteral("render"), QStringLiteral("-o"), png},
                                    QStringList{QStringLiteral("render"), svg, QStringLiteral("-o"), png, QStringLiteral("--size"), QStringLiteral("0")},
                                    QStringList{QStringLiteral("render"), svg, QStringLiteral("-o"), png, QStringLiteral("--size"), QStringLiteral("big")},
                                    QStringList{QStringLiteral("render"), svg, svg, QStringLiteral("-o"), png}}) {
        const Result result = runCli(args);
        EXPECT_EQ(result.exit, Cli::ExitUsage) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("vemra-cli: "))) << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(png));
}

} // namespace

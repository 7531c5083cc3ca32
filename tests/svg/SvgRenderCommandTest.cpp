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

// The image has the pixel size rsvg-convert (librsvg 2.54) gives the same file for the same
// longer side: the other side rounded up, and where its exact length is a whole number, the
// rounding of the lengths as librsvg reads them (sizes measured from rsvg-convert).
TEST_F(RenderCommand, ImageHasLibrsvgsPixelSize) {
    struct Case {
        const char* width;
        const char* height;
        bool outerSize;  // width and height given beside the view box
        int size;
        QSize expected;
    };
    const Case cases[] = {
        {"70mm", "191mm", true, 1600, {587, 1600}},          // a plate's exported SVG
        {"100", "30.7", true, 1000, {1000, 308}},            // 307 exactly, 307.000008 as read
        {"100", "30.3", true, 1000, {1000, 303}},            // 303 exactly, 302.99999 as read
        {"100", "33.3333", true, 1000, {1000, 334}},
        {"117", "19.5", true, 600, {600, 100}},
        {"341.4mm", "102.42mm", true, 1600, {1600, 481}},    // 480 exactly, a hair over in pixels
        {"312.5mm", "131.25mm", true, 1600, {1600, 673}},
        {"1.25mm", "50mm", true, 800, {21, 800}},
        {"431", "404", false, 4800, {4800, 4500}},           // only a view box
        {"100", "30.7", false, 1000, {1000, 308}},
    };
    for (const Case& c : cases) {
        const QString width = QString::fromLatin1(c.width).remove(QStringLiteral("mm"));
        const QString height = QString::fromLatin1(c.height).remove(QStringLiteral("mm"));
        const QString outer = c.outerSize ? QStringLiteral(" width='%1' height='%2'").arg(QLatin1StringView(c.width), QLatin1StringView(c.height))
                                          : QString();
        const QString svg = scratch.filePath(QStringLiteral("sized.svg"));
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %2'%3><rect width='%1' height='%2'/></svg>")
                       .arg(width, height, outer)
                       .toUtf8());
        file.close();
        const QString png = scratch.filePath(QStringLiteral("sized.png"));
        const Result result = runCli({QStringLiteral("render"), svg, QStringLiteral("-o"), png, QStringLiteral("--size"), QString::number(c.size)});
        ASSERT_EQ(result.exit, Cli::ExitOk) << result.err.toStdString();
        const QImage image(png);
        EXPECT_EQ(image.size(), c.expected) << c.width << " x " << c.height << " at " << c.size;
        // The drawing starts at the top left corner, as in librsvg's image: the part of a pixel
        // left over lies at the far end of the side rounded up, not half on either end.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << c.width << " x " << c.height;
    }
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

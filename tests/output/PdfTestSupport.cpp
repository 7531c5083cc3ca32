/*
 * Runs poppler command-line tools on a PDF held in memory and turns their output into values a
 * test can check: word boxes from pdftotext's bounding-box XHTML, a page rendered by pdftoppm,
 * layout text, and the rows of pdffonts. Every reader goes through RunTool. RunTool writes the
 * bytes into a fresh temporary directory and runs the tool with the file path placed between the
 * leading and trailing arguments. Failures are recorded through gtest without stopping the test,
 * so the caller still gets whatever output there was, possibly empty.
 */
#include "PdfTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace PdfTestSupport {

QString RunTool(const QString& aTool, const QStringList& aArguments, const QByteArray& aPdf,
                const QStringList& aAfterFile)
{
    // QTemporaryDir deletes the directory and the file when it goes out of scope, which here is
    // only after the process has finished.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.pdf"));
    QFile file(path);
    // A failed or short write is recorded, but the tool is still run on whatever was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(aPdf) != aPdf.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    file.close();
    QProcess process;
    process.start(aTool, QStringList(aArguments) << path << aAfterFile);
    // Waits at most 30 seconds. A timeout and a non-zero exit code are both reported with the
    // tool's standard error, and the output read next may be partial or empty.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        ADD_FAILURE() << aTool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<TWord> Words(const QByteArray& aPdf, int aPage)
{
    const QString page = QString::number(aPage);
    // Setting both -f and -l to the same number limits the output to one page; the trailing "-"
    // sends the XHTML to standard output instead of a file.
    const QString xml = RunTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-bbox"), QStringLiteral("-f"), page, QStringLiteral("-l"), page}, aPdf,
                                {QStringLiteral("-")});
    QList<TWord> words;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Only <word> start elements are taken; readElementText reads the word's text and moves
        // past its end tag.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        TWord word;
        word.xMin = attributes.value(QLatin1String("xMin")).toDouble();
        word.yMin = attributes.value(QLatin1String("yMin")).toDouble();
        word.xMax = attributes.value(QLatin1String("xMax")).toDouble();
        word.yMax = attributes.value(QLatin1String("yMax")).toDouble();
        word.text = reader.readElementText();
        words.append(word);
    }
    return words;
}

QImage PageImage(const QByteArray& aPdf, int aPage, int aDpi)
{
    QTemporaryDir dir;
    const QString page = QString::number(aPage);
    // With -singlefile, pdftoppm writes the output root plus ".png" with no page suffix, which is
    // why page.png is read back from the same directory.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(aDpi),
             QStringLiteral("-f"), page, QStringLiteral("-l"), page},
            aPdf, {dir.filePath(QStringLiteral("page"))});
    const QImage image(dir.filePath(QStringLiteral("page.png")));
    // A missing image is reported, and the null QImage is still returned.
    EXPECT_FALSE(image.isNull()) << "pdftoppm wrote no page " << aPage;
    return image;
}

QString Text(const QByteArray& aPdf)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, aPdf, {QStringLiteral("-")});
}

QList<QStringList> Fonts(const QByteArray& aPdf)
{
    QList<QStringList> rows;
    const QStringList lines = RunTool(QStringLiteral("pdffonts"), {}, aPdf).split(QLatin1Char('\n'));
    // Starts at 2 to skip the header line of pdffonts and the rule line under it. Splitting at
    // whitespace turns a value that contains blanks into several entries.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
            rows.append(lines.at(i).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    }
    return rows;
}

TWord FindWord(const QList<TWord>& aWords, const QString& aText)
{
    for (const TWord& word : aWords) {
        if (word.text == aText)
            return word;
    }
    // After the failure, an empty TWord with a zero box is returned, so the caller can go on.
    ADD_FAILURE() << "no word " << aText.toStdString();
    return {};
}

} // namespace PdfTestSupport

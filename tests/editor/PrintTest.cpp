// Printing: the printed pages and those of the print preview are the pages of the PDF export,
// at their true size whatever the printer's resolution.
#include "EditorTestSupport.h"

#include "document/SafeFileSave.h"
#include "output/PdfExport.h"
#include "ui/editor/MainForm.h"
#include "ui/editor/ModulesFrame.h"
#include "ui/kvDataModule.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace EditorTest;

namespace {

// The pages of a PDF as grey images at two pixels per millimetre: an A4 page is a whole number
// of pixels either way, so that a page turned a quarter lies on the same pixel grid.
QList<QImage> RenderedPages(const QString& aPdf)
{
    const QString prefix = aPdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50.8"), QStringLiteral("-gray"),
                                                   QStringLiteral("-png"), aPdf, prefix});
    const QFileInfo info(aPdf);
    QStringList names = QDir(info.absolutePath())
                            .entryList({info.fileName() + QStringLiteral(".page*.png")}, QDir::Files, QDir::Name);
    QList<QImage> pages;
    for (const QString& name : names)
        pages.append(QImage(info.absoluteDir().filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

// The share of pixels whose grey differs by more than a quarter; 1 for images of other sizes.
// Compared in cells of 2 mm, so that the way a rasteriser treats text turned a quarter does not
// count, while a page a millimetre out of place or scale still does.
double Difference(const QImage& aFirst, const QImage& aSecond)
{
    if (aFirst.size() != aSecond.size())
        return 1;
    const QSize cells = aFirst.size() / 4;
    const QImage aA = aFirst.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage aB = aSecond.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 differing = 0;
    for (int y = 0; y < aA.height(); ++y) {
        const uchar* a = aA.constScanLine(y);
        const uchar* b = aB.constScanLine(y);
        for (int x = 0; x < aA.width(); ++x)
            differing += std::abs(int(a[x]) - int(b[x])) > 64;
    }
    return double(differing) / (qint64(aA.width()) * aA.height());
}

} // namespace

class PrintTest : public MainWindowSuite {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QFile::remove(TMainForm::SettingsFileName());
        QFile::remove(BackupFileName(TMainForm::SettingsFileName()));
        form = std::make_unique<TMainForm>();
    }
    void cleanup() { form.reset(); }

    void printedPagesAreThePdfPages_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("resolution");
        QTest::newRow("one portrait page, 300 dpi") << "kVOR400" << 300;
        QTest::newRow("one portrait page, 1200 dpi") << "kVOR400" << 1200;
        QTest::newRow("rack with a landscape page, 600 dpi") << "kVOR600" << 600;
    }
    void printedPagesAreThePdfPages()
    {
        QFETCH(QString, family);
        QFETCH(int, resolution);
        ShowFamily(family);
        QTemporaryDir dir;
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        QVERIFY(PdfExport::ComposePdf(*Frame()->kVORModules(), Frame()->PlateDocument(), form->mTitle()->toPlainText(),
                                      form->mComment()->toPlainText(), false, exported));
        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setResolution(resolution);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            printer.setFullPage(true);
            form->PrintTo(&printer);
        }
        const QList<QImage> pdfPages = RenderedPages(exported);
        const QList<QImage> printedPages = RenderedPages(printed);
        QVERIFY(!pdfPages.isEmpty());
        QCOMPARE(printedPages.size(), pdfPages.size());
        for (int i = 0; i < pdfPages.size(); ++i) {
            QImage page = pdfPages.at(i);
            // A landscape page comes out turned a quarter clockwise on the portrait paper.
            if (page.width() > page.height())
                page = page.transformed(QTransform().rotate(90));
            const double difference = Difference(page, printedPages.at(i));
            QVERIFY2(difference < 0.002, qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(difference)));
        }
    }

    void previewShowsThePdfPages()
    {
        ShowFamily(QStringLiteral("kVOR600"));
        QTemporaryDir dir;
        const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
        QVERIFY(PdfExport::ComposePdf(*Frame()->kVORModules(), Frame()->PlateDocument(), QString(), QString(), false, exported));
        const qsizetype pdfPages = RenderedPages(exported).size();
        int previewPages = -1;
        ModalAnswerer answerer([&previewPages](QWidget* aWindow) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(aWindow);
            if (!dialog)
                return;
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            previewPages = preview ? preview->pageCount() : 0;
            dialog->reject();
        });
        form->actPrint()->trigger();
        QCOMPARE(answerer.Count(), 1);
        QVERIFY(pdfPages > 1);
        QCOMPARE(previewPages, int(pdfPages));
    }

private:
    void ShowFamily(const QString& aFamily)
    {
        ShowWithFamily();
        if (aFamily != Frame()->kVORModules()->kVORFamily())
            Activate(*form->cbVORFamily(), form->cbVORFamily()->findText(aFamily));
        form->mTitle()->setPlainText(QStringLiteral("<b>Stacja</b> GPZ\nPole 7"));
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

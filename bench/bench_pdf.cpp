// Speed and size of a one-page kVOR400 PDF composed like the export: letterhead, title,
// the plate as vector graphics (or as a 300-per-inch bitmap), description and comment.
#include "families/kVOR400/kVOR400Modules.h"
#include "model/Drawing.h"
#include "output/PdfFormatDocument.h"

#include "SvgRenderer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianMs(int aRuns, const std::function<void()>& aWork)
{
    std::vector<double> times;
    for (int i = 0; i < aRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        aWork();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Description lines of the size and mark-up of a real one.
const QStringList Description = {
    QStringLiteral("Zabezpieczenie kVOR400 w wykonaniu do zabudowy w kasecie 19\", zasilanie 220\u00A0V DC."),
    QStringLiteral("Wejścia prądowe: I<sub>L1</sub>, I<sub>L2</sub>, I<sub>L3</sub>, I<sub>0</sub>; In=1\u00A0A."),
    QStringLiteral("Wejścia napięciowe:<tab>U<sub>L1</sub>, U<sub>L2</sub>, U<sub>L3</sub>, U<sub>0</sub>; Un=100\u00A0V."),
    QStringLiteral("<b>Wejścia dwustanowe:</b> 16 wejść 220\u00A0V DC z filtrem cyfrowym i rejestracją zmian stanu."),
    QStringLiteral("<b>Wyjścia przekaźnikowe:</b> 12 wyjść, w tym 4 wyjścia wyłączające o dużej obciążalności."),
    QStringLiteral("Komunikacja: RS485 (2×), Ethernet 100Base-TX (2×), IEC 61850."),
    QStringLiteral("Sygnalizacja: 16 diod LED programowalnych, 2 diody stanu urządzenia."),
    QStringLiteral("Temperatura pracy: od −25\u00A0°C do +55\u00A0°C."),
};

enum class PlateAs { Vector, Bitmap };

QByteArray ComposeDocument(const SvgDocument& aPlate, PlateAs aPlateAs, bool aPdfA)
{
    TPdfFormatDocumentGDI pdf(300, QStringLiteral("Arial"), 10, Qt::black, Qt::black);
    pdf.SetPdfA1(aPdfA);
    pdf.NewPage();
    pdf.Letterhead();
    pdf.PrintLine().PrintLine();
    pdf.SetFont(QStringLiteral("Roboto"), 10);
    pdf.PrintLine(QStringLiteral("Dotyczy: <b>kVOR400-S-XKAT-YF-B1577-24-2122</b>, pole nr 12, rozdzielnia 15\u00A0kV"));
    pdf.PrintLine();
    pdf.SetFont(QStringLiteral("Roboto Condensed"), 10);

    const QStringList comment = {QStringLiteral("Uwagi: wykonanie zgodne z zamówieniem.")};
    const QPoint start = pdf.Carriage();
    pdf.PrintLine(QString(), true);
    for (const QString& line : Description + comment)
        pdf.PrintLine(line, true);
    pdf.PrintLine(QString(), true);
    const int textHeight = pdf.Carriage().y() - start.y();
    pdf.SetCarriage(start);

    const QRect work = pdf.WorkRect();
    QRect box(start, QPoint(work.x() + work.width(), work.y() + work.height() - textHeight));
    if (aPlateAs == PlateAs::Vector) {
        pdf.PrintPicture(box, [&](TPictureCanvas& aCanvas) {
            aCanvas.SetSize(kvor::svg::SvgRenderer::fittedImageSize(aPlate, aCanvas.Size()));
            const QRectF viewport(QPointF(0, 0), QSizeF(aCanvas.Size()));
            kvor::svg::SvgRenderer::render(aPlate, aCanvas.Painter(),
                                           kvor::svg::SvgRenderer::viewTransform(aPlate, viewport, {}));
        }, Qt::AlignHCenter | Qt::AlignTop);
    } else {
        pdf.PrintBitmap(box, [&](QImage& aBitmap) { kvor::svg::SvgRenderer::renderToImage(aPlate, aBitmap); },
                        Qt::AlignHCenter | Qt::AlignTop);
    }
    pdf.SetCarriage(QPoint(box.left(), box.y() + box.height()));
    pdf.PrintLine();
    for (const QString& line : Description + comment)
        pdf.PrintLine(line);
    return pdf.Finish();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TkVOR400Modules model(Layout400::sv2);
    model.SetVersion(QStringLiteral("kVOR400-S-XKAT-YF-B1577-24-2122"));
    SvgDocument plate, symbol;
    Drawing::Compose(model, plate, symbol, nullptr, std::nullopt, nullptr);

    std::printf("kVOR400 PDF page (letterhead, title, plate, eight description lines, comment)\n");
    const struct {
        const char* name;
        PlateAs plateAs;
        bool pdfA;
    } variants[] = {{"vector", PlateAs::Vector, false}, {"vector-pdfa", PlateAs::Vector, true},
                    {"bitmap", PlateAs::Bitmap, false}};
    for (const auto& v : variants) {
        QByteArray document;
        const double ms = MedianMs(5, [&] { document = ComposeDocument(plate, v.plateAs, v.pdfA); });
        std::printf("  %-12s compose and write: median %4.0f ms (goal < 1000), size %4lld kB (goal < 300)\n", v.name, ms,
                    static_cast<long long>(document.size() / 1024));
        if (argc > 1) {
            QFile file(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/kvor400-") + QLatin1String(v.name) +
                       QStringLiteral(".pdf"));
            if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size())
                return 1;
        }
    }
    return 0;
}

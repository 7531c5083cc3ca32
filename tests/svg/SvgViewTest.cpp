/*
 * Qt Test suite for SvgView and SvgScrollView. It covers fitted painting, mouse input turned into
 * document events, repainting only where the drawing changed, zooming by wheel and keys,
 * middle-button panning, and scroll bars that follow the zoom. init gives each test function a new
 * 200 x 200 view holding a two-rectangle drawing. Many checks compare what the view shows with
 * freshPaint, a new view of the same size, SVG text and zoom steps, and demand zero differing
 * pixels. QTRY macros wait for painting and sharpening that happen later in the event loop.
 */
#include "SvgRenderer.h"
#include "SvgScrollView.h"
#include "SvgView.h"

#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kvor::svg;

namespace {

// viewBox 100 x 50. The left half is red, with onclick L and onmouseover overL; the right half is
// blue, with onclick R only.
const char* const kDrawing =
    "<svg xmlns='http://www.w3.org/2000/svg' id='root' viewBox='0 0 100 50'>"
    "<rect id='left' width='50' height='50' fill='#ff0000' onclick='L' onmouseover='overL'/>"
    "<rect id='right' x='50' width='50' height='50' fill='#0000ff' onclick='R'/>"
    "</svg>";

using Mutation = std::function<void(SvgDocument&)>;

// Counts the paint events of a widget and the area they asked for.
class PaintCounter : public QObject {
public:
    // The counter watches the widget from construction on; it is meant to be created just before
    // the paints it should count.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;
    QRegion painted;

protected:
    // Returns false so the widget still paints; each paint's region is added to painted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

using ZoomSteps = std::function<void(SvgView&)>;

// What a new view of the same size shows for the same drawing at the same zoom: painted afresh,
// with nothing kept from before.
QImage freshPaint(const SvgView& view, const ZoomSteps& zoom = {}) {
    // Only what the SVG text keeps reaches the copy. Zoomability is copied before anything else,
    // and the zoom steps run after loading, since loading a new drawing returns the view to fit.
    SvgView fresh;
    fresh.setZoomable(view.isZoomable());
    fresh.resize(view.size());
    fresh.document().loadFromData(view.document().toSvgText());
    if (zoom)
        zoom(fresh);
    return fresh.grab().toImage();
}

// The number of pixels that differ, and the largest difference of a channel.
QPair<int, int> difference(const QImage& a, const QImage& b) {
    // Counts every pixel with any channel difference, alpha included; both images are read within
    // the bounds of a.
    int pixels = 0, largest = 0;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d > 0)
                ++pixels;
            largest = std::max(largest, d);
        }
    }
    return {pixels, largest};
}

// Maps a document rectangle into widget pixels.
QRectF viewRectOf(const SvgView& view, const QRectF& documentRect) {
    return view.documentToView().mapRect(documentRect);
}

} // namespace

class SvgViewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so each one starts with a new fitted view.
    void init() {
        view = std::make_unique<SvgView>();
        view->resize(200, 200);  // the drawing fits 200 x 100, centred: y 50 to 150
        view->document().loadFromData(QByteArray(kDrawing));
        view->show();
        // Waiting for exposure lets the first paints happen before a test looks at the view.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    // At scale 2 the point (50,100) maps to document (25,25) in the left rect and (150,100) maps
    // to (75,25) in the right one. (100,20) lies above the drawing.
    void paintsTheDocumentFittedAndCentred() {
        const QImage image = view->grab().toImage();
        QCOMPARE(image.pixelColor(50, 100), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(150, 100), QColor(0, 0, 255));
        QVERIFY(image.pixelColor(100, 20) != QColor(255, 0, 0));
        QVERIFY(image.pixelColor(100, 20) != QColor(0, 0, 255));
    }

    // The edit alone does not reach the view; markChanged does, and the repaint comes later, hence
    // QTRY.
    void showsChangesAfterTheDocumentIsMarkedChanged() {
        view->document().findById(QStringLiteral("left"))->setAttribute(QStringLiteral("fill"), QStringLiteral("#00ff00"));
        view->document().markChanged();
        QTRY_COMPARE(view->grab().toImage().pixelColor(50, 100), QColor(0, 255, 0));
    }

    // (40,100) is document (20,25), inside left: the move gives overL and the click gives L. The
    // signal's arguments are the document, the listener text and the SvgEvent, in that order.
    void turnsTheMouseIntoDocumentEvents() {
        QSignalSpy spy(view.get(), &SvgView::svgEvent);
        QTest::mouseMove(view.get(), QPoint(40, 100));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 100));
        QStringList values;
        for (const QList<QVariant>& arguments : std::as_const(spy))
            values << arguments.at(1).toString();
        QCOMPARE(values, (QStringList{QStringLiteral("overL"), QStringLiteral("L")}));
        const auto event = spy.last().at(2).value<SvgEvent>();
        QCOMPARE(event.type, SvgEventType::Click);
        QCOMPARE(event.target->id(), QStringLiteral("left"));
        QCOMPARE(spy.last().at(0).value<SvgDocument*>(), &view->document());
    }

    // A click beside the drawing is reported. A click on right reaches its onclick, so the count
    // stays at 1.
    void reportsReleasesThatReachNoListener() {
        QSignalSpy unheard(view.get(), &SvgView::releasedWithoutListener);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));  // beside the drawing
        QCOMPARE(unheard.count(), 1);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));  // onto "right"
        QCOMPARE(unheard.count(), 1);
    }

    // The two empty rows change nothing drawn: an added listener, and a fill of red where #ff0000
    // was.
    void paintsOnlyWhereTheDrawingChanged_data() {
        QTest::addColumn<Mutation>("mutation");
        QTest::addColumn<QRectF>("changed");  // document space; empty: nothing visible changed
        QTest::newRow("fill of one rectangle") << Mutation([](SvgDocument& d) {
            d.findById(QStringLiteral("right"))->setAttribute(QStringLiteral("fill"), QStringLiteral("#00ff00"));
        }) << QRectF(50, 0, 50, 50);
        QTest::newRow("rectangle shrunk") << Mutation([](SvgDocument& d) {
            d.findById(QStringLiteral("left"))->setAttribute(QStringLiteral("width"), QStringLiteral("20"));
        }) << QRectF(0, 0, 50, 50);
        QTest::newRow("a listener added") << Mutation([](SvgDocument& d) {
            d.findById(QStringLiteral("right"))->setAttribute(QStringLiteral("onmouseover"), QStringLiteral("overR"));
        }) << QRectF();
        QTest::newRow("fill written again as it was") << Mutation([](SvgDocument& d) {
            d.findById(QStringLiteral("left"))->setAttribute(QStringLiteral("fill"), QStringLiteral("red"));
        }) << QRectF();
    }
    void paintsOnlyWhereTheDrawingChanged() {
        QFETCH(Mutation, mutation);
        QFETCH(QRectF, changed);
        // Flushes the paints left from init, so only paints caused by the edit are counted.
        QCoreApplication::processEvents();
        PaintCounter paints(view.get());
        mutation(view->document());
        view->document().markChanged();
        QCoreApplication::processEvents();
        if (changed.isEmpty()) {
            QCOMPARE(paints.count, 0);
            return;
        }
        QCOMPARE(paints.count, 1);
        // Example: the right rect (50,0,50,50) maps to view (100,50,100,100), grown by 3 pixels to
        // (97,47,106,106); every painted area must lie inside.
        const QRect expected = viewRectOf(*view, changed).toAlignedRect().adjusted(-3, -3, 3, 3);
        QVERIFY2(expected.contains(paints.painted.boundingRect()), "painted beyond the change");
        // The partial repaint must leave exactly what a full fresh paint gives.
        QCOMPARE(difference(view->grab().toImage(), freshPaint(*view)).first, 0);
    }

    // Moves over left, right and outside the drawing; only left has a mouseover listener, and none
    // changes the picture.
    void hoverThatChangesNothingPaintsNothing() {
        QCoreApplication::processEvents();
        PaintCounter paints(view.get());
        QSignalSpy spy(view.get(), &SvgView::svgEvent);
        for (const QPoint point : {QPoint(40, 100), QPoint(60, 90), QPoint(150, 100), QPoint(100, 20), QPoint(40, 110)})
            QTest::mouseMove(view.get(), point);
        QCoreApplication::processEvents();
        QVERIFY(spy.count() >= 2);  // the pointer did reach the listeners
        QCOMPARE(paints.count, 0);
    }

    void ctrlWheelZoomsAroundThePointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("notches");
        QTest::newRow("in at the left rectangle") << QPoint(40, 40) << 3;
        QTest::newRow("in near a corner") << QPoint(5, 95) << 5;
        QTest::newRow("in by one notch") << QPoint(150, 60) << 1;
    }
    void ctrlWheelZoomsAroundThePointer() {
        QFETCH(QPoint, pointer);
        QFETCH(int, notches);
        view->setZoomable(true);
        view->resize(200, 100);  // the drawing fits exactly: zoomed in, it scrolls both ways
        // The document point under the pointer before zooming; it must end up under the pointer
        // again.
        const QPointF under = view->documentToView().inverted().map(QPointF(pointer));
        const double fitScale = view->zoom().scale();
        // 120 units of angle delta make one wheel notch, so notches gives whole notch steps.
        sendWheel(*view, pointer, QPoint(0, 120 * notches), Qt::ControlModifier);
        QVERIFY(!view->zoom().isFit());
        // Each notch multiplies the scale by SvgZoom::kStep: 3 notches give fitScale * kStep^3.
        QVERIFY(qFuzzyCompare(view->zoom().scale(), fitScale * std::pow(SvgZoom::kStep, notches)));
        const QPointF now = view->documentToView().map(under);
        QVERIFY2(QLineF(now, QPointF(pointer)).length() <= 1.0, "the point under the pointer moved");
        // And, once sharp, the view paints what a fresh view zoomed alike paints.
        QTRY_VERIFY(view->isSharp());
        QCOMPARE(difference(view->grab().toImage(), freshPaint(*view, [&](SvgView& fresh) {
                     sendWheel(fresh, pointer, QPoint(0, 120 * notches), Qt::ControlModifier);
                 })).first,
                 0);
    }

    // A zoom step first shows what was painted before, scaled, and then paints the view anew
    // in slices between events, until it equals a fresh paint at the new scale.
    void zoomShowsTheOldPaintScaledThenSharpens() {
        view->setZoomable(true);
        view->resize(200, 100);
        QTRY_VERIFY(view->isSharp());
        // repaint paints at once, so the grab shows the preview before any sharpening slice has
        // run.
        view->zoomAt(2.0, QPointF(100, 50));
        view->repaint();
        QVERIFY(!view->isSharp());
        const QImage preview = view->grab().toImage();
        // The scaled picture already shows the drawing where it now lies.
        const QPoint onLeft = viewRectOf(*view, QRectF(0, 0, 50, 50)).center().toPoint();
        const QPoint onRight = viewRectOf(*view, QRectF(50, 0, 50, 50)).center().toPoint();
        QCOMPARE(preview.pixelColor(onLeft), QColor(255, 0, 0));
        QCOMPARE(preview.pixelColor(onRight), QColor(0, 0, 255));
        const auto zoomAlike = [](SvgView& fresh) { fresh.zoomAt(2.0, QPointF(100, 50)); };
        // The preview must differ from a sharp paint, which shows it is the old picture scaled.
        QVERIFY(difference(preview, freshPaint(*view, zoomAlike)).first > 0);
        QTRY_VERIFY(view->isSharp());
        QCOMPARE(difference(view->grab().toImage(), freshPaint(*view, zoomAlike)).first, 0);
    }

    void keysZoomScrollAndFit() {
        view->setZoomable(true);
        view->resize(200, 100);
        const double fitScale = view->zoom().scale();
        // While the drawing fits, an arrow key leaves the scroll offset at zero.
        QTest::keyClick(view.get(), Qt::Key_Down);  // nothing to scroll while it fits
        QCOMPARE(view->zoom().scroll(), QPointF());
        // Ctrl+= and Ctrl++ each zoom in one step; the arrows then scroll, and Ctrl+- zooms out
        // one step. Ctrl+0 returns to fit at the original scale.
        QTest::keyClick(view.get(), Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(view.get(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view->zoom().scale(), fitScale * SvgZoom::kStep * SvgZoom::kStep));
        QTest::keyClick(view.get(), Qt::Key_Right);
        QTest::keyClick(view.get(), Qt::Key_Down);
        const QPointF scrolled = view->zoom().scroll();
        QVERIFY(scrolled.x() > 0 && scrolled.y() > 0);
        QTest::keyClick(view.get(), Qt::Key_Left);
        QVERIFY(view->zoom().scroll().x() < scrolled.x());
        QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view->zoom().scale(), fitScale * SvgZoom::kStep));
        QTest::keyClick(view.get(), Qt::Key_0, Qt::ControlModifier);
        QVERIFY(view->zoom().isFit());
        QCOMPARE(view->zoom().scale(), fitScale);
    }

    void middleButtonPansAndClicksStillHit() {
        view->setZoomable(true);
        sendWheel(*view, QPoint(100, 100), QPoint(0, 120 * 4), Qt::ControlModifier);
        const QPointF before = view->zoom().scroll();
        QTest::mousePress(view.get(), Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(view.get(), QPoint(70, 80));
        QTest::mouseRelease(view.get(), Qt::MiddleButton, Qt::NoModifier, QPoint(70, 80));
        // Dragging the pointer left 30 and up 20 increases the scroll offset by (30,20).
        QCOMPARE(view->zoom().scroll(), before + QPointF(30, 20));
        // A click lands on what is painted under it at this zoom.
        QSignalSpy spy(view.get(), &SvgView::svgEvent);
        const QPoint onRight = viewRectOf(*view, QRectF(50, 0, 50, 50)).center().toPoint();
        // The target must be on screen at this zoom, or the click would land elsewhere.
        QVERIFY(view->rect().contains(onRight));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, onRight);
        QCOMPARE(spy.last().at(1).toString(), QStringLiteral("R"));
    }

    void newDrawingStartsFitted() {
        view->setZoomable(true);
        view->zoomIn();
        QVERIFY(!view->zoom().isFit());
        // Loading a new drawing and marking it changed puts the zoom back to fit.
        view->document().loadFromData(QByteArray(kDrawing));
        view->document().markChanged();
        QVERIFY(view->zoom().isFit());
    }

    void scrollBarsFollowTheZoom() {
        SvgScrollView area;
        area.resize(300, 200);
        area.view()->document().loadFromData(QByteArray(kDrawing));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // While the drawing fits, the horizontal bar stays hidden; zooming shows both bars. The
        // horizontal bar's value must equal the truncated scroll x, and moving the bar to its
        // maximum scrolls to maxScroll.
        QVERIFY(!area.horizontalBar()->isVisible());
        area.view()->zoomAt(4.0, QPointF(150, 100));
        QCoreApplication::processEvents();
        QVERIFY(area.horizontalBar()->isVisible());
        QVERIFY(area.verticalBar()->isVisible());
        QCOMPARE(area.horizontalBar()->value(), int(area.view()->zoom().scroll().x()));
        area.horizontalBar()->setValue(area.horizontalBar()->maximum());
        QCOMPARE(area.view()->zoom().scroll().x(), area.view()->zoom().maxScroll().x());
        area.view()->fitToView();
        // Lets the scroll area update its bars before they are checked.
        QCoreApplication::processEvents();
        QVERIFY(!area.horizontalBar()->isVisible());
    }

    // A real plate: after each change the view paints from what it kept, and that must be
    // exactly what a fresh view paints, fitted and zoomed in.
    void cachedPaintEqualsFreshPaint_data() {
        QTest::addColumn<double>("zoomSteps");
        QTest::addColumn<Mutation>("mutation");
        const auto moduleChosen = Mutation([](SvgDocument& d) {
            d.findUse(QStringLiteral("X3.figure"))->setReference(QStringLiteral("module.IO.A.figure"));
        });
        const auto textEdited = Mutation([](SvgDocument& d) {
            d.findText(QStringLiteral("version.kVOR"))->setText(QStringLiteral("kVOR400-P-XXAX-XP-XXXXX-22-XXX2"));
        });
        const auto moduleHidden = Mutation([](SvgDocument& d) {
            d.findById(QStringLiteral("X2.figure"))->setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        });
        // Each edit runs once with zoomSteps 0.0, named fitted, and once with 3.0, named zoomed.
        for (const double steps : {0.0, 3.0}) {
            const QByteArray zoom = steps == 0.0 ? "fitted" : "zoomed";
            QTest::newRow(zoom + ": module chosen") << steps << moduleChosen;
            QTest::newRow(zoom + ": text edited") << steps << textEdited;
            QTest::newRow(zoom + ": module hidden") << steps << moduleHidden;
        }
    }
    void cachedPaintEqualsFreshPaint() {
        QFETCH(double, zoomSteps);
        QFETCH(Mutation, mutation);
        SvgView plate;
        plate.setZoomable(true);
        plate.resize(900, 700);
        plate.document().loadFromFile(QStringLiteral(KVOR_TEMPLATES_DIR "/KVOR400_CONNECTORS.svg"));
        plate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plate));
        // The same zoom call is applied to the plate and to its fresh copy, so the two are
        // compared at one zoom.
        const ZoomSteps zoom = [zoomSteps](SvgView& v) { v.zoomAt(zoomSteps, QPointF(450, 30)); };
        zoom(plate);
        QTRY_VERIFY(plate.isSharp());
        const QImage before = plate.grab().toImage();
        // The baseline must already match a fresh paint, so any later difference comes from the
        // edit.
        QCOMPARE(difference(before, freshPaint(plate, zoom)).first, 0);

        mutation(plate.document());
        plate.document().markChanged();
        QCoreApplication::processEvents();
        const QImage after = plate.grab().toImage();
        // A difference from before shows the edit reached the screen; otherwise matching the fresh
        // paint would prove nothing.
        QVERIFY2(difference(before, after).first > 0, "the change is not visible at all");
        const auto [pixels, largest] = difference(after, freshPaint(plate, zoom));
        QVERIFY2(pixels == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(pixels).arg(largest)));
    }

private:
    // Builds a wheel event with zero pixel delta and the given angle delta, and delivers it with
    // sendEvent. Delivery is synchronous, so the zoom has changed when this returns.
    static void sendWheel(SvgView& target, const QPoint& at, const QPoint& angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(at), QPointF(target.mapToGlobal(at)), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&target, &wheel);
    }

    // init replaces this view before every test function, which destroys the previous one.
    std::unique_ptr<SvgView> view;
};

// Creates the application object and runs the private slots as tests; the moc include supplies the
// meta-object code for Q_OBJECT in this file.
QTEST_MAIN(SvgViewTest)
#include "SvgViewTest.moc"

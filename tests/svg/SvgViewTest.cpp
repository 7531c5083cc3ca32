#include "SvgView.h"

#include <QSignalSpy>
#include <QTest>

using namespace kvor::svg;

namespace {

const char* const kDrawing =
    "<svg xmlns='http://www.w3.org/2000/svg' id='root' viewBox='0 0 100 50'>"
    "<rect id='left' width='50' height='50' fill='#ff0000' onclick='L' onmouseover='overL'/>"
    "<rect id='right' x='50' width='50' height='50' fill='#0000ff' onclick='R'/>"
    "</svg>";

} // namespace

class SvgViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        view = std::make_unique<SvgView>();
        view->resize(200, 200);  // the drawing fits 200 x 100, centred: y 50 to 150
        view->document().loadFromData(QByteArray(kDrawing));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    void paintsTheDocumentFittedAndCentred() {
        const QImage image = view->grab().toImage();
        QCOMPARE(image.pixelColor(50, 100), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(150, 100), QColor(0, 0, 255));
        QVERIFY(image.pixelColor(100, 20) != QColor(255, 0, 0));
        QVERIFY(image.pixelColor(100, 20) != QColor(0, 0, 255));
    }

    void showsChangesAfterTheDocumentIsMarkedChanged() {
        view->document().findById(QStringLiteral("left"))->setAttribute(QStringLiteral("fill"), QStringLiteral("#00ff00"));
        view->document().markChanged();
        QTRY_COMPARE(view->grab().toImage().pixelColor(50, 100), QColor(0, 255, 0));
    }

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

    void reportsReleasesThatReachNoListener() {
        QSignalSpy unheard(view.get(), &SvgView::releasedWithoutListener);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));  // beside the drawing
        QCOMPARE(unheard.count(), 1);
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));  // onto "right"
        QCOMPARE(unheard.count(), 1);
    }

private:
    std::unique_ptr<SvgView> view;
};

QTEST_MAIN(SvgViewTest)
#include "SvgViewTest.moc"

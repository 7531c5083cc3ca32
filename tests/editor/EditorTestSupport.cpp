/*
 * Lets editor tests act on the SVG views the way a user does, read and click menus, and answer
 * modal windows. An element test is a predicate over SVG elements. PointOf finds a view point
 * where a matching element is painted and where the hit tester reaches it, and Hover, Click and
 * Drag send mouse events to that point. ModalAnswerer polls for the active modal window and passes
 * each new one to its answer function. The suite base class creates the data module before its
 * tests and, at the end, drops the window before the data module.
 */
#include "EditorTestSupport.h"

#include "SvgHitTester.h"
#include "SvgScene.h"
#include "ui/editor/ModulesFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using kvor::svg::SvgElement;
using kvor::svg::SvgHitTester;
using kvor::svg::SvgScene;
using kvor::svg::SvgSceneItem;
using kvor::svg::SvgView;

namespace EditorTest {

namespace {

// True when the item's scene node or any of its ancestors matches, so a shape drawn inside a
// matching group counts for that group. The walk follows parent indices upward and stops at the
// first negative index.
bool PaintsElement(const SvgScene& aScene, const SvgSceneItem& aItem, const TElementTest& aElement)
{
    for (int node = aItem.node; node >= 0; node = aScene.nodes()[std::size_t(node)].parent)
        if (aElement(*aScene.nodes()[std::size_t(node)].element))
            return true;
    return false;
}

// A button's caption without the count-down that the default button of a message box shows.
QString PlainCaption(const QPushButton& aButton)
{
    // Strips a trailing blank and parenthesised digits, so "Yes (5)" becomes "Yes". The pattern is
    // static, so it is built only once.
    static const QRegularExpression CountDown(QStringLiteral(" \\(\\d+\\)$"));
    return QString(aButton.text()).remove(CountDown);
}

// Maps the view point back to document coordinates through the inverse of the view transform, then
// asks the hit tester for the element path at that point. The result is true when the target or
// any element on its path upward matches.
bool HitFinds(const SvgView& aView, const QPoint& aViewPoint, const TElementTest& aElement)
{
    const QPointF documentPoint = aView.documentToView().inverted().map(QPointF(aViewPoint));
    for (const auto& element : SvgHitTester::hitAt(aView.document(), documentPoint).path)
        if (aElement(*element))
            return true;
    return false;
}

} // namespace

// The id is captured by value, so the test stays valid after the caller's string is gone.
TElementTest WithId(const QString& aID)
{
    return [aID](const SvgElement& aElement) { return aElement.id() == aID; };
}

TElementTest ClickListener(const QString& aValue)
{
    return [aValue](const SvgElement& aElement) { return aElement.attribute(QStringLiteral("onclick")) == aValue; };
}

// Only visible shape items that paint the element are tried, each in its own bounds mapped to view
// coordinates.
QPoint PointOf(SvgView& aView, const TElementTest& aElement)
{
    const auto scene = SvgScene::of(aView.document());
    const QTransform toView = aView.documentToView();
    // A grid over each painted part, so that a part partly covered by another still is found.
    constexpr int Steps = 8;
    // The grid covers the 7 by 7 inner points at 1/8 to 7/8 of each side, leaving the edges out.
    // For bounds from x=10 with width 80, the columns fall at 20, 30, and so on up to 80.
    for (const SvgSceneItem& item : scene->items()) {
        if (item.kind != SvgSceneItem::Kind::Shape || !item.visible || !PaintsElement(*scene, item, aElement))
            continue;
        const QRectF bounds = toView.mapRect(item.bounds);
        for (int row = 1; row < Steps; ++row) {
            for (int column = 1; column < Steps; ++column) {
                const QPoint point(int(bounds.left() + bounds.width() * column / Steps),
                                   int(bounds.top() + bounds.height() * row / Steps));
                // A point counts only if it lies inside the view and the hit test there reaches
                // the element, so covered or scrolled-out parts are passed over.
                if (aView.rect().contains(point) && HitFinds(aView, point, aElement))
                    return point;
            }
        }
    }
    // (-1, -1) means failure. Callers check only x() < 0.
    return {-1, -1};
}

bool ScrollIntoView(SvgView& aView, const TElementTest& aElement)
{
    const auto scene = SvgScene::of(aView.document());
    // A null QRectF united with a rectangle gives that rectangle, so the loop collects the union
    // of all painted parts in document coordinates.
    QRectF bounds;
    for (const SvgSceneItem& item : scene->items())
        if (item.kind == SvgSceneItem::Kind::Shape && item.visible && PaintsElement(*scene, item, aElement))
            bounds = bounds.united(item.bounds);
    // Empty when no visible shape paints the element.
    if (bounds.isEmpty())
        return false;
    const kvor::svg::SvgZoom& zoom = aView.zoom();
    aView.scrollTo(zoom.documentToContent().map(bounds.center()) - zoom.viewCentre());
    // Success is checked after the scroll: the centre, mapped with the updated transform, must
    // fall inside the view.
    return aView.rect().contains(aView.documentToView().map(bounds.center()).toPoint());
}

bool Hover(SvgView& aView, const TElementTest& aElement)
{
    const QPoint point = PointOf(aView, aElement);
    if (point.x() < 0)
        return false;
    QTest::mouseMove(&aView, point);
    return true;
}

bool Click(SvgView& aView, const TElementTest& aElement)
{
    const QPoint point = PointOf(aView, aElement);
    if (point.x() < 0)
        return false;
    // The move comes before the click, so the view gets the hover that a real pointer gives first.
    QTest::mouseMove(&aView, point);
    QTest::mouseClick(&aView, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool Drag(SvgView& aView, const TElementTest& aFrom, const TElementTest& aTo)
{
    // Both points are found before any event is sent, so a target that cannot be hit sends nothing
    // at all.
    const QPoint from = PointOf(aView, aFrom);
    const QPoint to = PointOf(aView, aTo);
    if (from.x() < 0 || to.x() < 0)
        return false;
    QTest::mouseMove(&aView, from);
    QTest::mousePress(&aView, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&aView, to);
    QTest::mouseRelease(&aView, Qt::LeftButton, Qt::NoModifier, to);
    return true;
}

QStringList Captions(const QMenu& aMenu)
{
    QStringList captions;
    for (const QAction* action : aMenu.actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

QStringList DisabledCaptions(const QMenu& aMenu)
{
    QStringList captions;
    for (const QAction* action : aMenu.actions())
        if (!action->isSeparator() && !action->isEnabled())
            captions << action->text();
    return captions;
}

// Returns the first action whose text equals the caption exactly, including any & marker; null
// when there is none.
QAction* ActionOf(const QMenu& aMenu, const QString& aCaption)
{
    for (QAction* action : aMenu.actions())
        if (action->text() == aCaption)
            return action;
    return nullptr;
}

bool ChooseItem(QMenu& aMenu, const QString& aCaption)
{
    QAction* action = ActionOf(aMenu, aCaption);
    if (!action || !aMenu.isVisible())
        return false;
    // Clicks the centre of the item's geometry, in the menu's own coordinates.
    const QPoint point = aMenu.actionGeometry(action).center();
    QTest::mouseMove(&aMenu, point);
    QTest::mouseClick(&aMenu, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

// Every 10 ms the timer looks at the active modal widget. The window in FLast is skipped, so each
// window is answered once even if it stays open over several polls. FLast is a QPointer, so it
// becomes null when that window is deleted. The timer runs inside the modal window's nested event
// loop.
ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> aAnswer) : FAnswer(std::move(aAnswer))
{
    FPoll.setInterval(10);
    QObject::connect(&FPoll, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == FLast)
            return;
        FLast = modal;
        ++FCount;
        FAnswer(modal);
    });
    FPoll.start();
}

std::function<void(QWidget*)> ModalAnswerer::PressButton(const QString& aCaption, QStringList* aTexts,
                                                         QStringList* aDefaultButtons)
{
    // Records the text of the child label named lblText (empty when there is none) and the
    // captions of visible default buttons. It then clicks the last visible button whose plain
    // caption matches, or closes the window when none matches, so the test does not wait forever.
    return [aCaption, aTexts, aDefaultButtons](QWidget* aWindow) {
        if (aTexts) {
            const auto* text = aWindow->findChild<QLabel*>(QStringLiteral("lblText"));
            *aTexts << (text ? text->text() : QString());
        }
        QPushButton* chosen = nullptr;
        for (QPushButton* button : aWindow->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                continue;
            if (aDefaultButtons && button->isDefault())
                *aDefaultButtons << PlainCaption(*button);
            if (PlainCaption(*button) == aCaption)
                chosen = button;
        }
        if (chosen)
            chosen->click();
        else
            aWindow->close();
    };
}

std::unique_ptr<TSVGModulesFrame> NewEditableFrame(QStringList& aMessages)
{
    auto frame = std::make_unique<TSVGModulesFrame>();
    frame->resize(1000, 700);
    frame->SetEditable(true);
    // The callback holds aMessages by reference, so the list must outlive the frame.
    frame->SetOnShowMessage([&aMessages](const QString& aText) { aMessages << aText; });
    return frame;
}

void CloseMenus(TSVGModulesFrame& aFrame)
{
    aFrame.pmModules()->hide();
    aFrame.pmValues()->hide();
}

QString SlotHref(TSVGModulesFrame& aFrame, int aSlot)
{
    // For slot 4 this looks up the use element X4.figure and returns its reference.
    return aFrame.PlateDocument().findUse(QStringLiteral("X%1.figure").arg(aSlot))->reference();
}

QStringList SymbolTexts(TSVGModulesFrame& aFrame, const QStringList& aFields)
{
    QStringList texts;
    for (const QString& field : aFields)
        texts.append(aFrame.VersionDocument().findText(field)->text());
    return texts;
}

void ModalAnswerer::ChooseFile(QFileDialog& aDialog, const QString& aFile)
{
    const QFileInfo file(aFile);
    // The folder is set first, so only the bare file name needs to be typed into the name box.
    aDialog.setDirectory(file.absolutePath());
    auto* name = aDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        aDialog.selectFile(aFile);
    } else {
        // As typing into the name box does, the file the dialog selected in its list for the name
        // it proposed is let go: a selection in the list wins over the typed name.
        if (auto* list = aDialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
            list->clearSelection();
        name->setText(file.fileName());
    }
    static_cast<QDialog&>(aDialog).accept();
}

void Activate(QComboBox& aCombo, int aIndex)
{
    // setCurrentIndex does not emit activated. The signal is emitted here by hand, so the handlers
    // connected to it run as they do for a user's choice.
    aCombo.setCurrentIndex(aIndex);
    Q_EMIT aCombo.activated(aIndex);
}

void MainWindowSuite::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Any message from the data module fails the running test instead of waiting for an answer.
    FDataModule = std::make_unique<TkvDM>([](const QString& aMessage) { QFAIL(qPrintable(aMessage)); });
}

void MainWindowSuite::cleanupTestCase()
{
    // The window is dropped before the data module.
    form.reset();
    FDataModule.reset();
}

void MainWindowSuite::ShowWithFamily()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Retries until the frame has its modules object, which is set once the first family is
    // loaded.
    QTRY_VERIFY(Frame()->kVORModules());
}

} // namespace EditorTest

/*
 * Shared window behaviour for dialogs and the main window. Each form takes the menu font and
 * records the pixels-per-inch its images were made for. When Qt reports a screen change it
 * compares that value with the current one and, only if they differ, refreshes the font and
 * images. Centring picks the monitor under or nearest the mouse pointer and clamps the window to
 * its work area. Both template instantiations are made here, so the member bodies can stay out of
 * the header.
 */
#include "ui/kvForm.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <climits>

namespace {

// When the point lies on no screen, picks the screen whose rectangle is nearest by squared
// distance. dx and dy are zero along an axis where the point lies within the rectangle's span: for
// x=2000 beside a screen covering 0..1919, dx is 81 and dy 0, giving 6561. It starts from the
// primary screen, so an empty screen list still returns it.
QScreen* ScreenNearestTo(const QPoint& aPoint)
{
    if (QScreen* screen = QGuiApplication::screenAt(aPoint))
        return screen;
    QScreen* nearest = QGuiApplication::primaryScreen();
    qint64 best = LLONG_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qint64 dx = qMax(0, qMax(area.left() - aPoint.x(), aPoint.x() - area.right()));
        const qint64 dy = qMax(0, qMax(area.top() - aPoint.y(), aPoint.y() - area.bottom()));
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

int PPIOf(const QScreen* aScreen)
{
    // A missing screen counts as 96 ppi; a device pixel ratio of 1.25 gives 120.
    return aScreen ? qRound(96 * aScreen->devicePixelRatio()) : 96;
}

} // namespace

template <class TBase>
TkvFormOf<TBase>::TkvFormOf(QWidget* aParent, Qt::WindowFlags aFlags)
    : TBase(aParent, aFlags)
{
    UpdateFont();
    FImagePPI = CurrentPPI();
}

template <class TBase>
int TkvFormOf<TBase>::CurrentPPI() const
{
    return qRound(96 * this->devicePixelRatioF());
}

template <class TBase>
int TkvFormOf<TBase>::ImagePPI()
{
    if (FImagePPI == 0)
        FImagePPI = CurrentPPI();
    return FImagePPI;
}

template <class TBase>
void TkvFormOf<TBase>::UpdateFont()
{
    // Point sizes follow the screen resolution by themselves, so the font is taken as it is.
    this->setFont(QApplication::font("QMenu"));
}

template <class TBase>
void TkvFormOf<TBase>::SetImages(int NewDPI)
{
    FImagePPI = NewDPI;
}

template <class TBase>
void TkvFormOf<TBase>::FormAfterMonitorDpiChanged(int /*OldDPI*/, int NewDPI)
{
    UpdateFont();
    SetImages(NewDPI);
}

template <class TBase>
bool TkvFormOf<TBase>::event(QEvent* aEvent)
{
    switch (aEvent->type()) {
    case QEvent::ApplicationFontChange:
        UpdateFont();
        break;
    case QEvent::ScreenChangeInternal:
        // Only a real change of resolution passes on, so moving between two monitors with the same
        // ratio leaves the fonts and images alone.
        if (const int ppi = CurrentPPI(); ppi != ImagePPI())
            FormAfterMonitorDpiChanged(FImagePPI, ppi);
        break;
    default:
        break;
    }
    return TBase::event(aEvent);
}

template <class TBase>
void TkvFormOf<TBase>::CenterOnMouseScreen()
{
    const QRect area = ScreenNearestTo(QCursor::pos())->availableGeometry();
    // Moving there first lets a change of resolution between monitors happen now.
    this->move(area.topLeft());
    const QRect outer = this->frameGeometry();
    const QRect inner = this->geometry();
    const int width = qMin(outer.width(), area.width());
    const int height = qMin(outer.height(), area.height());
    const int left = area.left() + (area.width() - width) / 2;
    const int top = area.top() + (area.height() - height) / 2;
    // The frame keeps its margins; the client area takes what the clamp removed.
    this->setGeometry(left + inner.x() - outer.x(), top + inner.y() - outer.y(),
                      width - (outer.width() - inner.width()), height - (outer.height() - inner.height()));
    // The images follow the monitor the frame's top-left corner ended up on, which need not be the
    // one under the pointer.
    SetImages(PPIOf(ScreenNearestTo(this->frameGeometry().topLeft())));
}

template <class TBase>
bool TkvFormOf<TBase>::IsPointOnScreen(int X, int Y)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(X, Y))
            return true;
    return false;
}

template class TkvFormOf<QDialog>;
template class TkvFormOf<QMainWindow>;

/*
 * Gives keyboard access to the fields of a drawing by filtering the view's events. The field list
 * is fetched afresh through FFields on every use, so it follows the drawing. Keys move FCurrent
 * through Step. Show then scrolls the field into view, repaints the TMark frame and updates the
 * view's accessible description. Enter or Space hands the id and a point below the field to
 * FActivate.
 */
#include "ui/editor/FieldFocus.h"

#include "widgets/SvgView.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

// The frame of the focused field, drawn over the view; it lets every pointer event through.
class TFieldFocus::TMark : public QWidget {
public:
    // A child of the view that covers its whole area; the event filter keeps its size equal to the
    // view's.
    TMark(TFieldFocus& aOwner, QWidget* aParent) : QWidget(aParent), FOwner(aOwner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The frame shows only while the view itself has the keyboard focus.
        if (!parentWidget()->hasFocus())
            return;
        const QRect field = FOwner.CurrentRect();
        if (field.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(field.adjusted(-2, -2, 2, 2));
    }

private:
    TFieldFocus& FOwner;
};

TFieldFocus::TFieldFocus(kvor::svg::SvgView* aView, TFieldList aFields, TActivate aActivate, TDescribe aDescribe,
                         bool aArrows)
    : QObject(aView), FView(aView), FFields(std::move(aFields)), FActivate(std::move(aActivate)),
      FDescribe(std::move(aDescribe)), FArrows(aArrows)
{
    FMark = new TMark(*this, aView);
    FMark->setGeometry(aView->rect());
    FMark->show();
    aView->installEventFilter(this);
    // A new zoom moves the field in view pixels, so the frame must be drawn again.
    connect(aView, &kvor::svg::SvgView::zoomChanged, this, [this] { FMark->update(); });
}

TFieldFocus::~TFieldFocus()
{
    if (FView)
        FView->removeEventFilter(this);
}

void TFieldFocus::SetCurrentID(const QString& aID)
{
    FCurrent = aID;
    Show();
}

QRect TFieldFocus::CurrentRect() const
{
    if (FCurrent.isEmpty() || !FView)
        return {};
    for (const TField& field : FFields()) {
        if (field.id == FCurrent)
            return FView->documentToView().mapRect(field.bounds).toAlignedRect();
    }
    return {};
}

void TFieldFocus::Refresh()
{
    const std::vector<TField> fields = FFields();
    if (std::none_of(fields.begin(), fields.end(), [this](const TField& aField) { return aField.id == FCurrent; }))
        FCurrent = fields.empty() ? QString() : fields.front().id;
    FMark->update();
}

bool TFieldFocus::Step(int aSteps)
{
    const std::vector<TField> fields = FFields();
    if (fields.empty())
        return false;
    const auto current =
        std::find_if(fields.begin(), fields.end(), [this](const TField& aField) { return aField.id == FCurrent; });
    // With no current field, forward moves start before the first field and backward ones after
    // the last. With 3 fields, Step(1) gives index 0 and Step(-1) gives index 2.
    const qsizetype at = current == fields.end() ? (aSteps > 0 ? -1 : qsizetype(fields.size())) : current - fields.begin();
    const qsizetype next = at + aSteps;
    if (next < 0 || next >= qsizetype(fields.size()))
        return false;
    FCurrent = fields[size_t(next)].id;
    Show();
    return true;
}

void TFieldFocus::MoveByKey(Qt::Key aKey)
{
    if (aKey == Qt::Key_Right || aKey == Qt::Key_Down) {
        Step(1);
    } else if (aKey == Qt::Key_Left || aKey == Qt::Key_Up) {
        Step(-1);
    } else {
        // Home and End: the first and the last field.
        FCurrent.clear();
        Step(aKey == Qt::Key_Home ? 1 : -1);
    }
}

void TFieldFocus::Show()
{
    ScrollIntoView();
    FMark->update();
    if (!FView)
        return;
    FView->setAccessibleDescription(FCurrent.isEmpty() || !FDescribe ? QString() : FDescribe(FCurrent));
    if (FView->hasFocus()) {
        // Screen readers are told of the change only while the view has the focus.
        QAccessibleEvent event(FView.data(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TFieldFocus::ScrollIntoView()
{
    const QRect field = CurrentRect();
    if (field.isEmpty() || !FView || FView->rect().contains(field))
        return;
    // The field comes to the middle of the view; the scroll range keeps the drawing in reach.
    const QPointF content = FView->zoom().scroll() + QPointF(field.center()) - FView->zoom().viewCentre();
    FView->scrollTo(content);
}

bool TFieldFocus::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched != FView)
        return false;
    switch (aEvent->type()) {
    case QEvent::Resize:
        FMark->setGeometry(FView->rect());
        break;
    case QEvent::FocusIn: {
        // Tab brings the keyboard to the first field, Shift+Tab to the last; a click leaves the
        // drawing where it is (the next key starts at the first field).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(aEvent)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            FCurrent.clear();
            Step(reason == Qt::TabFocusReason ? 1 : -1);
        }
        FMark->update();
        break;
    }
    case QEvent::FocusOut:
        FMark->update();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(aEvent);
        // The keypad flag is ignored so keypad keys act like the main ones. Any Ctrl, Alt or Meta
        // combination goes to the view untouched.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Tab:
            // A false result lets the event reach the view, so the focus can leave the drawing for
            // the next control.
            return modifiers == Qt::NoModifier && Step(1);
        case Qt::Key_Backtab:
            return Step(-1);
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!FArrows)
                return false;
            MoveByKey(Qt::Key(key->key()));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            const QRect field = CurrentRect();
            if (field.isEmpty() || !FActivate)
                return false;
            // The menu point is three pixels below the field's bottom-left corner, in screen
            // coordinates.
            FActivate(FCurrent, FView->mapToGlobal(field.bottomLeft() + QPoint(0, 3)));
            return true;
        }
        default:
            return false;
        }
    }
    default:
        break;
    }
    return false;
}

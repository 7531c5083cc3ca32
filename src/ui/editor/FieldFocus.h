#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace kvor::svg {
class SvgView;
}

// Keyboard access to the fields of a drawing shown in a view. Tab and Shift+Tab (and, where
// asked, the arrow keys, Home and End) go from field to field, and past the last field on to
// the next control of the window; Enter or Space activates the field. The field that has the
// focus is framed in the view, and the view's accessible description names it.
class TFieldFocus : public QObject {
    Q_OBJECT

public:
    // A field: its id and where it lies, in document space.
    struct TField {
        QString id;
        QRectF bounds;
    };
    using TFieldList = std::function<std::vector<TField>()>;
    // Activates a field; aAt is the point below the field, in global coordinates, where a
    // menu of the field opens.
    using TActivate = std::function<void(const QString& aID, const QPoint& aAt)>;
    // The words that name a field for a screen reader.
    using TDescribe = std::function<QString(const QString& aID)>;

    TFieldFocus(kvor::svg::SvgView* aView, TFieldList aFields, TActivate aActivate, TDescribe aDescribe, bool aArrows);
    ~TFieldFocus() override;

    // The field that has (or, once the view has the focus, will have) the focus; empty for none.
    QString CurrentID() const { return FCurrent; }
    void SetCurrentID(const QString& aID);
    // Where the current field lies in the view, in view pixels; empty when there is none.
    QRect CurrentRect() const;
    // The drawing changed: the mark follows its field.
    void Refresh();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    class TMark;

    // Moves by aSteps fields (negative: back); false when there is no field that way.
    bool Step(int aSteps);
    // An arrow key, Home or End.
    void MoveByKey(Qt::Key aKey);
    void Show();
    void ScrollIntoView();

    QPointer<kvor::svg::SvgView> FView;
    TMark* FMark = nullptr;
    TFieldList FFields;
    TActivate FActivate;
    TDescribe FDescribe;
    bool FArrows = false;
    QString FCurrent;
};

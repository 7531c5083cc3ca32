#pragma once

#include "SvgDocument.h"
#include "SvgEvents.h"

#include <QWidget>

#include <memory>

namespace kvor::svg {

// Shows one SVG document fitted and centred in the widget and reports the pointer as
// the document's events. The logic lives in SvgRenderer and SvgEventDispatcher.
class SvgView : public QWidget {
    Q_OBJECT

public:
    explicit SvgView(QWidget* parent = nullptr);
    ~SvgView() override;

    // The document shown; the view owns a fresh one from the start.
    SvgDocument& document() { return *document_; }
    const SvgDocument& document() const { return *document_; }

    // The transform from document space into widget coordinates at the present size.
    QTransform documentToView() const;

signals:
    // One listener of the document to call: its attribute value and the event.
    void svgEvent(kvor::svg::SvgDocument* document, const QString& value, const kvor::svg::SvgEvent& event);
    // A left-button release that reached no listener of the document.
    void releasedWithoutListener();
    // The pointer left the view.
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void emitReports(const std::vector<SvgEventReport>& reports);
    void prepareDispatcher();

    std::unique_ptr<SvgDocument> document_;
    SvgEventDispatcher dispatcher_;
    int changeListener_ = 0;
};

} // namespace kvor::svg

Q_DECLARE_METATYPE(kvor::svg::SvgEvent)
Q_DECLARE_METATYPE(kvor::svg::SvgDocument*)

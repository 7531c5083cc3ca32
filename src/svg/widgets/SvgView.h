#pragma once

#include "SvgDocument.h"
#include "SvgEvents.h"
#include "SvgTileCache.h"
#include "SvgZoom.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace kvor::svg {

class SvgScene;

// Shows one SVG document and reports the pointer as the document's events. The drawing is
// fitted and centred; a zoomable view also takes a scale of the user's (Ctrl+wheel around the
// pointer, zoomIn/zoomOut, realSize) and then scrolls (wheel, middle button, arrow keys).
// What was painted is kept at the present scale: a change of the document paints again only
// where the drawing looks different, and a change that alters nothing visible paints nothing.
// The logic lives in SvgRenderer, SvgEventDispatcher, SvgZoom and SvgTileCache.
class SvgView : public QWidget {
    Q_OBJECT

public:
    explicit SvgView(QWidget* parent = nullptr);
    ~SvgView() override;

    // The document shown; the view owns a fresh one from the start.
    SvgDocument& document() { return *document_; }
    const SvgDocument& document() const { return *document_; }

    // The transform from document space into widget coordinates at the present size and zoom.
    QTransform documentToView() const;

    void setZoomable(bool zoomable);
    bool isZoomable() const { return zoomable_; }
    // The zoom as it stands (scale, fit, scroll); sized to the widget and its screen.
    const SvgZoom& zoom() const;
    // Whether everything shown is painted at the present scale. Right after a zoom step the
    // view shows what it painted before, scaled, and paints it anew in slices in between
    // other events.
    bool isSharp() const;

public slots:
    void zoomIn();
    void zoomOut();
    // The whole drawing in the view (the default).
    void fitToView();
    // The drawing at its real size on this screen.
    void realSize();
    // Zooms by steps (negative: out) keeping the drawing point under anchor (view coordinates).
    void zoomAt(double steps, const QPointF& anchor);
    void scrollTo(const QPointF& position);

signals:
    // One listener of the document to call: its attribute value and the event.
    void svgEvent(kvor::svg::SvgDocument* document, const QString& value, const kvor::svg::SvgEvent& event);
    // A left-button release that reached no listener of the document.
    void releasedWithoutListener();
    // The pointer left the view.
    void pointerLeft();
    // The scale, the fit or the scroll position changed, or the drawing's size.
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void emitReports(const std::vector<SvgEventReport>& reports);
    void prepareDispatcher();
    // Brings the zoom up to the widget's size and screen and the document's rectangle.
    void syncZoom() const;
    // Compares the document with what was painted, marks the difference for painting and
    // returns the part of the view to paint again.
    QRegion takeDocumentChanges();
    // After a change of zoom or scroll: repaint, tell, and let the pointer find what it is over.
    void afterViewMoved();
    // Brings the tiles to the present zoom; the drawing's rectangle in the view.
    QRect syncCache();
    // Paints one slice of what is shown scaled from before a zoom.
    void sharpen();

    std::unique_ptr<SvgDocument> document_;
    SvgEventDispatcher dispatcher_;
    int changeListener_ = 0;
    bool zoomable_ = false;
    mutable SvgZoom zoom_;
    SvgTileCache cache_;
    QTimer sharpenTimer_;
    // What the tiles show: the scene they were painted from and its document's outer element,
    // held so that a new drawing is never taken for the old one.
    std::shared_ptr<const SvgScene> paintedScene_;
    SvgSvgPtr paintedRoot_;
    quint64 paintedRevision_ = 0;
    // Panning with the middle button: where it began and the scroll position then.
    bool panning_ = false;
    QPointF panStart_;
    QPointF panScroll_;
};

} // namespace kvor::svg

Q_DECLARE_METATYPE(kvor::svg::SvgEvent)
Q_DECLARE_METATYPE(kvor::svg::SvgDocument*)

#pragma once

#include "SvgDocument.h"
#include "SvgTextLayout.h"
#include "SvgValues.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace kvor::svg {

// One element on the way from a painted element up to the outer element; through a
// use instance the way goes from the referenced content to the use element.
struct SvgSceneNode {
    const SvgElement* element = nullptr;
    int parent = -1;
};

// One step of painting, in paint order. Shapes carry geometry in their own user space
// and the transform from there to the document (view box) space.
struct SvgSceneItem {
    enum class Kind { Shape, BeginLayer, EndLayer };
    Kind kind = Kind::Shape;
    QPainterPath path;
    QTransform transform;
    QColor fill;    // invalid: not filled
    QPen pen;       // Qt::NoPen: not stroked; always solid
    std::optional<QPainterPath> dashes;            // dashed strokes: the dashes, stroked in place of path
    QVector<double> dashPattern;                   // dashed strokes: dash and gap lengths in user units
    bool hitByBox = false;
    QRectF hitBox;  // texts: the glyph cells, in user space
    std::optional<SvgPlacedText> text;             // texts: the run as characters (path holds its glyphs)
    bool visible = true;
    double opacity = 1.0;                          // layers
    std::shared_ptr<const QPainterPath> clip;      // document space; none when unclipped
    QRectF bounds;                                 // document space, stroke included
    int node = -1;                                 // the element that the item paints

    bool isFilled() const { return fill.isValid(); }
    bool isStroked() const { return pen.style() != Qt::NoPen; }
    // What the pen strokes: the dashes of a dashed stroke, else the path.
    const QPainterPath& strokedPath() const { return dashes ? *dashes : path; }
    // The outline of the stroke in user space, made on first use.
    const QPainterPath& strokeOutline() const;

private:
    mutable std::optional<QPainterPath> strokeOutline_;
};

// The document flattened for painting and hit testing: what is drawn where, in
// order, with the element path of every item. Built once per document revision.
class SvgScene {
public:
    // The scene of the document as it is now; rebuilt only after the document changed.
    static std::shared_ptr<const SvgScene> of(const SvgDocument& document);

    // The drawing's own rectangle: the outer view box, else 0 0 width height, else the
    // bounds of what is drawn.
    QRectF viewBox() const { return viewBox_; }
    // The drawing's own size, which sets the shape of an image of it: the outer width and
    // height when both are given (read as parseImageLength reads them), else the view box's size.
    // The view box lies in it by the aspect rule.
    QSizeF outerSize() const { return outerSize_; }
    SvgAspectRatio aspectRatio() const { return aspect_; }
    const std::vector<SvgSceneItem>& items() const { return items_; }
    // Whether every colour the scene paints is a grey (red, green and blue alike): painting it
    // over grey or transparent paper then keeps every pixel grey, however shapes cover one another.
    bool paintsOnlyGrey() const;
    const std::vector<SvgSceneNode>& nodes() const { return nodes_; }
    // What the document asks for and the scene could not do (a use that refers to itself, a
    // view box without area): a picture made regardless would not be the one asked for.
    const QStringList& problems() const { return problems_; }

private:
    friend class SvgSceneBuilder;
    QRectF viewBox_;
    QSizeF outerSize_;
    SvgAspectRatio aspect_;
    std::vector<SvgSceneItem> items_;
    std::vector<SvgSceneNode> nodes_;
    QStringList problems_;
};

} // namespace kvor::svg

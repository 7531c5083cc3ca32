#pragma once

#include "SvgDocument.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// A drawing as CAD entities in millimetres with y upward and the origin at the lower-left corner
// of the drawing's own rectangle: what a DXF file holds, independent of how it is written.
namespace DxfDrawing {

// The layers a CAD user switches; entities inside a block sit on the block layer so that they
// follow the layer of their INSERT.
enum class TLayer { Block, Plate, Modules, Terminals, TerminalNumbers, IONames, Headers, Leds };

// The layers in the order the file lists them.
inline constexpr TLayer AllLayers[] = {TLayer::Plate,  TLayer::Modules, TLayer::Terminals, TLayer::TerminalNumbers,
                                       TLayer::IONames, TLayer::Headers, TLayer::Leds};

// How an entity is drawn: its colour as 0xRRGGBB and its line weight in hundredths of a millimetre.
struct TPen {
    int rgb = 0;
    int lineWeight = 25;
    QString linetype;  // a dashed line's linetype; empty for a continuous line
};

struct TVertex {
    QPointF point;
    double bulge = 0.0;  // tangent of a quarter of the arc's angle to the next vertex, counter-clockwise
};

enum class TAlign { Left, Centre, Right };

// A value an INSERT carries under a tag: data for CAD's extraction, hidden at the insertion point
// (the drawing shows the value as a text of its own).
struct TAttribute {
    QString tag;
    QString value;
    QPointF point;
    double height = 0.0;
};

struct TEntity {
    enum class Kind { Polyline, Line, Circle, Text, Insert, Hatch };
    Kind kind = Kind::Polyline;
    TLayer layer = TLayer::Block;
    TPen pen;
    std::vector<TVertex> vertices;  // polyline; a line holds its two ends
    std::vector<std::vector<TVertex>> loops;  // hatch: the closed boundaries of its solid fill
    bool closed = false;
    QPointF point;                  // circle centre, text anchor, insertion point
    double radius = 0.0;            // circle
    double height = 0.0;            // text: cap height
    double angle = 0.0;             // text and insert rotation, degrees counter-clockwise
    double scale = 1.0;             // insert
    TAlign align = TAlign::Left;    // text, anchored on its baseline
    QString text;                   // text content; insert: the block's name
    QString style;                  // text style name
    double widthFactor = 1.0;       // text: below 1 drawn narrower, to keep within its module
    std::vector<TAttribute> attributes;  // insert: the values it carries
};

// A text style: one per font family and weight that the drawing uses.
struct TTextStyle {
    QString name;
    QString fontFile;
    QString family;
    bool bold = false;
};

struct TDrawing {
    QPointF extent;                                    // upper-right corner; the lower-left is the origin
    std::map<QString, std::vector<TEntity>> blocks;    // by block name
    std::vector<TEntity> entities;                     // model space, in paint order
    std::map<QString, TTextStyle> styles;              // by style name
    // The tags of the attributes a block's INSERTs carry, by block name, in the order they carry them.
    std::map<QString, QStringList> attributeTags;
    // Dash patterns by linetype name: dash lengths positive and gap lengths negative, in millimetres.
    std::map<QString, std::vector<double>> linetypes;
};

// Curves that are not circular arcs are flattened to within this distance, in millimetres.
inline constexpr double FlatteningTolerance = 0.01;

// A value for an INSERT: shown by a text element of the document, or by none.
struct TAttributeValue {
    QString tag;
    QString value;
    const kvor::svg::SvgElement* shownBy = nullptr;
};

// The values the INSERT of a `use` carries, given the `use` and the slot whose figure ("X<n>.figure")
// shows it (0 outside every slot).
using TAttributeSource = std::function<std::vector<TAttributeValue>(const kvor::svg::SvgElement& aUse, int aSlot)>;

// The drawing of the document as it is painted now. Every `use` of a repeated figure (one that more
// than one `use` shows, and that holds no further `use` and no text: a terminal, a blank cover)
// becomes an INSERT of one block per figure; everything else is flattened into model space with
// its transforms applied. Fills that are neither white nor a cover become solid hatches. With an
// attribute source, each INSERT carries the values it gives as hidden attributes, and the texts
// that show them stay texts.
TDrawing Build(const kvor::svg::SvgDocument& aDocument, const TAttributeSource& aAttributes = {});

} // namespace DxfDrawing

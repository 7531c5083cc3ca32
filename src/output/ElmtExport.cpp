/*
 * Turns the plate's DXF drawing from DxfExport::PlateDrawing into an element document: WriteElmt
 * builds the definition header, then TElementWriter walks the drawing's entities in order and
 * appends polygon, circle, text and terminal nodes under description. For an INSERT the writer
 * recurses into the block's entities with the block placement composed onto the
 * millimetre-to-element transform. All coordinates come out in element units with y downward from
 * the top, rounded to hundredths. The whole document is serialised into memory first and then
 * handed to SaveFileSafely in a single write.
 */
#include "output/ElmtExport.h"

#include "document/SafeFileSave.h"
#include "output/DxfExport.h"

#include <QIODevice>
#include <QTransform>
#include <QUuid>

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace ElmtExport {

using DxfDrawing::TEntity;

namespace {

// Given to every line, polyline and circle whose linetype is empty; any named linetype, whatever
// it is, gets the dashed style below.
const char* const kLineStyle = "line-style:normal;line-weight:thin;filling:none;color:black";
const char* const kDashedStyle = "line-style:dashed;line-weight:thin;filling:none;color:black";
// Arcs of outlines are drawn as this many straight pieces per quarter turn.
constexpr int kPiecesPerQuarter = 4;

std::string Utf8(const QString& aText)
{
    return aText.toStdString();
}

// Rounds to hundredths and always prints two decimals, so 12.345 gives "12.35" and 7 gives "7.00".
std::string Number(double aValue)
{
    return QString::number(std::round(aValue * 100.0) / 100.0, 'f', 2).toStdString();
}

class TElementWriter {
public:
    // With an extent of 100 x 50 mm, the point (10, 0) maps to (20, 100) and (10, 50) maps to (20,
    // 0): the top edge of the drawing lands on y = 0.
    TElementWriter(const DxfDrawing::TDrawing& aDrawing, pugi::xml_node aDescription)
        : FDrawing(aDrawing), FDescription(aDescription)
    {
        // The file's millimetres with y upward to the element's units with y downward from the top.
        FToElement = QTransform(UnitsPerMillimetre, 0.0, 0.0, -UnitsPerMillimetre, 0.0,
                                aDrawing.extent.y() * UnitsPerMillimetre);
    }

    void Write()
    {
        for (const TEntity& entity : FDrawing.entities)
            WriteEntity(entity, FToElement);
    }

private:
    // aToElement is FToElement for top-level entities and placement * FToElement inside a block.
    // Hatches produce no node.
    void WriteEntity(const TEntity& aEntity, const QTransform& aToElement)
    {
        switch (aEntity.kind) {
        case TEntity::Kind::Line:
        case TEntity::Kind::Polyline:
            WritePolygon(aEntity, aToElement);
            break;
        case TEntity::Kind::Circle: {
            const QPointF centre = aToElement.map(aEntity.point);
            // sqrt(|det|) is the uniform scale of the transform: FToElement has determinant -4, so
            // a 3 mm radius becomes a 12-unit diameter.
            const double diameter = 2.0 * aEntity.radius * std::sqrt(std::abs(aToElement.determinant()));
            pugi::xml_node circle = FDescription.append_child("circle");
            // The circle node is stated by the top-left corner of its bounding square, not by its
            // centre.
            circle.append_attribute("x") = Number(centre.x() - diameter / 2.0).c_str();
            circle.append_attribute("y") = Number(centre.y() - diameter / 2.0).c_str();
            circle.append_attribute("diameter") = Number(diameter).c_str();
            circle.append_attribute("style") = aEntity.pen.linetype.isEmpty() ? kLineStyle : kDashedStyle;
            circle.append_attribute("antialias") = "true";
            break;
        }
        case TEntity::Kind::Text:
            WriteText(aEntity.text, aEntity.point, aEntity.height, aEntity.angle, aToElement);
            break;
        case TEntity::Kind::Insert:
            WriteInsert(aEntity, aToElement);
            break;
        case TEntity::Kind::Hatch:
            break;
        }
    }

    // A line or polyline; a vertex's bulge is drawn as straight pieces along its arc.
    void WritePolygon(const TEntity& aEntity, const QTransform& aToElement)
    {
        // Arc points are computed in the drawing's space and each one is mapped, so the bend
        // follows the transform and any block placement.
        std::vector<QPointF> points;
        const auto& vertices = aEntity.vertices;
        for (size_t i = 0; i < vertices.size(); ++i) {
            const QPointF from = vertices[i].point;
            points.push_back(aToElement.map(from));
            const bool last = i + 1 == vertices.size();
            // A bulge on the last vertex describes the closing segment back to vertex 0, so it
            // counts only for a closed entity.
            if (vertices[i].bulge == 0.0 || (last && !aEntity.closed))
                continue;
            const QPointF to = vertices[last ? 0 : i + 1].point;
            const double bulge = vertices[i].bulge;
            // The included angle is 4 atan(bulge): a bulge of 1 gives pi, a half circle, and the
            // sign gives the direction.
            const double turn = 4.0 * std::atan(bulge);
            const QPointF chord = to - from;
            const double length = std::hypot(chord.x(), chord.y());
            if (length <= 0.0)
                continue;
            const QPointF left(-chord.y() / length, chord.x() / length);
            // The centre lies off the chord's middle on the side the arc does not bulge to.
            const QPointF centre = (from + to) / 2.0 + left * (length / 2.0 * (1.0 - bulge * bulge) / (2.0 * bulge));
            const double radius = std::hypot(from.x() - centre.x(), from.y() - centre.y());
            const double start = std::atan2(from.y() - centre.y(), from.x() - centre.x());
            // The piece count is the turn in quarter turns times four, rounded up: a half circle
            // gives 8 pieces, so 7 inner points are added and the end point comes from the next
            // vertex.
            const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / (M_PI / 2.0) * kPiecesPerQuarter)));
            for (int piece = 1; piece < pieces; ++piece) {
                const double angle = start + turn * piece / pieces;
                points.push_back(aToElement.map(centre + QPointF(std::cos(angle), std::sin(angle)) * radius));
            }
        }
        // An entity that leaves fewer than two points, such as a single vertex, writes no node.
        if (points.size() < 2)
            return;
        pugi::xml_node polygon = FDescription.append_child("polygon");
        for (size_t i = 0; i < points.size(); ++i) {
            // The points become the attribute pairs x1/y1, x2/y2 and so on, numbered from 1.
            polygon.append_attribute(("x" + std::to_string(i + 1)).c_str()) = Number(points[i].x()).c_str();
            polygon.append_attribute(("y" + std::to_string(i + 1)).c_str()) = Number(points[i].y()).c_str();
        }
        polygon.append_attribute("closed") = aEntity.closed ? "true" : "false";
        polygon.append_attribute("style") = aEntity.pen.linetype.isEmpty() ? kLineStyle : kDashedStyle;
        polygon.append_attribute("antialias") = "true";
    }

    void WriteText(const QString& aText, const QPointF& aPoint, double aHeight, double aAngle, const QTransform& aToElement)
    {
        const QPointF at = aToElement.map(aPoint);
        // The program draws a text of size s with capitals about 1.25 s element units high.
        constexpr double kCapHeightPerSize = 1.25;
        const double scale = std::sqrt(std::abs(aToElement.determinant()));
        // A 5 mm text height at scale 2 gives 10 / 1.25 = 8; the size never drops below 1.
        const int size = std::max(1, static_cast<int>(std::lround(aHeight * scale / kCapHeightPerSize)));
        pugi::xml_node text = FDescription.append_child("text");
        text.append_attribute("x") = Number(at.x()).c_str();
        text.append_attribute("y") = Number(at.y()).c_str();
        text.append_attribute("size") = size;
        // The angle is negated because the transform flips y, which reverses the direction of
        // turning.
        text.append_attribute("rotation") = Number(-aAngle).c_str();
        text.append_attribute("color") = "#000000";
        text.append_attribute("text") = Utf8(aText).c_str();
    }

    // A block's INSERT: its entities placed, and a terminal named by its attributes where a
    // terminal's INSERT stands (the texts that show the values are texts of the drawing).
    void WriteInsert(const TEntity& aInsert, const QTransform& aToElement)
    {
        // Qt applies these calls to a point in reverse order: scale first, then rotate, then move
        // to the insertion point. Composing the result with aToElement then maps block coordinates
        // into element units.
        QTransform placement;
        placement.translate(aInsert.point.x(), aInsert.point.y());
        placement.rotate(aInsert.angle);
        placement.scale(aInsert.scale, aInsert.scale);
        // Blocks are found by the INSERT's text; with no block of that name nothing is drawn, yet
        // the terminal is still written.
        if (const auto block = FDrawing.blocks.find(aInsert.text); block != FDrawing.blocks.end())
            for (const TEntity& entity : block->second)
                WriteEntity(entity, placement * aToElement);
        // If more than one NAME attribute is present, the last one wins; with none, the terminal's
        // name stays empty.
        QString name;
        for (const DxfDrawing::TAttribute& attribute : aInsert.attributes)
            if (attribute.tag == QLatin1StringView("NAME"))
                name = attribute.value;
        // Only INSERTs that carry attributes become terminals; a block placed without attributes
        // is drawing only.
        if (aInsert.attributes.empty())
            return;
        const QPointF at = aToElement.map(aInsert.point);
        pugi::xml_node terminal = FDescription.append_child("terminal");
        terminal.append_attribute("x") = Number(at.x()).c_str();
        terminal.append_attribute("y") = Number(at.y()).c_str();
        // The program draws this orientation's stub to the left of the screw, away from the name.
        terminal.append_attribute("orientation") = "e";
        terminal.append_attribute("name") = Utf8(name).c_str();
        terminal.append_attribute("type") = "Generic";
    }

    const DxfDrawing::TDrawing& FDrawing;
    pugi::xml_node FDescription;
    QTransform FToElement;
};

// Rounds up to the next multiple of 10: 123 gives 130 and 120 stays 120.
int Grid(double aUnits)
{
    return static_cast<int>(std::ceil(aUnits / 10.0)) * 10;
}

} // namespace

void WriteElmt(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName)
{
    const DxfDrawing::TDrawing drawing = DxfExport::PlateDrawing(aModel, aPlate);
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node definition = document.append_child("definition");
    definition.append_attribute("type") = "element";
    definition.append_attribute("version") = "0.80";
    // The extent in millimetres times UnitsPerMillimetre, widened to the grid.
    definition.append_attribute("width") = Grid(drawing.extent.x() * UnitsPerMillimetre);
    definition.append_attribute("height") = Grid(drawing.extent.y() * UnitsPerMillimetre);
    definition.append_attribute("hotspot_x") = 0;
    definition.append_attribute("hotspot_y") = 0;
    definition.append_attribute("link_type") = "simple";
    // The model's version code serves as the element's names, its informations text and the seed
    // of its uuid.
    const QString code = aModel.Version();
    // The same code gives the same element, so that a schematic finds it again.
    const QUuid id = QUuid::createUuidV5(QUuid(QStringLiteral("{6f1c4d1e-3a52-4f4e-9b0a-5c2d7e8f9a10}")), code);
    definition.append_child("uuid").append_attribute("uuid") = Utf8(id.toString()).c_str();
    pugi::xml_node names = definition.append_child("names");
    // The same code is written as the name for both languages.
    for (const char* language : {"pl", "en"}) {
        pugi::xml_node name = names.append_child("name");
        name.append_attribute("lang") = language;
        name.text() = Utf8(code).c_str();
    }
    definition.append_child("informations").text() = Utf8(code).c_str();
    TElementWriter writer(drawing, definition.append_child("description"));
    writer.Write();
    // Serialised with two-space indentation into memory, so that the save callback only copies
    // finished bytes to the device.
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    SaveFileSafely(aFileName, false, [&bytes](QIODevice& aDevice) { aDevice.write(bytes.data(), static_cast<qint64>(bytes.size())); });
}

} // namespace ElmtExport

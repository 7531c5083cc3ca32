#include "output/DxfExport.h"

#include "document/SafeFileSave.h"
#include "output/DxfDrawing.h"
#include "output/SvgExport.h"
#include "output/TerminalList.h"

#include "model/Errors.h"
#include "model/Format.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace DxfExport {

using DxfDrawing::TAlign;
using DxfDrawing::TEntity;
using DxfDrawing::TLayer;

namespace {

// AutoCAD 2000 files are written in one code page: the Central European one, which holds the
// Polish letters and the no-break space. Other characters go as \U+XXXX, which CAD programs read
// back as that character. Control characters cannot stand in a value.
constexpr const char* kCodePage = "ANSI_1250";

// The characters of code page 1250 from 0x80 up; 0 where the page has none.
constexpr std::array<char16_t, 128> kCodePageHigh{
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021, 0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Characters the usual CAD fonts lack, written as the nearest they have.
char16_t FontCharacter(char16_t aCode)
{
    switch (aCode) {
    case 0x2212:  // minus sign
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
        return u'-';
    case 0x00A0:  // no-break space
    case 0x2007:  // figure space
    case 0x2009:  // thin space
    case 0x202F:  // narrow no-break space
        return u' ';
    default:
        return aCode;
    }
}

std::string Encoded(const QString& aText)
{
    std::string result;
    for (const QChar c : aText) {
        const char16_t code = FontCharacter(c.unicode());
        if (code < 0x20) {
            result += ' ';
            continue;
        }
        if (code < 0x80) {
            result += static_cast<char>(code);
            continue;
        }
        const auto found = std::find(kCodePageHigh.begin(), kCodePageHigh.end(), code);
        if (found != kCodePageHigh.end())
            result += static_cast<char>(0x80 + (found - kCodePageHigh.begin()));
        else
            result += QStringLiteral("\\U+%1").arg(static_cast<int>(code), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    }
    return result;
}

// A typed text as a TEXT value shows it in CAD: a percent sign that another follows would start
// a control code (%%d, %%c, %%p, %%u, %%o, %%nnn) and is written as %%%, the code of a percent
// sign; a caret would start a control character and is written as "^ "; a backslash that would
// start a character escape (\U+, \M+) is written as the escape of a backslash.
QString TextValue(const QString& aText)
{
    QString value;
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText[i];
        const QStringView rest = QStringView(aText).mid(i + 1);
        if (c == QLatin1Char('%') && rest.startsWith(QLatin1Char('%')))
            value += QLatin1StringView("%%%");
        else if (c == QLatin1Char('^'))
            value += QLatin1StringView("^ ");
        else if (c == QLatin1Char('\\') && (rest.startsWith(QLatin1StringView("U+"), Qt::CaseInsensitive) ||
                                            rest.startsWith(QLatin1StringView("M+"), Qt::CaseInsensitive)))
            value += QLatin1StringView("\\U+005C");
        else
            value += c;
    }
    return value;
}

QString LayerName(TLayer aLayer)
{
    switch (aLayer) {
    case TLayer::Block:
        return QStringLiteral("0");
    case TLayer::Plate:
        return QCoreApplication::translate("DxfExport", "Obrys płyty");
    case TLayer::Modules:
        return QCoreApplication::translate("DxfExport", "Moduły");
    case TLayer::Terminals:
        return QCoreApplication::translate("DxfExport", "Zaciski");
    case TLayer::TerminalNumbers:
        return QCoreApplication::translate("DxfExport", "Numery zacisków");
    case TLayer::IONames:
        return QCoreApplication::translate("DxfExport", "Nazwy wejść i wyjść");
    case TLayer::Headers:
        return QCoreApplication::translate("DxfExport", "Nagłówki");
    case TLayer::Leds:
        return QCoreApplication::translate("DxfExport", "Diody");
    }
    return QStringLiteral("0");
}

// Names of layers and blocks may not hold these characters.
std::string TableName(const QString& aName)
{
    QString name = aName;
    for (const QChar c : QStringLiteral("<>/\\\":;?*|=`,"))
        name.replace(c, QLatin1Char('_'));
    return Encoded(name);
}

// The colour index a program without true colours shows: black as the drawing colour (7), the
// greys and the LED colours by their nearest standard colour.
int ColourIndex(int aRgb)
{
    struct TStandard {
        int index;
        int rgb;
    };
    static constexpr std::array<TStandard, 9> standard{{{7, 0x000000}, {1, 0xFF0000}, {2, 0xFFFF00}, {3, 0x00FF00},
                                                        {4, 0x00FFFF}, {5, 0x0000FF}, {6, 0xFF00FF}, {8, 0x808080},
                                                        {9, 0xC0C0C0}}};
    int best = 7;
    long bestDistance = -1;
    for (const TStandard& entry : standard) {
        long distance = 0;
        for (int shift : {0, 8, 16}) {
            const long d = ((aRgb >> shift) & 0xFF) - ((entry.rgb >> shift) & 0xFF);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = entry.index;
            bestDistance = distance;
        }
    }
    return best;
}

// The nearest of the line weights the format allows.
int AllowedLineWeight(int aWeight)
{
    static constexpr std::array<int, 24> allowed{0,  5,  9,  13, 15, 18, 20,  25,  30,  35,  40,  50,
                                                 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    int best = allowed.front();
    for (int weight : allowed) {
        if (std::abs(weight - aWeight) < std::abs(best - aWeight))
            best = weight;
    }
    return best;
}

DL_Attributes AttributesOf(const TEntity& aEntity)
{
    const std::string layer = TableName(LayerName(aEntity.layer));
    const int weight = AllowedLineWeight(aEntity.pen.lineWeight);
    const std::string linetype = aEntity.pen.linetype.isEmpty() ? "BYLAYER" : Encoded(aEntity.pen.linetype);
    if (aEntity.pen.rgb == 0)
        return DL_Attributes(layer, 256, -1, weight, linetype);
    return DL_Attributes(layer, ColourIndex(aEntity.pen.rgb), aEntity.pen.rgb, weight, linetype);
}

// The library's writer that, in the objects section, gives every object the owner handle (330)
// a reader checks: the dictionary that lists it, the root dictionary being owned by none.
class TOwningWriter : public DL_WriterA {
public:
    using DL_WriterA::DL_WriterA;

    void StartObjects() { FObjects = true; }

    void dxfHex(int aCode, int aValue) const override
    {
        DL_WriterA::dxfHex(aCode, aValue);
        if (!FObjects)
            return;
        if (aCode == kHandle) {
            const auto owner = FOwners.find(aValue);
            DL_WriterA::dxfHex(kOwner, owner == FOwners.end() ? 0 : owner->second);
            FCurrent = aValue;
        } else if (aCode == kEntry) {
            FOwners.emplace(aValue, FCurrent);
        }
    }

private:
    static constexpr int kHandle = 5, kOwner = 330, kEntry = 350;
    bool FObjects = false;
    mutable int FCurrent = 0;
    mutable std::map<int, int> FOwners;
};

class TWriter {
public:
    TWriter(const DxfDrawing::TDrawing& aDrawing, TOwningWriter& aOut) : FDrawing(aDrawing), FOut(aOut) {}

    void Write()
    {
        WriteHeader();
        WriteTables();
        WriteBlocks();
        FOut.sectionEntities();
        for (const TEntity& entity : FDrawing.entities)
            WriteEntity(entity);
        FOut.sectionEnd();
        FOut.StartObjects();
        FDxf.writeObjects(FOut);
        FDxf.writeObjectsEnd(FOut);
        FOut.dxfEOF();
    }

private:
    void Point(const char* aName, double aX, double aY)
    {
        FOut.dxfString(9, aName);
        FOut.dxfReal(10, aX);
        FOut.dxfReal(20, aY);
    }

    void WriteHeader()
    {
        FDxf.writeHeader(FOut);
        FOut.dxfString(9, "$DWGCODEPAGE");
        FOut.dxfString(3, kCodePage);
        FOut.dxfString(9, "$INSUNITS");
        FOut.dxfInt(70, 4);
        FOut.dxfString(9, "$MEASUREMENT");
        FOut.dxfInt(70, 1);
        // The line weights are part of the drawing: shown, not only plotted.
        FOut.dxfString(9, "$LWDISPLAY");
        FOut.dxfInt(290, 1);
        Point("$EXTMIN", 0.0, 0.0);
        Point("$EXTMAX", FDrawing.extent.x(), FDrawing.extent.y());
        Point("$LIMMIN", 0.0, 0.0);
        Point("$LIMMAX", FDrawing.extent.x(), FDrawing.extent.y());
        // The paper is the plate's size, so that a CAD program prints the plate whole at true scale.
        Point("$PLIMMIN", 0.0, 0.0);
        Point("$PLIMMAX", FDrawing.extent.x(), FDrawing.extent.y());
        FOut.sectionEnd();
    }

    void WriteTables()
    {
        FOut.sectionTables();
        WriteViewport();

        FOut.tableLinetypes(3 + static_cast<int>(FDrawing.linetypes.size()));
        FDxf.writeLinetype(FOut, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        FDxf.writeLinetype(FOut, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        FDxf.writeLinetype(FOut, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        for (const auto& [name, pattern] : FDrawing.linetypes) {
            double total = 0.0;
            for (const double length : pattern)
                total += std::abs(length);
            // The library takes the pattern through a pointer to non-constant data.
            std::vector<double> elements = pattern;
            FDxf.writeLinetype(FOut, DL_LinetypeData(Encoded(name), "- - -", 0, static_cast<int>(elements.size()), total,
                                                     elements.data()));
        }
        FOut.tableEnd();

        FOut.tableLayers(static_cast<int>(std::size(DxfDrawing::AllLayers)) + 1);
        FDxf.writeLayer(FOut, DL_LayerData("0", 0), DL_Attributes("", 7, -1, -3, "CONTINUOUS"));
        for (TLayer layer : DxfDrawing::AllLayers)
            FDxf.writeLayer(FOut, DL_LayerData(TableName(LayerName(layer)), 0), DL_Attributes("", 7, -1, -3, "CONTINUOUS"));
        FOut.tableEnd();

        FOut.tableStyle(static_cast<int>(FDrawing.styles.size()) + 1);
        FStandardStyle = WriteStyle({QStringLiteral("Standard"), QStringLiteral("arial.ttf"), QStringLiteral("Arial"), false});
        for (const auto& [name, style] : FDrawing.styles)
            WriteStyle(style);
        FOut.tableEnd();

        FDxf.writeView(FOut);
        FDxf.writeUcs(FOut);
        FOut.tableAppid(1);
        FDxf.writeAppid(FOut, "ACAD");
        FOut.tableEnd();
        WriteDimStyle();
        FDxf.writeBlockRecord(FOut);
        for (const auto& [name, entities] : FDrawing.blocks)
            FDxf.writeBlockRecord(FOut, TableName(name));
        FOut.tableEnd();
        FOut.sectionEnd();
    }

    // The active view opens on the whole plate with a small margin: its centre on the plate's
    // centre, its height the plate's and its proportions the plate's.
    void WriteViewport()
    {
        constexpr int kViewportTable = 0x8;
        constexpr double kMargin = 1.05;
        const double width = std::max(FDrawing.extent.x(), 1.0);
        const double height = std::max(FDrawing.extent.y(), 1.0);
        FOut.table("VPORT", 1, kViewportTable);
        FOut.dxfString(0, "VPORT");
        FOut.handle();
        FOut.dxfString(100, "AcDbSymbolTableRecord");
        FOut.dxfString(100, "AcDbViewportTableRecord");
        FOut.dxfString(2, "*Active");
        FOut.dxfInt(70, 0);
        const auto point = [this](int aCode, double aX, double aY) {
            FOut.dxfReal(aCode, aX);
            FOut.dxfReal(aCode + 10, aY);
        };
        point(10, 0.0, 0.0);    // the viewport fills the window
        point(11, 1.0, 1.0);
        point(12, width / 2.0, height / 2.0);  // view centre
        point(13, 0.0, 0.0);    // snap base
        point(14, 10.0, 10.0);  // snap spacing
        point(15, 10.0, 10.0);  // grid spacing
        point(16, 0.0, 0.0);    // view direction: from above
        FOut.dxfReal(36, 1.0);
        point(17, 0.0, 0.0);    // view target
        FOut.dxfReal(37, 0.0);
        FOut.dxfReal(40, height * kMargin);
        FOut.dxfReal(41, width / height);
        FOut.dxfReal(42, 50.0);  // lens length
        FOut.dxfReal(43, 0.0);
        FOut.dxfReal(44, 0.0);
        FOut.dxfReal(50, 0.0);
        FOut.dxfReal(51, 0.0);
        FOut.dxfInt(71, 0);
        FOut.dxfInt(72, 100);
        FOut.dxfInt(73, 1);
        FOut.dxfInt(74, 3);
        FOut.dxfInt(75, 0);
        FOut.dxfInt(76, 0);
        FOut.dxfInt(77, 0);
        FOut.dxfInt(78, 0);
        FOut.dxfInt(281, 0);
        FOut.dxfInt(65, 1);
        FOut.tableEnd();
    }

    // The standard dimension style, its text in the standard text style (the library's own
    // record would name a style handle it never wrote).
    void WriteDimStyle()
    {
        constexpr int kDimStyleTable = 0xA;
        FOut.table("DIMSTYLE", 1, kDimStyleTable);
        FOut.dxfString(100, "AcDbDimStyleTable");
        FOut.dxfInt(71, 0);
        FOut.dxfString(0, "DIMSTYLE");
        FOut.handle(105);
        FOut.dxfString(100, "AcDbSymbolTableRecord");
        FOut.dxfString(100, "AcDbDimStyleTableRecord");
        FOut.dxfString(2, "Standard");
        FOut.dxfReal(41, 2.5);    // arrow size
        FOut.dxfReal(42, 0.625);  // extension line offset
        FOut.dxfReal(43, 3.75);   // dimension line increment
        FOut.dxfReal(44, 0.625);  // extension line extension
        FOut.dxfInt(70, 0);
        FOut.dxfInt(73, 0);
        FOut.dxfInt(74, 0);
        FOut.dxfInt(77, 1);
        FOut.dxfInt(78, 8);
        FOut.dxfReal(140, 2.5);   // text height
        FOut.dxfReal(141, 2.5);   // centre mark size
        FOut.dxfReal(143, 1.0 / 25.4);
        FOut.dxfReal(147, 0.625); // gap around the text
        FOut.dxfInt(171, 3);
        FOut.dxfInt(172, 1);
        FOut.dxfInt(271, 2);
        FOut.dxfInt(272, 2);
        FOut.dxfInt(274, 3);
        FOut.dxfInt(278, 44);
        FOut.dxfInt(283, 0);
        FOut.dxfInt(284, 8);
        FOut.dxfHex(340, static_cast<int>(FStandardStyle));
        FOut.tableEnd();
    }

    // A TrueType style names its font file, and its family in the application data, as CAD
    // programs write it (the library's own style record leaves the file name out). Returns the
    // style's handle.
    unsigned long WriteStyle(const DxfDrawing::TTextStyle& aStyle)
    {
        constexpr int kBoldFlag = 0x2000000;
        FOut.dxfString(0, "STYLE");
        const unsigned long handle = FOut.handle();
        FOut.dxfString(100, "AcDbSymbolTableRecord");
        FOut.dxfString(100, "AcDbTextStyleTableRecord");
        FOut.dxfString(2, Encoded(aStyle.name));
        FOut.dxfInt(70, 0);
        FOut.dxfReal(40, 0.0);
        FOut.dxfReal(41, 1.0);
        FOut.dxfReal(50, 0.0);
        FOut.dxfInt(71, 0);
        FOut.dxfReal(42, 2.5);
        FOut.dxfString(3, Encoded(aStyle.fontFile));
        FOut.dxfString(4, "");
        FOut.dxfString(1001, "ACAD");
        FOut.dxfString(1000, Encoded(aStyle.family));
        FOut.dxfInt(1071, aStyle.bold ? kBoldFlag : 0);
        return handle;
    }

    void WriteBlocks()
    {
        FOut.sectionBlocks();
        for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            FDxf.writeBlock(FOut, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
            FDxf.writeEndBlock(FOut, space);
        }
        for (const auto& [name, entities] : FDrawing.blocks) {
            const std::string blockName = TableName(name);
            FDxf.writeBlock(FOut, DL_BlockData(blockName, 0, 0.0, 0.0, 0.0));
            for (const TEntity& entity : entities)
                WriteEntity(entity);
            if (const auto tags = FDrawing.attributeTags.find(name); tags != FDrawing.attributeTags.end())
                for (const QString& tag : tags->second)
                    WriteAttributeDefinition(tag);
            FDxf.writeEndBlock(FOut, blockName);
        }
        FOut.sectionEnd();
    }

    void WriteEntity(const TEntity& aEntity)
    {
        const DL_Attributes attributes = AttributesOf(aEntity);
        switch (aEntity.kind) {
        case TEntity::Kind::Polyline: {
            // A dashed outline carries its pattern on round its corners, as the drawing does.
            constexpr int kClosed = 1, kContinuousPattern = 128;
            const int flags = (aEntity.closed ? kClosed : 0) | (aEntity.pen.linetype.isEmpty() ? 0 : kContinuousPattern);
            FDxf.writePolyline(FOut, DL_PolylineData(static_cast<int>(aEntity.vertices.size()), 0, 0, flags), attributes);
            for (const auto& vertex : aEntity.vertices)
                FDxf.writeVertex(FOut, DL_VertexData(vertex.point.x(), vertex.point.y(), 0.0, vertex.bulge));
            FDxf.writePolylineEnd(FOut);
            break;
        }
        case TEntity::Kind::Hatch:
            WriteHatch(aEntity, attributes);
            break;
        case TEntity::Kind::Line: {
            const QPointF& a = aEntity.vertices.front().point;
            const QPointF& b = aEntity.vertices.back().point;
            FDxf.writeLine(FOut, DL_LineData(a.x(), a.y(), 0.0, b.x(), b.y(), 0.0), attributes);
            break;
        }
        case TEntity::Kind::Circle:
            FDxf.writeCircle(FOut, DL_CircleData(aEntity.point.x(), aEntity.point.y(), 0.0, aEntity.radius), attributes);
            break;
        case TEntity::Kind::Text: {
            const int horizontal = aEntity.align == TAlign::Centre ? 1 : aEntity.align == TAlign::Right ? 2 : 0;
            const QPointF& p = aEntity.point;
            FDxf.writeText(FOut,
                           DL_TextData(p.x(), p.y(), 0.0, p.x(), p.y(), 0.0, aEntity.height, aEntity.widthFactor, 0, horizontal, 0,
                                       Encoded(TextValue(aEntity.text)), Encoded(aEntity.style), aEntity.angle),
                           attributes);
            break;
        }
        case TEntity::Kind::Insert:
            if (!aEntity.attributes.empty()) {
                WriteInsertWithAttributes(aEntity, attributes);
                break;
            }
            FDxf.writeInsert(FOut,
                             DL_InsertData(TableName(aEntity.text), aEntity.point.x(), aEntity.point.y(), 0.0,
                                           aEntity.scale, aEntity.scale, 1.0, aEntity.angle, 1, 1, 0.0, 0.0),
                             attributes);
            break;
        }
    }

    // A block's attribute definition: hidden, at the block's origin, its prompt its tag; every
    // INSERT gives its own value and says whether it shows it.
    void WriteAttributeDefinition(const QString& aTag)
    {
        constexpr int kInvisible = 1;
        FOut.entity("ATTDEF");
        FOut.dxfString(100, "AcDbEntity");
        FOut.entityAttributes(DL_Attributes("0", 0, -1, -3, "BYBLOCK"));
        FOut.dxfString(100, "AcDbText");
        FOut.dxfReal(10, 0.0);
        FOut.dxfReal(20, 0.0);
        FOut.dxfReal(30, 0.0);
        FOut.dxfReal(40, kHiddenHeight);
        FOut.dxfString(1, "");
        FOut.dxfString(7, "Standard");
        FOut.dxfString(100, "AcDbAttributeDefinition");
        FOut.dxfString(3, Encoded(aTag));
        FOut.dxfString(2, Encoded(aTag));
        FOut.dxfInt(70, kInvisible);
    }

    // An INSERT followed by its attributes and the end of their sequence.
    void WriteInsertWithAttributes(const TEntity& aEntity, const DL_Attributes& aAttributes)
    {
        FOut.entity("INSERT");
        FOut.dxfString(100, "AcDbEntity");
        FOut.entityAttributes(aAttributes);
        FOut.dxfString(100, "AcDbBlockReference");
        FOut.dxfInt(66, 1);
        FOut.dxfString(2, TableName(aEntity.text));
        FOut.dxfReal(10, aEntity.point.x());
        FOut.dxfReal(20, aEntity.point.y());
        FOut.dxfReal(30, 0.0);
        FOut.dxfReal(41, aEntity.scale);
        FOut.dxfReal(42, aEntity.scale);
        FOut.dxfReal(43, 1.0);
        FOut.dxfReal(50, aEntity.angle);
        for (const DxfDrawing::TAttribute& attribute : aEntity.attributes)
            WriteAttribute(attribute);
        FOut.entity("SEQEND");
        FOut.dxfString(100, "AcDbEntity");
        FOut.dxfString(8, TableName(LayerName(aEntity.layer)));
    }

    void WriteAttribute(const DxfDrawing::TAttribute& aAttribute)
    {
        constexpr int kInvisible = 1;
        FOut.entity("ATTRIB");
        FOut.dxfString(100, "AcDbEntity");
        TEntity hidden;
        hidden.pen.lineWeight = 0;
        FOut.entityAttributes(AttributesOf(hidden));
        FOut.dxfString(100, "AcDbText");
        const QPointF& p = aAttribute.point;
        FOut.dxfReal(10, p.x());
        FOut.dxfReal(20, p.y());
        FOut.dxfReal(30, 0.0);
        FOut.dxfReal(40, aAttribute.height);
        FOut.dxfString(1, Encoded(TextValue(aAttribute.value)));
        FOut.dxfReal(41, 1.0);
        FOut.dxfReal(50, 0.0);
        FOut.dxfString(7, "Standard");
        FOut.dxfInt(72, 0);
        FOut.dxfReal(11, p.x());
        FOut.dxfReal(21, p.y());
        FOut.dxfReal(31, 0.0);
        FOut.dxfString(100, "AcDbAttribute");
        FOut.dxfString(2, Encoded(aAttribute.tag));
        FOut.dxfInt(70, kInvisible);
    }

    // A solid hatch whose boundaries are written as edges: straight lines, and arcs where a
    // vertex has a bulge.
    void WriteHatch(const TEntity& aEntity, const DL_Attributes& aAttributes)
    {
        const DL_HatchData hatch(static_cast<int>(aEntity.loops.size()), true, 1.0, 0.0, "SOLID");
        FDxf.writeHatch1(FOut, hatch, aAttributes);
        for (const auto& loop : aEntity.loops) {
            const DL_HatchLoopData edges(static_cast<int>(loop.size()));
            FDxf.writeHatchLoop1(FOut, edges);
            for (size_t i = 0; i < loop.size(); ++i)
                FDxf.writeHatchEdge(FOut, EdgeOf(loop[i], loop[(i + 1) % loop.size()].point));
            FDxf.writeHatchLoop2(FOut, edges);
        }
        FDxf.writeHatch2(FOut, hatch, aAttributes);
    }

    // The edge from a vertex to the next point. An arc edge turns clockwise with its angles
    // measured clockwise, as the format has it.
    static DL_HatchEdgeData EdgeOf(const DxfDrawing::TVertex& aFrom, const QPointF& aTo)
    {
        const QPointF a = aFrom.point;
        if (aFrom.bulge == 0.0)
            return DL_HatchEdgeData(a.x(), a.y(), aTo.x(), aTo.y());
        const QPointF chord = aTo - a;
        const double length = std::hypot(chord.x(), chord.y());
        const QPointF left(-chord.y() / length, chord.x() / length);
        const double bulge = aFrom.bulge;
        // The centre lies off the chord's middle on the side the arc does not bulge to.
        const QPointF centre = (a + aTo) / 2.0 + left * (length / 2.0 * (1.0 - bulge * bulge) / (2.0 * bulge));
        const double radius = std::hypot(a.x() - centre.x(), a.y() - centre.y());
        const bool ccw = bulge > 0.0;
        const auto angle = [&](const QPointF& aPoint) {
            const double turn = std::atan2(aPoint.y() - centre.y(), aPoint.x() - centre.x()) * (ccw ? 1.0 : -1.0);
            return turn < 0.0 ? turn + 2.0 * M_PI : turn;
        };
        return DL_HatchEdgeData(centre.x(), centre.y(), radius, angle(a), angle(aTo), ccw);
    }

    const DxfDrawing::TDrawing& FDrawing;
    TOwningWriter& FOut;
    DL_Dxf FDxf;
    unsigned long FStandardStyle = 0;
    static constexpr double kHiddenHeight = 1.5;
};

QString CannotWrite()
{
    return QCoreApplication::translate("DxfExport", "Nie można zapisać rysunku DXF do pliku %s");
}

// The drawing written by the library to the file it opens by that name. The library does not
// report failed writes, so the file is read back: a complete drawing ends with its EOF record,
// and one cut short on a full disk does not.
void WriteFile(const DxfDrawing::TDrawing& aDrawing, const QString& aName, const QString& aFileName)
{
    TOwningWriter out(QFile::encodeName(aName).constData(), DL_Codes::AC1015);
    if (out.openFailed())
        throw EkVORFileError(FormatMsg(CannotWrite(), {aFileName}));
    TWriter(aDrawing, out).Write();
    out.close();
    QFile written(aName);
    const bool complete = written.open(QIODevice::ReadOnly) && written.size() > 8 && written.seek(written.size() - 8)
                          && written.read(8).trimmed().endsWith("\nEOF");
    if (!complete)
        throw EkVORFileError(FormatMsg(CannotWrite(), {aFileName}) + QLatin1StringView("\r\n")
                             + QCoreApplication::translate("DxfExport", "Zapis urwał się przed końcem rysunku (brak miejsca na dysku?)."));
}

// Every terminal's INSERT carries its row of the terminal list; the number and the name stand
// where the plate shows them.
DxfDrawing::TAttributeSource TerminalAttributes(TkVORModules& aModel, const SvgDocument& aPlate)
{
    auto terminals = std::make_shared<std::map<std::pair<int, const kvor::svg::SvgElement*>, TerminalList::TTerminal>>();
    for (TerminalList::TTerminal& terminal : TerminalList::TerminalsOf(aModel, aPlate))
        terminals->emplace(std::pair{terminal.slot, terminal.figure}, std::move(terminal));
    return [terminals, &aPlate](const kvor::svg::SvgElement& aUse, int aSlot) {
        std::vector<DxfDrawing::TAttributeValue> values;
        const auto found = terminals->find({aSlot, &aUse});
        if (found == terminals->end())
            return values;
        const TerminalList::TTerminal& t = found->second;
        const kvor::svg::SvgTextPtr name = t.key.isEmpty() ? nullptr : aPlate.findText(t.key);
        values.push_back({QStringLiteral("SLOT"), QString::number(t.slot), nullptr});
        values.push_back({QStringLiteral("CONNECTOR"), t.connector, nullptr});
        values.push_back({QStringLiteral("NUMBER"), QString::number(t.number), t.numberText});
        values.push_back({QStringLiteral("NAME"), t.name, name.get()});
        values.push_back({QStringLiteral("KIND"), TerminalList::KindText(t.kind), nullptr});
        return values;
    };
}

} // namespace

DxfDrawing::TDrawing PlateDrawing(TkVORModules& aModel, const SvgDocument& aPlate)
{
    QBuffer composed;
    composed.open(QIODevice::WriteOnly);
    SvgExport::ComposeExportDocument(aModel, aPlate)->SaveToStream(composed);
    SvgDocument plate;
    plate.loadFromData(composed.data(), aModel.SVGConnectorsName());
    return DxfDrawing::Build(plate, TerminalAttributes(aModel, plate));
}

void WriteDxf(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName)
{
    const DxfDrawing::TDrawing drawing = PlateDrawing(aModel, aPlate);
    SaveNamedFileSafely(aFileName, [&](const QString& aName) { WriteFile(drawing, aName, aFileName); });
}

void WriteDrawingDxf(const SvgDocument& aDrawing, const QString& aFileName)
{
    const DxfDrawing::TDrawing drawing = DxfDrawing::Build(aDrawing);
    SaveNamedFileSafely(aFileName, [&](const QString& aName) { WriteFile(drawing, aName, aFileName); });
}

} // namespace DxfExport

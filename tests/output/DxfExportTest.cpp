#include "output/DxfExport.h"

#include <QByteArray>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using kvor::svg::SvgDocument;

namespace {

// One entity or table record of a DXF file: its type and its group codes with their values.
struct TRecord {
    std::string type;
    std::vector<std::pair<int, std::string>> groups;

    std::vector<std::string> All(int aCode) const
    {
        std::vector<std::string> values;
        for (const auto& [code, value] : groups) {
            if (code == aCode)
                values.push_back(value);
        }
        return values;
    }
    std::string First(int aCode) const { return All(aCode).empty() ? std::string() : All(aCode).front(); }
};

// The records of a DXF file, read as pairs of lines: a group code, then its value.
std::vector<TRecord> RecordsOf(const QString& aFile)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    std::vector<TRecord> records;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const std::string value = lines[i + 1].trimmed().toStdString();
        if (code == 0)
            records.push_back({value, {}});
        else if (!records.empty())
            records.back().groups.emplace_back(code, value);
    }
    return records;
}

const TRecord* Find(const std::vector<TRecord>& aRecords, const std::string& aType, const std::string& aName = {})
{
    for (const TRecord& record : aRecords) {
        if (record.type == aType && (aName.empty() || record.First(2) == aName))
            return &record;
    }
    return nullptr;
}

std::vector<double> Numbers(const std::vector<std::string>& aValues)
{
    std::vector<double> numbers;
    for (const std::string& value : aValues)
        numbers.push_back(std::stod(value));
    return numbers;
}

// What the file holds of a dashed arc, a dark quarter disc and a text that CAD would read as codes.
class DxfExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SvgDocument drawing;
        drawing.loadFromData(QByteArrayLiteral(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <path d="M60 40 A 10 10 0 0 1 80 40" fill="none" stroke="#000" stroke-width="0.25" stroke-dasharray="2 1" stroke-dashoffset="0.5"/>
  <path d="M40 20 H45 A 5 5 0 0 1 40 25 Z" fill="#444444"/>
  <text x="10" y="45" font-size="3">50%%d ^x \U+0041</text>
</svg>)svg"));
        ASSERT_TRUE(scratch.isValid());
        const QString file = scratch.filePath(QStringLiteral("drawing.dxf"));
        DxfExport::WriteDrawingDxf(drawing, file);
        records = RecordsOf(file);
    }

    QTemporaryDir scratch;
    std::vector<TRecord> records;
};

TEST_F(DxfExportTest, ArcIsAPolylineVertexWithItsBulgeAndTheDashStartsAtItsOffset)
{
    const TRecord* arc = Find(records, "LWPOLYLINE");
    ASSERT_NE(nullptr, arc);
    // Each vertex's bulge follows its coordinates; a straight way needs none.
    std::vector<double> bulges;
    for (const auto& [code, value] : arc->groups) {
        if (code == 10)
            bulges.push_back(0.0);
        else if (code == 42 && !bulges.empty())
            bulges.back() = std::stod(value);
    }
    ASSERT_EQ(2u, bulges.size());
    EXPECT_NEAR(-1.0, bulges[0], 1e-12);
    EXPECT_EQ(0.0, bulges[1]);
    // Open, the pattern carried on through the vertices.
    EXPECT_EQ("128", arc->First(70));

    const std::string linetype = arc->First(6);
    EXPECT_EQ("DASHED2", linetype);
    const TRecord* dashes = Find(records, "LTYPE", linetype);
    ASSERT_NE(nullptr, dashes);
    EXPECT_EQ((std::vector<double>{1.5, -1.0, 0.5}), Numbers(dashes->All(49)));
    EXPECT_DOUBLE_EQ(3.0, std::stod(dashes->First(40)));
}

TEST_F(DxfExportTest, DarkFillIsASolidHatchWithItsArcAsAnArcEdge)
{
    const TRecord* hatch = Find(records, "HATCH");
    ASSERT_NE(nullptr, hatch);
    EXPECT_EQ("SOLID", hatch->First(2));
    EXPECT_EQ("1", hatch->First(70));
    EXPECT_EQ("1", hatch->First(91));
    // A line out from the centre, the quarter arc, the line back.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "1"}), hatch->All(72));
    // The arc edge's centre follows the entity's elevation point and the first line's two ends.
    const std::vector<double> xs = Numbers(hatch->All(10)), ys = Numbers(hatch->All(20));
    ASSERT_EQ(4u, xs.size());
    EXPECT_DOUBLE_EQ(40.0, xs[2]);
    EXPECT_DOUBLE_EQ(30.0, ys[2]);
    EXPECT_NEAR(5.0, std::stod(hatch->First(40)), 1e-9);
    // Clockwise with y upward, from (45, 30) down to (40, 25); a clockwise edge counts its
    // angles clockwise.
    EXPECT_EQ("0", hatch->First(73));
    const auto at = [](double aDegrees) {
        const double angle = -aDegrees * std::numbers::pi / 180.0;
        return QPointF(40.0 + 5.0 * std::cos(angle), 30.0 + 5.0 * std::sin(angle));
    };
    const QPointF start = at(std::stod(hatch->First(50))), end = at(std::stod(hatch->First(51)));
    EXPECT_NEAR(45.0, start.x(), 1e-9);
    EXPECT_NEAR(30.0, start.y(), 1e-9);
    EXPECT_NEAR(40.0, end.x(), 1e-9);
    EXPECT_NEAR(25.0, end.y(), 1e-9);
}

TEST_F(DxfExportTest, TypedCodesAreWrittenAsWhatTheyShow)
{
    const TRecord* text = Find(records, "TEXT");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(R"(50%%%%d ^ x \U+005CU+0041)", text->First(1));
}

} // namespace

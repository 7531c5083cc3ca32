// Every family's version symbol as our renderer draws it, measured from the pixels: box lines and
// cell ticks keep clear of the glyphs whatever code a field shows, and the gaps along the row
// (family name, dash, group of boxes, dash, ...) are one gap.
#include "families/kVORFamilies.h"
#include "model/Drawing.h"

#include "SvgRenderer.h"
#include "SvgTestSupport.h"

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double kPixelsPerUnit = 20;  // one user unit is one millimetre of the printed symbol
constexpr double kLeastClearance = 1.0;  // between a line's pixels and a glyph's pixels
constexpr double kGroupGapAtLeast = 1.5;  // empty columns this wide part two items of the row
constexpr double kGapSpread = 0.3;

struct SymbolCase {
    const char* family;
    int styleVersion;
};

std::string nameOf(const SymbolCase& c) {
    return std::string(c.family) + "_style" + std::to_string(c.styleVersion);
}

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << nameOf(c); }

// A pixel is ink where it is at least a fifth dark over white.
std::vector<bool> darkPixels(const QImage& image) {
    QImage overWhite(image.size(), QImage::Format_RGB32);
    overWhite.fill(Qt::white);
    QPainter(&overWhite).drawImage(0, 0, image);
    std::vector<bool> dark(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            dark[size_t(y) * size_t(image.width()) + size_t(x)] = qGray(row[x]) < 204;
    }
    return dark;
}

// Counts of marked pixels in every rectangle from the origin, for counting any window at once.
class SummedArea {
public:
    SummedArea(const std::vector<bool>& marked, int width, int height)
        : width_(width + 1), height_(height), sums_(size_t(width + 1) * size_t(height + 1)) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                at(x + 1, y + 1) = (marked[size_t(y) * size_t(width) + size_t(x)] ? 1 : 0) + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }
    // Marked pixels in the window of columns [x0, x1) and rows [y0, y1), clipped to the image.
    int count(int x0, int y0, int x1, int y1) const {
        x0 = std::clamp(x0, 0, width_ - 1), x1 = std::clamp(x1, 0, width_ - 1);
        y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    }

private:
    int& at(int x, int y) { return sums_[size_t(y) * size_t(width_) + size_t(x)]; }
    int at(int x, int y) const { return sums_[size_t(y) * size_t(width_) + size_t(x)]; }
    int width_;  // one more than the image's: the sums start with a row and a column of zeros
    int height_;
    std::vector<int> sums_;
};

class VersionSymbolArtwork : public ::testing::TestWithParam<SymbolCase> {
protected:
    void SetUp() override {
        model = TkVORFamilies::CreateInstance(QString::fromLatin1(GetParam().family), GetParam().styleVersion);
        model->SetStyleVersion(GetParam().styleVersion);
        Drawing::Compose(*model, plate, symbol, nullptr, std::nullopt, nullptr);
        const auto group = symbol.findById(QStringLiteral("version.kVOR"));
        ASSERT_TRUE(group);
        for (const auto& child : group->children()) {
            if (child->tagName() == QLatin1String("g"))
                boxes = child;
            else if (child->tagName() == QLatin1String("text"))
                (child->id().isEmpty() ? fixedTexts : fieldTexts).push_back(child);
        }
        ASSERT_TRUE(boxes);
        ASSERT_FALSE(fieldTexts.empty());
    }

    // The codes a field may show: what the model writes into it for every module of the slot's
    // group and every entry of the field's value list, besides the code it starts with.
    QStringList CodesOf(const QString& aFieldID) {
        QSet<QString> codes{model->VersionOf(aFieldID)};
        const auto showing = [&](const auto& change) {
            auto fresh = TkVORFamilies::CreateInstance(QString::fromLatin1(GetParam().family), GetParam().styleVersion);
            change(*fresh);
            codes.insert(fresh->VersionOf(aFieldID));
        };
        const int width = model->VersionOf(aFieldID).size();
        if (aFieldID.contains(QLatin1String(".module."))) {
            const QString group = aFieldID.section(QLatin1Char('.'), 2, 2);
            for (const QString& id : model->CatalogueModuleIDs()) {
                // Special modules whose code does not fit the field are drawn through others.
                if (id.section(QLatin1Char('.'), 1, 1) == group && id.section(QLatin1Char('.'), 2).size() == width)
                    showing([&](TkVORModules& m) { m.SetModuleID(model->SlotOf(aFieldID), id); });
            }
        } else {
            TStrings values;
            QString prompt;
            model->GetValuesOf(aFieldID, values, prompt);
            for (int i = 0; i < values.Count(); ++i)
                showing([&](TkVORModules& m) { m.SetValueOf(aFieldID, values.Text(i)); });
        }
        QStringList list = codes.values();
        list.sort();
        return list;
    }

    QImage Render() const {
        const QRectF box = kvor::svg::SvgRenderer::documentRect(symbol);
        return kvor::svg::test::renderDocument(symbol, int(std::max(box.width(), box.height()) * kPixelsPerUnit));
    }

    static void Show(const std::vector<kvor::svg::SvgElementPtr>& aElements, bool aShown) {
        for (const auto& element : aElements)
            element->setAttribute(QStringLiteral("display"), aShown ? QStringLiteral("inline") : QStringLiteral("none"));
    }

    std::unique_ptr<TkVORModules> model;
    SvgDocument plate, symbol;
    kvor::svg::SvgElementPtr boxes;
    std::vector<kvor::svg::SvgElementPtr> fixedTexts, fieldTexts;
};

TEST_P(VersionSymbolArtwork, LinesStayClearOfEveryCodeAndTheGroupsKeepOneGap) {
    std::vector<QStringList> codes;
    size_t rounds = 1;
    for (const auto& text : fieldTexts) {
        codes.push_back(CodesOf(text->id()));
        rounds = std::max(rounds, size_t(codes.back().size()));
    }
    int dashes = 0;
    for (const auto& text : fixedTexts)
        dashes += int(text->textContent().count(QLatin1Char('-')));
    const int reach = int(kLeastClearance * kPixelsPerUnit);

    for (size_t round = 0; round < rounds; ++round) {
        QStringList shown;
        for (size_t f = 0; f < fieldTexts.size(); ++f) {
            const QString code = codes[f].at(qsizetype(round % size_t(codes[f].size())));
            std::static_pointer_cast<kvor::svg::SvgTextElement>(fieldTexts[f])->setText(code);
            shown << code;
        }
        const std::string what = nameOf(GetParam()) + " showing " + shown.join(QLatin1Char(' ')).toStdString();

        Show(fieldTexts, false);
        Show(fixedTexts, false);
        const QImage linesOnly = Render();
        Show(fieldTexts, true);
        Show(fixedTexts, true);
        boxes->setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        const QImage textsOnly = Render();
        boxes->setAttribute(QStringLiteral("display"), QStringLiteral("inline"));

        const int width = linesOnly.width(), height = linesOnly.height();
        const std::vector<bool> lines = darkPixels(linesOnly), glyphs = darkPixels(textsOnly);
        const SummedArea glyphArea(glyphs, width, height);
        int touching = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (lines[size_t(y) * size_t(width) + size_t(x)] && glyphArea.count(x - reach, y - reach, x + reach + 1, y + reach + 1) > 0)
                    ++touching;
        EXPECT_EQ(touching, 0) << what << ": line pixels within " << kLeastClearance << " of a glyph";

        std::vector<double> gaps;
        int emptyRun = 0;
        bool seenInk = false;
        for (int x = 0; x < width; ++x) {
            bool ink = false;
            for (int y = 0; y < height && !ink; ++y)
                ink = lines[size_t(y) * size_t(width) + size_t(x)] || glyphs[size_t(y) * size_t(width) + size_t(x)];
            if (!ink) {
                ++emptyRun;
                continue;
            }
            if (seenInk && emptyRun >= kGroupGapAtLeast * kPixelsPerUnit)
                gaps.push_back(emptyRun / kPixelsPerUnit);
            emptyRun = 0;
            seenInk = true;
        }
        ASSERT_EQ(int(gaps.size()), 2 * dashes) << what << ": a gap before and after every dash";
        const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_LT(*widest - *narrowest, kGapSpread) << what << ": gaps from " << *narrowest << " to " << *widest;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamilyAndStyle, VersionSymbolArtwork,
                         ::testing::Values(SymbolCase{"kVOR100", 0}, SymbolCase{"kVOR200", 0}, SymbolCase{"kVOR200", 1},
                                           SymbolCase{"kVOR300", 0}, SymbolCase{"kVOR400", 0}, SymbolCase{"kVOR400", 1},
                                           SymbolCase{"kVOR600", 0}),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace

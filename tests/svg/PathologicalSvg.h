#pragma once

// Drawings that cost a renderer far more than their size suggests, each in a family of growing
// sizes: the regression tests render small ones, the benchmark the whole range. All are plain
// SVG 1.1 in a 1000 × 1000 view box, the same for every run (fixed seeds).
#include <QByteArray>
#include <QRandomGenerator>

#include <vector>

namespace pathological {

struct Family {
    const char* name;
    QByteArray (*drawing)(int aSize);
    std::vector<int> sizes; // growing, for the benchmark
    int testSize;           // small, for the regression test
};

inline QByteArray Number(double aValue)
{
    return QByteArray::number(aValue, 'f', 1);
}

inline QByteArray Svg(const QByteArray& aBody)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'>\n" + aBody + "</svg>\n";
}

// Points spread at random over the view box, joined by straight segments.
inline QByteArray RandomPolyline(int aSegments, quint32 aSeed)
{
    QRandomGenerator random(aSeed);
    QByteArray d = "M";
    for (int i = 0; i <= aSegments; ++i)
        d += ' ' + Number(random.bounded(1000.0)) + ',' + Number(random.bounded(1000.0));
    return d;
}

// One path of long straight segments between random points: its stroke crosses itself
// everywhere.
inline QByteArray SelfCrossingStroke(int aSegments)
{
    return Svg("<path fill='none' stroke='black' stroke-width='0.5' d='" + RandomPolyline(aSegments, 29) + "'/>\n");
}

// A random walk of very many short steps, stroked with round joins.
inline QByteArray ManyShortSegments(int aSegments)
{
    QRandomGenerator random(31);
    QByteArray d = "M500,500";
    double x = 500.0;
    double y = 500.0;
    for (int i = 0; i < aSegments; ++i) {
        x = qBound(0.0, x + random.bounded(16.0) - 8.0, 1000.0);
        y = qBound(0.0, y + random.bounded(16.0) - 8.0, 1000.0);
        d += " L" + Number(x) + ',' + Number(y);
    }
    return Svg("<path fill='none' stroke='#204080' stroke-width='1.5' stroke-linejoin='round' d='" + d + "'/>\n");
}

// Long dashes along a self-crossing path, half transparent.
inline QByteArray LongDashes(int aSegments)
{
    return Svg("<path fill='none' stroke='black' stroke-opacity='0.6' stroke-width='0.8' stroke-dasharray='60 15 5 15' d='"
               + RandomPolyline(aSegments, 37) + "'/>\n");
}

// Groups nested 150 deep, each moved a little and three of them translucent, with filled shapes
// on every level.
inline QByteArray DeepGroups(int aShapesPerLevel)
{
    constexpr int Depth = 150;
    QRandomGenerator random(41);
    QByteArray body;
    for (int level = 0; level < Depth; ++level) {
        body += level % 50 == 0 ? "<g transform='translate(1,1)' opacity='0.95'>" : "<g transform='translate(1,1)'>";
        for (int i = 0; i < aShapesPerLevel; ++i)
            body += "<rect x='" + Number(random.bounded(800.0)) + "' y='" + Number(random.bounded(800.0)) + "' width='"
                  + Number(random.bounded(60.0)) + "' height='" + Number(random.bounded(60.0)) + "' fill='#"
                  + QByteArray::number(0x100000 + random.bounded(0xefffff), 16) + "'/>";
        body += '\n';
    }
    return Svg(body + QByteArray("</g>").repeated(Depth) + '\n');
}

// Short texts in many places and sizes.
inline QByteArray ManyTexts(int aTexts)
{
    QRandomGenerator random(43);
    QByteArray body;
    for (int i = 0; i < aTexts; ++i)
        body += "<text x='" + Number(random.bounded(950.0)) + "' y='" + Number(10 + random.bounded(990.0)) + "' font-size='"
              + Number(4 + random.bounded(20.0)) + "' font-family='Liberation Sans'>I" + QByteArray::number(i) + " We_an"
              + QByteArray::number(i % 97) + "</text>\n";
    return Svg(body);
}

inline const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        {"self-crossing stroke, segments", SelfCrossingStroke, {100, 200, 500, 1000}, 200},
        {"many short segments", ManyShortSegments, {20000, 100000, 400000}, 20000},
        {"long dashes, segments", LongDashes, {100, 200, 500, 1000}, 200},
        {"deep groups, shapes per level", DeepGroups, {2, 10, 40}, 4},
        {"many texts", ManyTexts, {1000, 5000, 20000}, 1000},
    };
    return families;
}

} // namespace pathological

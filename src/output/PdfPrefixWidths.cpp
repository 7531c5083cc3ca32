#include "output/PdfPrefixWidths.h"

#include <QPaintDevice>

#include <algorithm>

namespace {

// Past this many characters kept, the known widths are forgotten: the memory stays bounded
// whatever the document holds.
constexpr qsizetype MaxKnownCharacters = 16 * 1024 * 1024;

} // namespace

int TTextWidths::Width(const QFontMetrics& aMetrics, const QString& aFontKey, QStringView aText)
{
    QString key = aFontKey;
    key.append(aText);
    const auto known = FKnown.constFind(key);
    if (known != FKnown.constEnd())
        return *known;
    if (FKnownCharacters > MaxKnownCharacters) {
        FKnown.clear();
        FKnownCharacters = 0;
    }
    // Measured on its own: nothing of the text behind it is shaped.
    const int width = aMetrics.horizontalAdvance(QString::fromRawData(aText.data(), aText.size()));
    FKnown.insert(key, width);
    FKnownCharacters += key.size();
    return width;
}

TPrefixWidths::TPrefixWidths(const QString& aText, const QFont& aFont, QPaintDevice* aDevice, TTextWidths& aKnown)
    : FText(aText), FMetrics(aFont, aDevice), FAdvances(aFont, aDevice),
      FFontKey(aFont.key() + QStringLiteral("/%1@%2x%3\n")
                                 .arg(int(aFont.hintingPreference()))
                                 .arg(aDevice ? aDevice->logicalDpiX() : 0)
                                 .arg(aDevice ? aDevice->logicalDpiY() : 0)),
      FKnown(aKnown)
{
}

int TPrefixWidths::Width(qsizetype aLength)
{
    return FKnown.Width(FMetrics, FFontKey, QStringView(FText).mid(FPosition, aLength));
}

qsizetype TPrefixWidths::EstimatedOverflow(int aRoom) const
{
    const qsizetype rest = FText.size() - FPosition;
    qreal width = 0;
    for (qsizetype length = 0; length < rest; ++length) {
        width += FAdvances.horizontalAdvance(FText.at(FPosition + length));
        if (width > aRoom)
            return length + 1;
    }
    return rest + 1;
}

qsizetype TPrefixWidths::FirstOverflow(int aRoom)
{
    if (aRoom < 0)
        return 0;
    const qsizetype rest = FText.size() - FPosition;
    // fits: a length known to fit; over: a length known not to (rest + 1 stands for none).
    qsizetype fits = 0;
    qsizetype over = rest + 1;
    const auto probe = [&](qsizetype aLength) {
        if (aLength <= fits || aLength >= over)
            return;
        if (Width(aLength) > aRoom)
            over = aLength;
        else
            fits = aLength;
    };
    const qsizetype estimate = std::min(EstimatedOverflow(aRoom), rest);
    probe(estimate);
    probe(over == estimate ? estimate - 1 : estimate + 1);
    // A poor estimate (kerning piling up, ligatures, characters from other fonts): out in growing
    // steps to a length that does not fit, so that nothing far beyond the line is measured, then
    // halving.
    for (qsizetype step = 2; over > rest && fits < rest; step *= 2)
        probe(std::min(rest, fits + step));
    while (over - fits > 1)
        probe(fits + (over - fits) / 2);
    return over;
}

// Text of the composer: the mark-up flow with its wrapping, lines and text boxes.
#include "output/PdfFormatDocument.h"

#include "model/Errors.h"
#include "output/PdfMarkup.h"
#include "output/PdfPrefixWidths.h"
#include "output/PdfUnits.h"

#include <algorithm>
#include <utility>

using PdfMarkup::TTag;

namespace {

// Only this character counts as a place to break a line or end a word; other white space does not.
const QChar Blank = QLatin1Char(' ');

// A or B without their empty members, like the platform's rectangle union.
QRect Unite(const QRect& aA, const QRect& aB)
{
    if (aA.isEmpty())
        return aB.isEmpty() ? aA : aB;
    return aB.isEmpty() ? aA : aA.united(aB);
}

// Restores the clip rectangle however a text box ends.
class ClipGuard {
public:
    ClipGuard(QRect& aClip, const QRect& aRestore) : FClip(aClip), FRestore(aRestore) {}
    // The rectangle given at construction is put back, whatever the clip held before; with copying
    // deleted this happens once.
    ~ClipGuard() { FClip = FRestore; }
    ClipGuard(const ClipGuard&) = delete;
    ClipGuard& operator=(const ClipGuard&) = delete;

private:
    QRect& FClip;
    QRect FRestore;
};

// Saves the painter's state and restores it however the scope ends.
class PainterState {
public:
    // Each save gets exactly one restore, even when the scope is left by an exception.
    explicit PainterState(QPainter& aPainter) : FPainter(aPainter) { FPainter.save(); }
    ~PainterState() { FPainter.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

private:
    QPainter& FPainter;
};

} // namespace

struct TPdfFormatDocumentGDI::TFlowState {
    int Start = 0;       // x where lines begin
    int Right = 0;       // x that lines should not pass
    // Measuring only: nothing is drawn and NewFlowLine never breaks the page.
    bool CalcOnly = false;
    // Shifts added to the carriage at the start of each line, the first before the first line;
    // lines past its end get none. Not owned.
    const QList<QPoint>* Offsets = nullptr;
    QList<QRect> Lines;  // the current line is the last
    int ScriptShift = 0; // how far a sub- or superscript moved the baseline
    int LineTop = 0;     // y of the current line, before any change of the baseline
};

// Font and colour are put back at the end, so tags do not outlast the text, but the carriage stays
// where the text ended. A negative column width flows to the work rectangle's right edge. One box
// per line is returned, empty at the line's origin when nothing was placed on it.
QList<QRect> TPdfFormatDocumentGDI::FlowText(const QString& aText, int aColWidth, const QStringList& aDropTags,
                                             bool aCalcOnly, const QList<QPoint>* aOffsets)
{
    const QFont savedFont = FFont;
    const QColor savedColor = FFontColor;
    TFlowState state;
    state.Start = FCarriage.x();
    state.Right = aColWidth < 0 ? FWorkRect.x() + FWorkRect.width() : state.Start + aColWidth;
    state.CalcOnly = aCalcOnly;
    state.Offsets = aOffsets;
    state.LineTop = FCarriage.y();
    if (aOffsets && !aOffsets->isEmpty())
        FCarriage += aOffsets->first();
    state.Lines.append(QRect(FCarriage, QSize(0, 0)));
    const QStringList tokens = PdfMarkup::SplitMarkup(aText, aDropTags);
    // The glued widths of a word's tokens are found together: asked for token by token, a word
    // of many tokens would be measured again from each of them to its end.
    QList<int> glued;
    // For tokens H, <sub>, 2, </sub>, O, token H asks from 1 and gets [w2+wO, w2+wO, wO, wO];
    // token 2 then asks from 3 and is answered from the cache with wO.
    qsizetype gluedFrom = 0;
    const auto gluedWidth = [&](qsizetype aFrom) {
        if (aFrom < gluedFrom || aFrom >= gluedFrom + glued.size()) {
            glued = GluedWidths(tokens, aFrom);
            gluedFrom = aFrom;
        }
        return glued.at(aFrom - gluedFrom);
    };
    bool inWord = false; // the text placed last ended in the middle of a word
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const TTag tag = PdfMarkup::TagOf(tokens.at(i));
        if (tag != TTag::None) {
            ApplyTag(state, int(tag));
            // Line breaks and tabs end a word; a change of font or colour does not, so the next
            // text still continues it.
            inWord = inWord && tag != TTag::LineBreak && tag != TTag::Tab && tag != TTag::BackTab;
            continue;
        }
        const QString text = PdfMarkup::DecodeEntities(tokens.at(i));
        if (text.isEmpty())
            continue;
        const bool endsInWord = !text.endsWith(Blank);
        // Text ending mid-word passes the width of what follows it up to the next blank or break,
        // so its last word can move with that; it continues a word only when it does not start
        // with a blank.
        PlaceToken(state, text, endsInWord ? gluedWidth(i + 1) : 0, inWord && !text.startsWith(Blank));
        inWord = endsInWord;
    }
    FFont = savedFont;
    FFontColor = savedColor;
    return state.Lines;
}

// A page is broken only when drawing with a handler set and the new line would end below the work
// rectangle: with the bottom at 1000 and a line height of 40, a line at 930 breaks (930 + 80 >
// 1000), one at 920 does not.
void TPdfFormatDocumentGDI::NewFlowLine(TFlowState& aState)
{
    // The carriage keeps its place relative to the line (a sub- or superscript may be open).
    const int inLine = FCarriage.y() - aState.LineTop;
    if (FPageBreak && !aState.CalcOnly && aState.LineTop + 2 * FCurrentLineHeight > FWorkRect.y() + FWorkRect.height()) {
        BreakPage();
        aState.LineTop = FWorkRect.y();
    } else {
        aState.LineTop += FCurrentLineHeight;
    }
    FCarriage = QPoint(aState.Start, aState.LineTop + inLine);
    const qsizetype line = aState.Lines.size();
    if (aState.Offsets && line < aState.Offsets->size())
        FCarriage += aState.Offsets->at(line);
    aState.Lines.append(QRect(FCarriage, QSize(0, 0)));
}

// From aFrom, each token's width up to the first blank or break, in the font the tags before it
// set; tags count as zero so entries stay one per token, and a text with a blank gives only its
// part before it. Pieces are measured apart, so kerning between them is not counted.
QList<int> TPdfFormatDocumentGDI::GluedWidths(const QStringList& aTokens, qsizetype aFrom) const
{
    using PdfUnits::MulDiv;
    QFont font = FFont;
    QList<int> widths; // first each token's own share, then summed up from the word's end
    for (qsizetype i = aFrom; i < aTokens.size(); ++i) {
        const TTag tag = PdfMarkup::TagOf(aTokens.at(i));
        if (tag == TTag::None) {
            const QString text = PdfMarkup::DecodeEntities(aTokens.at(i));
            const qsizetype blank = text.indexOf(Blank);
            widths.append(Metrics(font).horizontalAdvance(blank < 0 ? text : text.left(blank)));
            if (blank >= 0)
                break;
            continue;
        }
        widths.append(0);
        if (tag == TTag::LineBreak || tag == TTag::Tab || tag == TTag::BackTab)
            break;
        switch (tag) {
        case TTag::BoldOn: font.setBold(true); break;
        case TTag::BoldOff: font.setBold(false); break;
        case TTag::ItalicOn: font.setItalic(true); break;
        case TTag::ItalicOff: font.setItalic(false); break;
        case TTag::SubOn:
        case TTag::SupOn: font.setPixelSize(qMax(1, MulDiv(FCurrentFontHeight, 75, 100))); break;
        case TTag::SmallOn: font.setPixelSize(qMax(1, MulDiv(FCurrentFontHeight, 80, 100))); break;
        case TTag::LargeOn: font.setPixelSize(qMax(1, MulDiv(FCurrentFontHeight, 120, 100))); break;
        case TTag::SubOff:
        case TTag::SupOff:
        case TTag::SmallOff:
        case TTag::LargeOff: font.setPixelSize(qMax(1, FCurrentFontHeight)); break;
        default: break;
        }
    }
    if (widths.isEmpty())
        widths.append(0);
    // Summed from the end: [0, 7, 0, 9] becomes [16, 16, 9, 9], entry k being the width from token
    // aFrom + k to the word's end.
    for (qsizetype i = widths.size() - 2; i >= 0; --i)
        widths[i] += widths[i + 1];
    return widths;
}

// Widths are measured from widths' position, so place must come before advance.
void TPdfFormatDocumentGDI::PlaceToken(TFlowState& aState, const QString& aText, int aGluedWidth, bool aInWord)
{
    const QFontMetrics metrics = Metrics();
    TPrefixWidths widths(aText, FFont, MetricsDevice(), *FTextWidths);
    const auto place = [&](qsizetype aLength) {
        // The box hangs from the carriage, the text's top; it grows the line's box and moves the
        // carriage even when nothing is drawn.
        const QRect box(FCarriage, QSize(widths.Width(aLength), metrics.ascent() + metrics.descent()));
        if (!aState.CalcOnly && box.intersects(FClipRect))
            DrawPiece(aText.mid(widths.Position(), aLength), FCarriage);
        aState.Lines.last() = Unite(aState.Lines.last(), box);
        FCarriage.rx() += box.width();
    };
    const auto advance = [&](qsizetype aLength) { widths.MoveTo(widths.Position() + aLength); };

    // The word at the end of the text goes on with the tokens after it (a symbol and its
    // subscript): it moves to the next line together with them, unless it starts a line,
    // where moving no longer helps. Whether a blank is still ahead is known from the last one.
    const qsizetype lastBlank = aText.lastIndexOf(Blank);
    bool inWord = aInWord;
    while (widths.Position() < aText.size()) {
        const qsizetype pos = widths.Position();
        const qsizetype rest = aText.size() - pos;
        // True when the carriage is at the line's start and no blank lies at or after the
        // position: what is left is one word.
        const bool wordStartsLine = FCarriage.x() <= aState.Start && lastBlank < pos;
        const int glued = wordStartsLine ? 0 : aGluedWidth;
        const int room = aState.Right - FCarriage.x();
        const qsizetype overflow = widths.FirstOverflow(room);
        // When the rest fits but the words glued to it do not, this falls through and breaks
        // before the last word.
        if (overflow > rest && widths.Width(rest) + glued <= room) {
            place(rest);
            return;
        }
        // The longest part before a blank that fits.
        const qsizetype part = QStringView(aText).mid(pos, std::min(overflow, rest)).lastIndexOf(Blank);
        // With no blank to break at, the rest of the word is placed even past Right, so the word
        // is not split at this text's start.
        if (inWord && part <= 0) {
            // The rest of a word begun by the text before: it stays on the word's line.
            const qsizetype blank = QStringView(aText).mid(pos).indexOf(Blank);
            const qsizetype wordRest = blank < 0 ? rest : blank;
            place(wordRest);
            advance(wordRest);
            inWord = false;
            continue;
        }
        inWord = false;
        // The blanks at the break are skipped, not drawn, and the next line begins with the word
        // after them.
        if (part >= 0) {
            if (part > 0)
                place(part);
            NewFlowLine(aState);
            qsizetype blanks = part;
            while (pos + blanks < aText.size() && aText.at(pos + blanks) == Blank)
                ++blanks;
            advance(blanks);
        } else if (FCarriage.x() > aState.Start) {
            NewFlowLine(aState);
        } else {
            // A word wider than the whole column: as much of it as the line holds (at least a
            // character), the rest on the next lines, so that nothing runs off the page; never
            // between the two halves of a surrogate pair.
            qsizetype fits = std::clamp<qsizetype>(overflow - 1, 1, rest);
            if (fits < rest && aText.at(pos + fits - 1).isHighSurrogate() && aText.at(pos + fits).isLowSurrogate())
                fits = fits > 1 ? fits - 1 : fits + 1;
            place(fits);
            if (fits < rest)
                NewFlowLine(aState);
            advance(fits);
        }
    }
}

void TPdfFormatDocumentGDI::ChangeFontHeight(int aPixels)
{
    // The carriage is the text's top, so it moves down by the drop in ascent to keep the baseline:
    // ascent 20 to 16 moves it 4 down. FCurrentFontHeight is untouched, so sizes and their ends
    // are all taken from it.
    const int oldAscent = Metrics().ascent();
    FFont.setPixelSize(qMax(1, aPixels));
    FCarriage.ry() += oldAscent - Metrics().ascent();
}

void TPdfFormatDocumentGDI::ApplyTag(TFlowState& aState, int aTag)
{
    using PdfUnits::MulDiv;
    // Scripts are 75 % of the base height; a subscript moves down a quarter of the new text
    // height, a superscript up half of it.
    const auto startScript = [&](int aShift) {
        ChangeFontHeight(MulDiv(FCurrentFontHeight, 75, 100));
        const int textHeight = TextHeight(FFont);
        aState.ScriptShift = aShift > 0 ? textHeight / 4 : -(textHeight / 2);
        FCarriage.ry() += aState.ScriptShift;
    };
    const auto endScript = [&] {
        FCarriage.ry() -= aState.ScriptShift;
        aState.ScriptShift = 0;
        ChangeFontHeight(FCurrentFontHeight);
    };
    // Lines after a tab start at its position unless the current line has an offset of its own.
    const auto tabTo = [&](int aX) {
        FCarriage.setX(aX);
        const qsizetype line = aState.Lines.size() - 1;
        if (!aState.Offsets || line >= aState.Offsets->size())
            aState.Start = aX;
    };
    switch (TTag(aTag)) {
    case TTag::LineBreak: NewFlowLine(aState); break;
    case TTag::BoldOn: FFont.setBold(true); break;
    case TTag::BoldOff: FFont.setBold(false); break;
    case TTag::ItalicOn: FFont.setItalic(true); break;
    case TTag::ItalicOff: FFont.setItalic(false); break;
    case TTag::UnderlineOn: FFont.setUnderline(true); break;
    case TTag::UnderlineOff: FFont.setUnderline(false); break;
    case TTag::StrikeOutOn: FFont.setStrikeOut(true); break;
    case TTag::StrikeOutOff: FFont.setStrikeOut(false); break;
    case TTag::Red: FFontColor = QColor(255, 0, 0); break;
    case TTag::Green: FFontColor = QColor(0, 128, 0); break;
    case TTag::Orange: FFontColor = QColor(255, 140, 0); break;
    // Back to the document's default colour, not to the colour the text began with.
    case TTag::ColorOff: FFontColor = FDefaultFontColor; break;
    case TTag::SmallOn: ChangeFontHeight(MulDiv(FCurrentFontHeight, 80, 100)); break;
    case TTag::LargeOn: ChangeFontHeight(MulDiv(FCurrentFontHeight, 120, 100)); break;
    case TTag::SmallOff:
    case TTag::LargeOff: ChangeFontHeight(FCurrentFontHeight); break;
    case TTag::SubOn: startScript(+1); break;
    case TTag::SupOn: startScript(-1); break;
    case TTag::SubOff:
    case TTag::SupOff: endScript(); break;
    case TTag::Tab: tabTo(NextTabStop(FCarriage.x())); break;
    case TTag::BackTab: tabTo(PreviousTabStop(FCarriage.x())); break;
    case TTag::None: break;
    }
}

// aRect gets the union of the line boxes, empty when nothing was placed.
TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, double aColWidth, QRect& aRect,
                                                    bool aCalcOnly)
{
    const int column = aColWidth < 0 ? -1 : mmToPixel(aColWidth);
    QRect united;
    for (const QRect& line : FlowText(aText, column, {}, aCalcOnly))
        united = Unite(united, line);
    aRect = united;
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, double aColWidth, QRect& aRect)
{
    return Print(aText, aColWidth, aRect, false);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, double aColWidth, bool aCalcOnly)
{
    QRect discarded;
    return Print(aText, aColWidth, discarded, aCalcOnly);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, double aColWidth)
{
    return Print(aText, aColWidth, false);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, QRect& aRect, bool aCalcOnly)
{
    return Print(aText, -1.0, aRect, aCalcOnly);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, QRect& aRect)
{
    return Print(aText, -1.0, aRect, false);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText, bool aCalcOnly)
{
    return Print(aText, -1.0, aCalcOnly);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Print(const QString& aText)
{
    return Print(aText, -1.0, false);
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::PrintLine(const QString& aText, bool aCalcOnly)
{
    Print(aText, aCalcOnly);
    FCarriage = QPoint(FMargins.left(), FCarriage.y() + FCurrentLineHeight);
    return *this;
}

void TPdfFormatDocumentGDI::BreakPage()
{
    // With a handler, whatever it changes of font, colour and heights is undone.
    if (!FPageBreak)
        return;
    const QFont font = FFont;
    const QColor color = FFontColor;
    const int fontHeight = FCurrentFontHeight;
    const int lineHeight = FCurrentLineHeight;
    FPageBreak();
    FFont = font;
    FFontColor = color;
    FCurrentFontHeight = fontHeight;
    FCurrentLineHeight = lineHeight;
}

bool TPdfFormatDocumentGDI::LineFits(const QString& aText)
{
    // Measured without drawing or breaking pages, then the carriage is put back; the text fits
    // when both one line below where it ended and the bottom of its boxes stay within the work
    // rectangle.
    const QPoint start = FCarriage;
    QRect printed;
    Print(aText, printed, true);
    int lowest = FCarriage.y() + FCurrentLineHeight;
    if (!printed.isEmpty())
        lowest = qMax(lowest, printed.y() + printed.height());
    FCarriage = start;
    return lowest <= FWorkRect.y() + FWorkRect.height();
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::CenterText(const QString& aText)
{
    // Spans the whole work rectangle, whatever the carriage's x.
    DrawTextInRect(QRect(FWorkRect.left(), FCarriage.y(), FWorkRect.width(), FCurrentLineHeight),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, aText);
    FCarriage = QPoint(FMargins.left(), FCarriage.y() + FCurrentLineHeight);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::RightText(const QString& aText)
{
    DrawTextInRect(QRect(FWorkRect.left(), FCarriage.y(), FWorkRect.width(), FCurrentLineHeight),
                   Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, aText);
    FCarriage = QPoint(FMargins.left(), FCarriage.y() + FCurrentLineHeight);
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::Check(bool aState)
{
    // A square as tall as the text; the carriage moves right by its side only.
    const int side = TextHeight(FFont);
    const QRect box(FCarriage, QSize(side, side));
    Frame(box, 0.1);
    if (aState)
        DrawTextInRect(box, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("\u00D7"));
    FCarriage.rx() += side;
    return *this;
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::PrintTextBox(const QString& aText, double aWidth, double aHeight,
                                                           TTextFormat aTextFormat, double aFrameWidth,
                                                           double aInsideSpaceX, double aInsideSpaceY)
{
    // A negative width or height, which sizes the box to its text, stays negative when converted.
    const auto pixels = [this](double aMM) { return aMM < 0 ? -mmToPixel(-aMM) : mmToPixel(aMM); };
    return PrintTextBox(aText, pixels(aWidth), pixels(aHeight), aTextFormat, mmToPixel(aFrameWidth),
                        mmToPixel(aInsideSpaceX), mmToPixel(aInsideSpaceY));
}

TPdfFormatDocumentGDI& TPdfFormatDocumentGDI::PrintTextBox(const QString& aText, int aWidth, int aHeight,
                                                           TTextFormat aTextFormat, int aFrameWidth,
                                                           int aInsideSpaceX, int aInsideSpaceY)
{
    static const QStringList tabTags = {QStringLiteral("<tab>"), QStringLiteral("<stab>")};
    // A box stays on its page.
    const std::function<void()> pageBreak = std::exchange(FPageBreak, {});
    const QPoint origin = FCarriage;
    const int leading = qMax(0, Metrics().leading());
    const int spaceX = aInsideSpaceX == 0 ? leading : aInsideSpaceX;
    const int spaceY = aInsideSpaceY == 0 ? leading : aInsideSpaceY;
    // With a negative width this is negative too, so the text flows up to the work rectangle's
    // right edge.
    const int innerWidth = aWidth - 2 * spaceX;

    // Tab tags are dropped in both passes, and the passes give the same lines, so the offsets
    // found from this one match the drawing pass line by line.
    const QList<QRect> measured = FlowText(aText, innerWidth, tabTags, true);
    FCarriage = origin;
    QRect text;
    for (const QRect& line : measured)
        text = Unite(text, line);

    const int boxWidth = aWidth < 0 ? text.width() + 2 * spaceX : aWidth;
    const int boxHeight = aHeight < 0 ? text.height() + 2 * spaceY : aHeight;
    const QRect box(origin, QSize(boxWidth, boxHeight));

    QList<QPoint> offsets;
    if (aTextFormat & Qt::AlignRight) {
        FCarriage.rx() += boxWidth - text.width() - spaceX;
        for (const QRect& line : measured)
            offsets.append(QPoint(text.width() - line.width(), 0));
    } else if (aTextFormat & Qt::AlignHCenter) {
        FCarriage.rx() += (boxWidth - text.width()) / 2;
        for (const QRect& line : measured)
            offsets.append(QPoint((text.width() - line.width()) / 2, 0));
    } else {
        FCarriage.rx() += spaceX;
    }
    if (aTextFormat & Qt::AlignBottom)
        FCarriage.ry() += boxHeight - text.height() - spaceY;
    else if (aTextFormat & Qt::AlignVCenter)
        FCarriage.ry() += (boxHeight - text.height()) / 2;
    else
        FCarriage.ry() += spaceY;

    {
        // The clip goes back to the work rectangle when the scope ends; the box as clip makes
        // PlaceToken skip pieces wholly outside it.
        const ClipGuard clip(FClipRect, FWorkRect);
        FClipRect = box;
        // Pieces that reach into the box are drawn, but nothing of them outside it.
        RequireCanvas("TPdfFormatDocumentGDI.PrintTextBox: FCanvas=nil");
        const PainterState painterState(*FCanvas);
        FCanvas->setClipRect(box, Qt::IntersectClip);
        FlowText(aText, innerWidth, tabTags, false, offsets.isEmpty() ? nullptr : &offsets);
    }
    if (aFrameWidth > 0)
        Frame(box, aFrameWidth);
    // An empty box leaves the carriage where the text ended.
    if (!box.isEmpty())
        FCarriage = QPoint(box.x() + box.width(), box.y() + box.height());
    FPageBreak = pageBreak;
    return *this;
}

/*
 * Draws a batch's progress bar and messages on one stream. Update and Message redraw the bar after
 * erasing the current line with Clear, and Finish erases it for good. All of this happens only on
 * a terminal. The static Text builds the bar from the count of items done and the elapsed time,
 * which FClock measures from construction.
 */
#include "app/cli/BatchProgress.h"
#include "app/cli/Cli.h"

#include <cmath>

namespace Cli {

namespace {

constexpr int BarWidth = 30;

QString Duration(double aSeconds)
{
    // Rounds up, so 59.2 s becomes 60 and shows as "1:00" rather than "0:59".
    const qint64 seconds = qint64(std::ceil(aSeconds));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TBatchProgress::TBatchProgress(QTextStream& aStream, int aTotal, bool aOnTerminal)
    : FStream(aStream), FTotal(aTotal), FOnTerminal(aOnTerminal)
{
    FClock.start();
}

QString TBatchProgress::Text(int aDone, int aTotal, double aSeconds)
{
    // The bar is 30 characters wide; 7 of 10 done gives 30*7/10 = 21 '#'. The product is taken in
    // qint64 so large counts do not overflow, and a total of 0 shows a full bar.
    const int filled = aTotal > 0 ? int(qint64(BarWidth) * aDone / aTotal) : BarWidth;
    QString text = QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(BarWidth - filled, QLatin1Char('-'))
                   + QStringLiteral("] %1/%2").arg(aDone).arg(aTotal);
    // The rate and time left are shown only once an item is done and time has passed, which keeps
    // both divisions away from zero.
    if (aDone > 0 && aSeconds > 0.0) {
        const double rate = aDone / aSeconds;
        text += Texts::tr("  %1/s  pozostało %2").arg(rate, 0, 'f', 1).arg(Duration((aTotal - aDone) / rate));
    }
    return text;
}

void TBatchProgress::Update(int aDone)
{
    // The count is kept even off a terminal so that Message can redraw the bar with the latest
    // figure.
    FDone = aDone;
    if (!FOnTerminal)
        return;
    Clear();
    FStream << Text(FDone, FTotal, double(FClock.nsecsElapsed()) / 1e9);
    FStream.flush();
}

void TBatchProgress::Message(const QString& aText)
{
    Clear();
    // The message names an item of the list as it was read: shown escaped like all other output.
    FStream << Printable(aText) << '\n';
    if (FOnTerminal)
        FStream << Text(FDone, FTotal, double(FClock.nsecsElapsed()) / 1e9);
    FStream.flush();
}

void TBatchProgress::Finish()
{
    Clear();
    FStream.flush();
}

void TBatchProgress::Clear()
{
    // Back to the line's start and erase it.
    if (FOnTerminal)
        FStream << "\r\x1b[K";
}

} // namespace Cli

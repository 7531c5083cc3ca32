#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

namespace Cli {

// The progress of a batch as one line redrawn in place on a terminal: done/total, items per
// second and the time left. Messages go above it. Where the stream is no terminal, nothing but
// the messages is written.
class TBatchProgress {
public:
    TBatchProgress(QTextStream& aStream, int aTotal, bool aOnTerminal);

    void Update(int aDone);
    void Message(const QString& aText);
    // The bar is taken away, leaving the terminal's line empty.
    void Finish();

    // The bar's text after aSeconds with aDone of aTotal items done.
    static QString Text(int aDone, int aTotal, double aSeconds);

private:
    void Clear();

    QTextStream& FStream;
    int FTotal;
    bool FOnTerminal;
    int FDone = 0;
    QElapsedTimer FClock;
};

} // namespace Cli

/*
 * Keeps a device's version code in a buffer of fixed length padded with NUL. Reads outside the
 * buffer give NUL and writes outside it are dropped, so callers can address fields past a short
 * code without range checks.
 */
#include "model/VersionBuffer.h"

TVersionBuffer::TVersionBuffer(int aCapacity, const QString& aInitial)
    : FChars(aCapacity, QChar(0))
{
    Assign(aInitial);
}

QString TVersionBuffer::Text() const
{
    // A code that fills the whole capacity holds no NUL, so then the whole buffer is the text.
    const qsizetype end = FChars.indexOf(QChar(0));
    return end < 0 ? FChars : FChars.left(end);
}

void TVersionBuffer::Assign(const QString& aCode)
{
    FChars.fill(QChar(0));
    Write(0, aCode);
}

QChar TVersionBuffer::At(int aPos) const
{
    return aPos >= 0 && aPos < FChars.size() ? FChars.at(aPos) : QChar(0);
}

QString TVersionBuffer::Mid(int aPos, int aCount) const
{
    QString result;
    for (int i = 0; i < aCount; ++i)
        result.append(At(aPos + i));
    return result;
}

void TVersionBuffer::Write(int aPos, const QString& aText)
{
    for (int i = 0; i < aText.size(); ++i) {
        const int pos = aPos + i;
        if (pos >= 0 && pos < FChars.size())
            FChars[pos] = aText.at(i);
    }
}

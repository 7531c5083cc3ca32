#pragma once

#include <QString>

// The version code of one device, kept as a fixed number of characters. Positions beyond the
// end of the code hold NUL, so a short code reads NUL wherever a field is missing.
class TVersionBuffer {
public:
    TVersionBuffer(int aCapacity, const QString& aInitial);

    int Capacity() const { return int(FChars.size()); }

    // The code up to the first NUL or the capacity.
    QString Text() const;

    // Replaces the whole code: at most Capacity characters from position 0, NUL after them.
    void Assign(const QString& aCode);

    // The character at aPos, NUL outside the buffer.
    QChar At(int aPos) const;

    // aCount characters from aPos (NULs included), as stored.
    QString Mid(int aPos, int aCount) const;

    // The same, upper-cased, as module and value codes are read back.
    QString Upper(int aPos, int aCount) const { return Mid(aPos, aCount).toUpper(); }

    // Writes the characters of aText from aPos, unchanged; characters beyond the buffer are dropped.
    void Write(int aPos, const QString& aText);

    void Set(int aPos, QChar aChar) { Write(aPos, QString(aChar)); }

private:
    QString FChars;
};

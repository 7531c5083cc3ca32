#pragma once

#include <QByteArray>
#include <QString>

namespace kvor::svg {

// The largest input file the programs read: far above any real drawing, low enough that a
// hostile file cannot make them grow without bound.
inline constexpr qint64 kMaxInputFileSize = 64 * 1024 * 1024;

// A whole input file, or why it was not read.
struct InputFile {
    QByteArray data;
    QString error; // empty when data holds the file
};

// Reads a regular file of at most kMaxInputFileSize bytes. Devices, pipes and folders are
// refused before they are opened, so that reading never blocks or runs on for ever.
InputFile readInputFile(const QString& path);

} // namespace kvor::svg

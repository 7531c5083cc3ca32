#pragma once

#include <QImage>
#include <QString>

// PNG resources of the program, found by name without regard to case ("boximage1x144" finds
// BOXIMAGE1x144.png). Throws EkVORError with the loading message when the resource is missing
// or cannot be decoded.
QImage LoadPngResource(const QString& aResName);

// The message shown when a PNG resource cannot be loaded.
QString ResourceLoadErrorText(const QString& aResName);

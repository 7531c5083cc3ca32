#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

// A named list of equally sized images made for one screen resolution. Images are kept at
// their pixel size; pixmaps handed to widgets carry the device pixel ratio of that resolution,
// so a 96-pixel icon of the 144-dpi list shows as a sharp 64-pixel icon.
class TImageList {
public:
    TImageList(const QString& aName, int aWidth, int aHeight, int aPPI);

    const QString& Name() const { return FName; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int PPI() const { return FPPI; }
    int Count() const { return int(FImages.size()); }

    void Add(const QImage& aImage);
    const QImage& Image(int aIndex) const { return FImages.at(aIndex); }
    QPixmap Pixmap(int aIndex) const;

private:
    QString FName;
    int FWidth;
    int FHeight;
    int FPPI;
    QList<QImage> FImages;
};

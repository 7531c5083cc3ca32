/*
 * Holds the images of one list and hands them out as pixmaps with a device pixel ratio of PPI /
 * 96, so 144 gives 1.5.
 */
#include "ui/ImageList.h"

TImageList::TImageList(const QString& aName, int aWidth, int aHeight, int aPPI)
    : FName(aName), FWidth(aWidth), FHeight(aHeight), FPPI(aPPI)
{
}

void TImageList::Add(const QImage& aImage)
{
    FImages.append(aImage);
}

QPixmap TImageList::Pixmap(int aIndex) const
{
    QPixmap pixmap = QPixmap::fromImage(Image(aIndex));
    pixmap.setDevicePixelRatio(FPPI / 96.0);
    return pixmap;
}

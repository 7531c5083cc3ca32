/*
 * Provides the editor's box and icon image lists at the screen's density. TkvDM loads the 96-ppi
 * lists at construction and registers itself in the global kvDM. GetBoxImageList and
 * GetIconImageList round the requested density down to a supported step and ask TIconContainerList
 * for the list. TIconContainerList builds each scaled list once from per-density PNG resources and
 * keeps it by name. Resource errors go to the reporter, which is a warning box by default.
 */
#include "ui/kvDataModule.h"

#include "model/Errors.h"
#include "model/Format.h"
#include "ui/ResourceImages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>

TkvDM* kvDM = nullptr;

namespace {

const char* const kBoxResName = "BOXIMAGE";
const char* const kIconResName = "ICONIMAGE";

int MulDiv(int aNumber, int aNumerator, int aDenominator)
{
    // Rounds to the nearest integer by adding half the denominator before dividing, with a 64-bit
    // product. For example, 16 at 144/96 gives (2304+48)/96 = 24.
    return int((qint64(aNumber) * aNumerator + aDenominator / 2) / aDenominator);
}

// The 96-ppi list, loaded from the PNG resources made for 96 pixels per inch.
TImageList DesignList(const QString& aName, int aSize, const char* aResName, int aCount)
{
    TImageList list(aName, aSize, aSize, 96);
    // Each resource name is built from the base name, the 1-based index and the density 96.
    for (int i = 1; i <= aCount; ++i)
        list.Add(LoadPngResource(FormatMsg(QStringLiteral("%s%dx%d"), {QString::fromLatin1(aResName), i, 96})));
    return list;
}

void ShowResourceError(const QString& aMessage)
{
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(), aMessage);
}

} // namespace

TIconContainerList::TIconContainerList(TResourceErrorReporter aReporter)
    : FReporter(std::move(aReporter))
{
}

const TImageList* TIconContainerList::Find(const QString& aName) const
{
    // Names are matched case-insensitively.
    for (const auto& list : FLists)
        if (list->Name().compare(aName, Qt::CaseInsensitive) == 0)
            return list.get();
    return nullptr;
}

void TIconContainerList::AddPng(TImageList& aList, const QString& aResName) const
{
    const QImage image = LoadPngResource(aResName);
    // Only 32-bit images with an alpha channel pass this check.
    KvAssert(image.depth() == 32 && image.hasAlphaChannel(), "Wrong bitmap format - must be 32 bits/pixel");
    // Images whose height matches the list's are added as they are. Others are centred on a
    // transparent canvas of the list's size, so a 20-pixel image in a 24-pixel list gets 2 pixels
    // of border on each side.
    if (image.height() == aList.Height()) {
        aList.Add(image);
        return;
    }
    QImage centred(aList.Width(), aList.Height(), QImage::Format_ARGB32_Premultiplied);
    centred.fill(Qt::transparent);
    QPainter painter(&centred);
    painter.drawImage((aList.Width() - image.width()) / 2, (aList.Height() - image.height()) / 2, image);
    painter.end();
    aList.Add(centred);
}

const TImageList& TIconContainerList::FindOrCreate(const TImageList& aSource, const QString& aResName,
                                                   int aPPI, int aImageCount)
{
    // A density of 150 becomes 144; anything under 120 uses the design list unchanged.
    const int ppi = TkvDM::TypingPPI(aPPI);
    if (ppi == 96)
        return aSource;
    // The cache key is the source list's name together with the density.
    const QString name = FormatMsg(QStringLiteral("%sx%d"), {aSource.Name(), ppi});
    if (const TImageList* found = Find(name))
        return *found;

    // The list joins FList only when complete, so a failed build is retried on the next request.
    auto list = std::make_unique<TImageList>(name, MulDiv(aSource.Width(), ppi, 96),
                                             MulDiv(aSource.Height(), ppi, 96), ppi);
    const auto resourceName = [&](int aIndex) {
        return FormatMsg(QStringLiteral("%s%dx%d"), {aResName, aIndex, ppi});
    };
    for (int i = 1; i <= aImageCount; ++i) {
        // Only EkVORError is caught. If loading image 1 also fails inside the catch, the exception
        // leaves the method and nothing is cached.
        try {
            AddPng(*list, resourceName(i));
        } catch (const EkVORError& error) {
            if (FReporter)
                FReporter(error.Message());
            // A stand-in keeps every later image at its index.
            AddPng(*list, resourceName(1));
        }
    }
    FLists.push_back(std::move(list));
    return *FLists.back();
}

// A null reporter is replaced by ShowResourceError, so every caught resource error reaches some
// reporter.
TkvDM::TkvDM(TResourceErrorReporter aReporter)
    : FList(aReporter ? std::move(aReporter) : TResourceErrorReporter(ShowResourceError)),
      FBoxImageList(DesignList(QStringLiteral("BoxImageList"), 64, kBoxResName, BoxImageCount)),
      FIconImageList(DesignList(QStringLiteral("IconImageList"), 16, kIconResName, IconImageCount))
{
    // The most recently constructed instance becomes kvDM.
    kvDM = this;
}

TkvDM::~TkvDM()
{
    // The global is cleared only if it still points to this instance, so destroying an older
    // instance leaves a newer one registered.
    if (kvDM == this)
        kvDM = nullptr;
}

// The density is rounded down to a step: 191 gives 168 and 119 gives 96.
int TkvDM::TypingPPI(int aDPI)
{
    if (aDPI >= 192)
        return 192;
    if (aDPI >= 168)
        return 168;
    if (aDPI >= 144)
        return 144;
    if (aDPI >= 120)
        return 120;
    return 96;
}

const TImageList& TkvDM::GetBoxImageList(int APPI)
{
    return FList.FindOrCreate(FBoxImageList, QString::fromLatin1(kBoxResName), APPI, BoxImageCount);
}

const TImageList& TkvDM::GetIconImageList(int APPI)
{
    return FList.FindOrCreate(FIconImageList, QString::fromLatin1(kIconResName), APPI, IconImageCount);
}

#pragma once

#include "ui/ImageList.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Tells the user that a PNG resource could not be loaded; the list goes on without it.
using TResourceErrorReporter = std::function<void(const QString& aMessage)>;

// Owns the image lists built for resolutions other than 96 pixels per inch; each is found by
// its name "<source list name>x<ppi>".
class TIconContainerList {
public:
    explicit TIconContainerList(TResourceErrorReporter aReporter);

    // The list aSource made for aPPI: aSource itself at 96 ppi, else built from the PNG
    // resources "<aResName><n>x<ppi>" on first demand and kept for later requests.
    const TImageList& FindOrCreate(const TImageList& aSource, const QString& aResName, int aPPI,
                                   int aImageCount);

    int Count() const { return int(FLists.size()); }

private:
    const TImageList* Find(const QString& aName) const;
    void AddPng(TImageList& aList, const QString& aResName) const;

    TResourceErrorReporter FReporter;
    std::vector<std::unique_ptr<TImageList>> FLists;
};

// Images that every window shows, for every screen resolution. One instance exists while the
// program runs (created before the main window); it is reachable as kvDM.
class TkvDM {
public:
    // Reports resource errors through aReporter, or in a plain message box when it is empty.
    explicit TkvDM(TResourceErrorReporter aReporter = {});
    ~TkvDM();
    TkvDM(const TkvDM&) = delete;
    TkvDM& operator=(const TkvDM&) = delete;

    // The resolution class of a dpi value: 96, 120, 144, 168 or 192.
    static int TypingPPI(int aDPI);

    const TImageList& BoxImageList() const { return FBoxImageList; }
    const TImageList& IconImageList() const { return FIconImageList; }
    const TImageList& GetBoxImageList(int APPI);
    const TImageList& GetIconImageList(int APPI);

private:
    TIconContainerList FList;
    TImageList FBoxImageList;
    TImageList FIconImageList;
};

// The large icons of the message box, by their place in the box image list.
enum TBoxImage : int {
    biError = 0,
    biQuestion = 1,
    biWarning = 2,
    biInformation = 3,
    biConfirmation = 4,
    BoxImageCount = 5
};

// The small icons, by their place in the icon image list.
enum TIconImage : int {
    iiNew = 0,
    iiOpen = 1,
    iiExportToPdf = 2,
    iiExportToImage = 3,
    iiDocumentation = 4,
    iiCopy = 5,
    iiSave = 6,
    iiPrint = 7,
    IconImageCount = 8
};

extern TkvDM* kvDM;

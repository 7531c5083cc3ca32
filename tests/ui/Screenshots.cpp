// Saves pictures of the message box, the balloon hint and the edit dialogs into the folder
// given as argument, for a look by eye (run under a display server or offscreen).
#include "ui/EditAddressFrm.h"
#include "ui/EditTextFrm.h"
#include "ui/StartIndexFrm.h"
#include "ui/gxBalloonHint.h"
#include "ui/kvDataModule.h"
#include "ui/kvMessageFrm.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

// Folder the pictures are written into. main sets it before anything is saved, and Save and Icons
// build their paths from it.
QString gFolder;

// grab() renders the widget at its current size even if it is not on screen. The picture is stored
// as aName.png inside gFolder.
void Save(QWidget* aWidget, const QString& aName)
{
    aWidget->grab().save(QDir(gFolder).filePath(aName + QStringLiteral(".png")));
}

// Grabs the next modal window once it is up, then closes it.
void GrabModal(const QString& aName)
{
    // The timer has to be armed before the call that opens the window, because that call runs its
    // own event loop until the window closes. If no modal widget is up after 300 ms, nothing is
    // saved. Only a QDialog is closed here, and rejecting it lets the blocked call return.
    QTimer::singleShot(300, [aName] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Save(modal, aName);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        }
    });
}

// Arms the grab first, so the message box is captured and then closed while kvMessageBox blocks.
void Box(const QString& aName, const QString& aText, int aFlags)
{
    GrabModal(aName);
    kvMessageBox(aText, QStringLiteral("kVOR Tools Vemra - Generator wersji"), aFlags);
}

void Icons()
{
    const int ppi = 192;
    // Both image lists are requested for 192 ppi, so the sheet shows the high-resolution set.
    const TImageList& box = kvDM->GetBoxImageList(ppi);
    const TImageList& icons = kvDM->GetIconImageList(ppi);
    // Each image takes its width plus an 8 px gap, with 8 px more on the left. For example, 4 box
    // images 64 wide and 3 icons 32 wide give 4*72 + 3*40 + 8 = 416 px. The height adds 8 px above
    // and below the box images.
    QImage sheet(box.Count() * (box.Width() + 8) + icons.Count() * (icons.Width() + 8) + 8, box.Height() + 16,
                 QImage::Format_ARGB32);
    sheet.fill(QColor(230, 230, 230));
    QPainter painter(&sheet);
    int x = 8;
    for (int i = 0; i < box.Count(); ++i, x += box.Width() + 8)
        painter.drawImage(x, 8, box.Image(i));
    for (int i = 0; i < icons.Count(); ++i, x += icons.Width() + 8)
        painter.drawImage(x, 8 + (box.Height() - icons.Height()) / 2, icons.Image(i));
    // The painter is ended so all drawing is finished before the sheet is saved.
    painter.end();
    sheet.save(QDir(gFolder).filePath(QStringLiteral("icons.png")));
}

void Balloon()
{
    // The owner is shown so that mapToGlobal gives real screen coordinates for the hint.
    QWidget owner;
    owner.setGeometry(100, 100, 500, 250);
    owner.show();
    TgxBalloonHint hint(&owner);
    hint.SetTitle(QStringLiteral("Tekst formatowany"));
    hint.SetDescription(QString::fromUtf8("(Ctrl + B), <b>...</b> - pogrubienie\r\n(Ctrl + I), <i>...</i> - kursywa\r\n"
                                          "(Ctrl + Shift + =), <sub>...</sub> - indeks dolny\r\n"));
    // A delay of zero shows the hint at once. The 200 ms local event loop then lets it appear and
    // paint before the grab.
    hint.SetDelay(0);
    hint.ShowHint(owner.mapToGlobal(QPoint(250, 40)));
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    Save(&hint, QStringLiteral("balloon"));
    // The same hint is reused in the standard style, with only a title.
    hint.SetStyle(TBalloonHintStyle::bhsStandard);
    hint.SetTitle(QStringLiteral("Skopiowano do schowka"));
    hint.SetDescription(QString());
    hint.ShowHint(owner.mapToGlobal(QPoint(250, 40)));
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    Save(&hint, QStringLiteral("balloon-standard"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Without an argument, the pictures go to the current directory.
    gFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Created before Icons and the dialogs, and kept alive until the end of main.
    TkvDM dm;
    Icons();
    Box(QStringLiteral("box-warning"),
        QString::fromUtf8("Uwaga! Docelowy slot 3 nie jest pusty!\r\nChcesz usunąć moduł K z tego slotu?"),
        kvmb::YesNo | kvmb::DefButton2 | kvmb::IconWarning);
    Box(QStringLiteral("box-error"),
        QString::fromUtf8("Nie można odczytać dokumentu: brak węzła głównego \"Kolvex\" w pliku draw.xml. "
                          "Dokument mógł zostać zapisany przez inny program albo uszkodzony podczas kopiowania."),
        kvmb::IconError);
    Box(QStringLiteral("box-abort-retry-ignore"), QStringLiteral("Przerwać?"),
        kvmb::AbortRetryIgnore | kvmb::IconQuestion | kvmb::DefButton3);
    Box(QStringLiteral("box-information"), QStringLiteral("Zapisano."), kvmb::OKCancel | kvmb::IconInformation);

    // Each Execute blocks in its own modal loop, so the grab is armed just before it.
    GrabModal(QStringLiteral("edit-text"));
    QString text = QStringLiteral("We1");
    TEditTextForm::Execute(QString::fromUtf8("Moduł IO2, opis domyślny: I201"), text, {});
    GrabModal(QStringLiteral("edit-address"));
    int address = 5;
    TEditAddressForm::Execute(QStringLiteral("QIC-40"), QString::fromUtf8("Moduł nr %d w kasecie"), text, address);
    GrabModal(QStringLiteral("start-index"));
    int startI = 1;
    int startO = 1;
    TStartIndexForm::Execute(QStringLiteral("IO2"), startI, startO);
    // The balloon comes last because it needs no modal window to be closed.
    Balloon();
    return 0;
}

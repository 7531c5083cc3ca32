/*
 * Shows the program's modal About box with a single Close button. It holds the application name,
 * the release and build texts from gxVerInfo, a line on what the program draws, and the window
 * icon at 64 pixels.
 */
#include "ui/editor/AboutBox.h"

#include "env/gxVerInfo.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

} // namespace

void ShowAboutBox(QWidget* aParent)
{
    QMessageBox box(aParent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(Texts::tr("O programie"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    // Plain text, so the name and version texts show exactly as given.
    box.setTextFormat(Qt::PlainText);
    box.setText(QApplication::applicationName() + QStringLiteral("\n")
                + Texts::tr("Wersja %1 (kompilacja %2)").arg(gxVerInfo::AppReleaseText(), gxVerInfo::AppBuildText()));
    box.setInformativeText(Texts::tr("Rysunek płyty przyłączeniowej przekaźników kVOR według kodu wersji."));
    box.setStandardButtons(QMessageBox::Close);
    box.exec();
}

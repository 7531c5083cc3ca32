/*
 * Builds a dialog's OK and Cancel buttons, owned by aDialog and wired to its accept and reject
 * slots; the caller places them in its own layout.
 */
#include "ui/DialogButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

TOkCancelButtons MakeOkCancelButtons(QDialog* aDialog)
{
    auto* ok = new QPushButton(QCoreApplication::translate("TkvForm", "OK"), aDialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("TkvForm", "Anuluj"), aDialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Without this, Cancel could become the default while it has the focus, and Enter would then
    // cancel.
    cancel->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, aDialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, aDialog, &QDialog::reject);
    return {ok, cancel};
}

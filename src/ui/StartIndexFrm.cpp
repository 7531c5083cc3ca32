/*
 * A modal dialog that shows a module's name read-only and edits its first input and output
 * numbers. Execute fills the fields from the caller's numbers, runs the form and, on OK, reads
 * both back through NumberOr1.
 */
#include "ui/StartIndexFrm.h"

#include "ui/DialogButtons.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartIndexFrm)
};

QLineEdit* DigitsEdit(const char* aName, QWidget* aParent)
{
    auto* edit = new QLineEdit(aParent);
    edit->setObjectName(QLatin1String(aName));
    // Only digits can be typed, so no sign can be entered; an empty field is allowed.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

int NumberOr1(const QString& aText)
{
    bool ok = false;
    const int value = aText.toInt(&ok);
    // Text that does not convert to an int gives 1, as with an empty field or a number too large
    // for int; "0" gives 0.
    return ok ? value : 1;
}

} // namespace

TStartIndexForm::TStartIndexForm(QWidget* aOwner)
    : TkvForm(aOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(Texts::tr("Numery początkowe I/O w slocie"));
    edSlot = new QLineEdit(this);
    edSlot->setObjectName(QStringLiteral("edSlot"));
    // Shown for reference only; its text is never read back.
    edSlot->setReadOnly(true);
    edStartI = DigitsEdit("edStartI", this);
    edStartO = DigitsEdit("edStartO", this);
    const TOkCancelButtons okCancel = MakeOkCancelButtons(this);
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;

    auto* fields = new QFormLayout;
    fields->addRow(Texts::tr("Moduł:"), edSlot);
    fields->addRow(Texts::tr("Numer początkowy wejść (I):"), edStartI);
    fields->addRow(Texts::tr("Numer początkowy wyjść (O):"), edStartO);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The design size is the smallest the form takes; the layout's size hint can make it larger.
    resize(layout->sizeHint().expandedTo(QSize(398, 178)));
}

bool TStartIndexForm::Execute(const QString& aModule, int& aStartIndexI, int& aStartIndexO)
{
    TStartIndexForm form(QApplication::activeWindow());
    form.edSlot->setText(aModule);
    form.edStartI->setText(QString::number(aStartIndexI));
    form.edStartO->setText(QString::number(aStartIndexO));
    if (form.exec() != QDialog::Accepted)
        return false;
    aStartIndexI = NumberOr1(form.edStartI->text());
    aStartIndexO = NumberOr1(form.edStartO->text());
    return true;
}

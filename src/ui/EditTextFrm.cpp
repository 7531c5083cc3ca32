/*
 * A modal dialog that edits one element's text. The line edit runs every entry through
 * TXmlTextValidator, which drops what WithoutXmlForbidden removes. Execute fills the caption and
 * text, runs the form and, on OK, writes back the filtered text. The default button runs FDefault
 * and closes as cancelled.
 */
#include "ui/EditTextFrm.h"

#include "model/Strings.h"
#include "ui/DialogButtons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditTextFrm)
};

// Takes every text in, without the characters no drawing document may hold.
class TXmlTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Never rejects input: it removes the unwanted characters and reports the result as
    // Acceptable.
    State validate(QString& aInput, int& aPos) const override
    {
        const QString clean = WithoutXmlForbidden(aInput);
        if (clean.size() != aInput.size()) {
            // The cursor moves back by the number of removed characters that stood before it: two
            // removed ahead of position 5 put it at 3.
            aPos -= int(aInput.left(aPos).size() - WithoutXmlForbidden(aInput.left(aPos)).size());
            aInput = clean;
        }
        return Acceptable;
    }
};

} // namespace

TEditTextForm::TEditTextForm(QWidget* aOwner)
    : TkvForm(aOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(Texts::tr("Edycja opisu elementu"));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::PlainText);
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    edText->setValidator(new TXmlTextValidator(edText));
    lblText->setBuddy(edText);
    btnDefault = new QPushButton(Texts::tr("Domyślnie"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    // Keeps Enter for OK even while this button has the focus.
    btnDefault->setAutoDefault(false);
    const TOkCancelButtons okCancel = MakeOkCancelButtons(this);
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;
    connect(btnDefault, &QPushButton::clicked, this, &TEditTextForm::btnDefaultClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDefault);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(lblText);
    layout->addWidget(edText);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(layout->sizeHint().expandedTo(QSize(289, 114)));
}

bool TEditTextForm::Execute(const QString& aCaption, QString& aText, const std::function<void()>& aDefault)
{
    TEditTextForm form(QApplication::activeWindow());
    form.lblText->setText(aCaption);
    form.edText->setText(aText);
    form.edText->selectAll();
    form.FDefault = aDefault;
    if (form.exec() != QDialog::Accepted)
        return false;
    // Filtered once more, so the returned text holds none of the characters WithoutXmlForbidden
    // removes.
    aText = WithoutXmlForbidden(form.edText->text());
    return true;
}

void TEditTextForm::showEvent(QShowEvent* aEvent)
{
    TkvForm::showEvent(aEvent);
    // The line edit takes the focus only after the base class has shown the form, and only when it
    // is enabled.
    if (edText->isEnabled())
        edText->setFocus();
}

void TEditTextForm::btnDefaultClick()
{
    if (FDefault)
        FDefault();
    // Closes as rejected, so Execute returns false and leaves aText alone, while whatever FDefault
    // did stays done.
    reject();
}

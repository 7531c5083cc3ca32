/*
 * A modal dialog that edits a module's name and address. Execute builds the form, fills the
 * heading, text and spin box, and runs it. Each spin box change stores the value in FAddress and
 * calls ShowAddress, which rewrites the binary label, the spin box's accessible description and
 * the prompt line. The text and FAddress are copied back to the caller only on acceptance.
 */
#include "ui/EditAddressFrm.h"

#include "ui/DialogButtons.h"

#include "model/Format.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 8;
// The smallest dialog size. Execute widens it for a long prompt and grows it to the layout's size
// hint.
const QSize kDesignSize(247, 196);

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditAddressFrm)
};

} // namespace

TEditAddressForm::TEditAddressForm(QWidget* aOwner)
    : TkvForm(aOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    lblID = new QLabel(this);
    lblID->setObjectName(QStringLiteral("lblID"));
    lblID->setTextFormat(Qt::PlainText);
    QFont heading = lblID->font();
    heading.setBold(true);
    lblID->setFont(heading);
    auto* lblText = new QLabel(Texts::tr("&Nazwa modułu:"), this);
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    lblText->setBuddy(edText);
    auto* lblAddress = new QLabel(Texts::tr("&Adres modułu:"), this);
    spAddress = new QSpinBox(this);
    spAddress->setObjectName(QStringLiteral("spAddress"));
    // Up from the highest address comes back to 0, down from 0 goes to the highest.
    spAddress->setWrapping(true);
    lblAddress->setBuddy(spAddress);
    lblBinary = new QLabel(this);
    lblBinary->setObjectName(QStringLiteral("lblBinary"));
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setTextFormat(Qt::PlainText);
    const TOkCancelButtons okCancel = MakeOkCancelButtons(this);
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;
    // The setValue call in Execute also passes through here, so FAddress and the labels follow
    // every value the box takes.
    connect(spAddress, &QSpinBox::valueChanged, this, [this](int aValue) {
        FAddress = std::uint32_t(aValue);
        ShowAddress();
    });

    auto* address = new QHBoxLayout;
    address->addWidget(spAddress);
    address->addWidget(lblBinary, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(lblID);
    layout->addWidget(lblText);
    layout->addWidget(edText);
    layout->addWidget(lblAddress);
    layout->addLayout(address);
    layout->addWidget(lblHint);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

QString TEditAddressForm::AddressText(std::uint32_t aAddress)
{
    // Base 2, left-padded with zeros to four digits: 5 gives "0101" and 20 gives "10100", since
    // longer values are not cut.
    return QString::number(aAddress, 2).rightJustified(4, QLatin1Char('0'));
}

bool TEditAddressForm::Execute(const QString& aModule, const QString& aPrompt, QString& aText, int& aNo)
{
    TEditAddressForm form(QApplication::activeWindow());
    form.setWindowTitle(FormatMsg(Texts::tr("Moduł %s: nazwa i adres"), {aModule}));
    form.lblID->setText(FormatMsg(Texts::tr("Moduł %s"), {aModule}));
    form.edText->setText(aText);
    form.edText->selectAll();
    // A negative aNo starts the box at 0.
    form.FAddress = std::uint32_t(std::max(aNo, 0));
    form.FPrompt = aPrompt;
    // Four bits of address; a larger stored one stays reachable.
    form.spAddress->setRange(0, std::max(15, aNo));
    // No valueChanged is emitted when the value equals the box's current one, so ShowAddress is
    // called directly to fill the labels. The hint text must also be set before its width is
    // measured below.
    form.spAddress->setValue(int(form.FAddress));
    form.ShowAddress();
    // A long prompt widens the dialog rather than being cut.
    const int hintWidth = form.lblHint->fontMetrics().horizontalAdvance(form.lblHint->text()) + 2 * kMargin;
    // With a hint 300 pixels wide, the width becomes 300 + 2 * 8 = 316 and the height stays 196;
    // either grows further if the layout's size hint asks for more.
    form.resize(form.layout()->sizeHint().expandedTo(QSize(qMax(kDesignSize.width(), hintWidth), kDesignSize.height())));
    form.edText->setFocus();
    // On cancel, aText and aNo are left as they were.
    if (form.exec() != QDialog::Accepted)
        return false;
    aText = form.edText->text();
    aNo = int(form.FAddress);
    return true;
}

void TEditAddressForm::ShowAddress()
{
    lblBinary->setText(FormatMsg(Texts::tr("binarnie: %s"), {AddressText(FAddress)}));
    spAddress->setAccessibleDescription(lblBinary->text());
    // The prompt counts modules from 1, the address from 0.
    lblHint->setText(FPrompt.contains(QLatin1String("%d")) ? FormatMsg(FPrompt, {qint64(FAddress) + 1}) : FPrompt);
}

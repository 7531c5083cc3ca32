#include "ui/EditAddressFrm.h"

#include "ui/DialogButtons.h"

#include "model/Format.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 8;
const QSize kDesignSize(247, 196);

// The translation context of these texts, named so that lupdate finds them under it too.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EditAddressFrm)
};

QToolButton* ArrowButton(Qt::ArrowType aArrow, const char* aName, QWidget* aParent)
{
    auto* button = new QToolButton(aParent);
    button->setObjectName(QLatin1String(aName));
    button->setArrowType(aArrow);
    button->setFixedSize(18, 11);
    button->setAutoRepeat(true);
    return button;
}

} // namespace

TEditAddressForm::TEditAddressForm(QWidget* aOwner)
    : TkvForm(aOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(Texts::tr("Edycja opisu elementu"));
    lblID = new QLabel(this);
    lblID->setObjectName(QStringLiteral("lblID"));
    lblID->setTextFormat(Qt::PlainText);
    auto* lblText = new QLabel(Texts::tr("Nazwa modułu"), this);
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    auto* lblAddress = new QLabel(Texts::tr("Adres modułu"), this);
    edAddress = new QLineEdit(this);
    edAddress->setObjectName(QStringLiteral("edAddress"));
    edAddress->setReadOnly(true);
    SpinButtonUp = ArrowButton(Qt::UpArrow, "SpinButtonUp", this);
    SpinButtonDown = ArrowButton(Qt::DownArrow, "SpinButtonDown", this);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setTextFormat(Qt::PlainText);
    const TOkCancelButtons okCancel = MakeOkCancelButtons(this);
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;
    connect(SpinButtonUp, &QToolButton::clicked, this, &TEditAddressForm::SpinButtonUpClick);
    connect(SpinButtonDown, &QToolButton::clicked, this, &TEditAddressForm::SpinButtonDownClick);

    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(SpinButtonUp);
    spin->addWidget(SpinButtonDown);
    auto* address = new QHBoxLayout;
    address->setSpacing(2);
    address->addWidget(edAddress, 1);
    address->addLayout(spin);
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
    return QString::number(aAddress, 2).rightJustified(4, QLatin1Char('0'));
}

bool TEditAddressForm::Execute(const QString& aID, const QString& aPrompt, QString& aText, int& aNo)
{
    TEditAddressForm form(QApplication::activeWindow());
    form.lblID->setText(FormatMsg(QStringLiteral("[%s]"), {aID}));
    form.edText->setText(aText);
    form.edText->selectAll();
    form.FAddress = std::uint32_t(aNo);
    form.FPrompt = aPrompt;
    form.ShowAddress();
    // A long prompt widens the dialog rather than being cut.
    const int hintWidth = form.lblHint->fontMetrics().horizontalAdvance(form.lblHint->text()) + 2 * kMargin;
    form.resize(form.layout()->sizeHint().expandedTo(QSize(qMax(kDesignSize.width(), hintWidth), kDesignSize.height())));
    form.edText->setFocus();
    if (form.exec() != QDialog::Accepted)
        return false;
    aText = form.edText->text();
    aNo = int(form.FAddress);
    return true;
}

void TEditAddressForm::ShowAddress()
{
    edAddress->setText(AddressText(FAddress));
    // The prompt counts modules from 1, the address from 0.
    lblHint->setText(FPrompt.contains(QLatin1String("%d")) ? FormatMsg(FPrompt, {qint64(FAddress) + 1}) : FPrompt);
}

void TEditAddressForm::SpinButtonUpClick()
{
    FAddress = (FAddress + 1) % 16;
    ShowAddress();
}

void TEditAddressForm::SpinButtonDownClick()
{
    FAddress = FAddress == 0 ? 15 : FAddress - 1;
    ShowAddress();
}

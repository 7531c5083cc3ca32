#pragma once

#include "ui/kvForm.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Edits the name and the four-bit address of a rack module, titled for the module. The address
// is a number box (typed, or stepped: 15 is followed by 0) with its binary form beside it; the
// prompt below it may name the address counted from 1 through "%d".
class TEditAddressForm : public TkvForm {
    Q_OBJECT

public:
    // True when the user confirmed; aText then holds the module name and aNo the address.
    // aModule names the module as the plate does (its type).
    static bool Execute(const QString& aModule, const QString& aPrompt, QString& aText, int& aNo);

    explicit TEditAddressForm(QWidget* aOwner = nullptr);

    // The address in binary, most significant digit first, at least four digits.
    static QString AddressText(std::uint32_t aAddress);

private:
    void ShowAddress();

    QLabel* lblID;
    QLineEdit* edText;
    QSpinBox* spAddress;
    QLabel* lblBinary;
    QLabel* lblHint;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    std::uint32_t FAddress = 0;
    QString FPrompt;
};

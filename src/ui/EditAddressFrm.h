#pragma once

#include "ui/kvForm.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Edits the name and the four-bit address of a rack module. The address is stepped with the
// spin buttons only (15 is followed by 0) and shown in binary; the prompt below it may name
// the address counted from 1 through "%d".
class TEditAddressForm : public TkvForm {
    Q_OBJECT

public:
    // True when the user confirmed; aText then holds the module name and aNo the address.
    static bool Execute(const QString& aID, const QString& aPrompt, QString& aText, int& aNo);

    explicit TEditAddressForm(QWidget* aOwner = nullptr);

    // The address in binary, most significant digit first, at least four digits.
    static QString AddressText(std::uint32_t aAddress);

private:
    void ShowAddress();
    void SpinButtonUpClick();
    void SpinButtonDownClick();

    QLabel* lblID;
    QLineEdit* edText;
    QLineEdit* edAddress;
    QToolButton* SpinButtonUp;
    QToolButton* SpinButtonDown;
    QLabel* lblHint;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    std::uint32_t FAddress = 0;
    QString FPrompt;
};

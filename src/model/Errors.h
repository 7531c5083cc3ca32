#pragma once

#include <QString>
#include <stdexcept>

// A fault the user can be told about: the message is the (translated) text shown in the
// message box.
class EkVORError : public std::runtime_error {
public:
    explicit EkVORError(const QString& aMessage);
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// A text that should have been a number could not be converted.
class EConvertError : public EkVORError {
public:
    using EkVORError::EkVORError;
};

// A programming error: a caller broke a precondition. Carries a fixed English text.
class EAssertionFailed : public std::logic_error {
public:
    explicit EAssertionFailed(const char* aText) : std::logic_error(aText) {}
};

// Raises EAssertionFailed with aText when aCondition does not hold.
inline void KvAssert(bool aCondition, const char* aText)
{
    if (!aCondition)
        throw EAssertionFailed(aText);
}

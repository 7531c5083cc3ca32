#pragma once

#include <QString>

#include <stdexcept>

namespace kvor::svg {

// Raised when a document cannot be read at all (not XML, missing resource or file).
// Everything less severe inside a readable document is skipped, never raised.
class SvgError : public std::runtime_error {
public:
    explicit SvgError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace kvor::svg

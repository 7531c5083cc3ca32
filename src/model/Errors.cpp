/*
 * Keeps the message both as a QString and as a UTF-8 std::string for what().
 */
#include "model/Errors.h"

EkVORError::EkVORError(const QString& aMessage)
    : std::runtime_error(aMessage.toStdString()), FMessage(aMessage)
{
}

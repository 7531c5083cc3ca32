#pragma once

#include <QString>

#include <functional>

// For libraries that write only to a file they open by name: aWrite writes to a name in a private
// temporary folder, and that file's content then goes to aFileName through the safe save.
// Failures raise EkVORError with aCannotWrite (a message with "%s" for the file name).
void SaveFromNamedFile(const QString& aFileName, const QString& aCannotWrite,
                       const std::function<void(const QString& aTemporaryName)>& aWrite);

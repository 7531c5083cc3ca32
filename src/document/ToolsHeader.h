#pragma once

#include <QString>

// Sets the values every saved document records in its header: the application's name, its
// version and build, and the language of its user interface.
void SetToolsHeaderValues(const QString& aApplicationName);

#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>

// Fills a message pattern of the kind the resource texts use: "%s" takes a text, "%d" an
// integer, "%.Nd" an integer with at least N digits, "%%" a percent sign. Arguments are taken
// in order; a missing argument leaves the placeholder empty.
QString FormatMsg(const QString& aPattern, std::initializer_list<QVariant> aArgs);

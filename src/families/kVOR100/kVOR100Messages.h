#pragma once

#include <QString>

// The kVOR100 family's own texts: validation messages and the supply list's heading.
namespace Msg100 {

QString WrongIOModule();
QString WrongIAModule();
QString WrongCombination();
QString WrongUpn();
QString PromptUpn();

// Translates a text that a table marks for translation.
QString Tr(const char* aText);

} // namespace Msg100

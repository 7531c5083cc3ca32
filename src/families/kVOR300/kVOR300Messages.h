#pragma once

#include <QString>

// The kVOR300 family's own texts: validation and description messages, prompts and hints.
namespace Msg300 {

QString WrongIOModule();     // reported for position 8, named after the analog module it brings
QString WrongCurrent();
QString WrongVoltage();
QString WrongUpn();

QString PromptCurrent();
QString PromptVoltage();
QString PromptUpn();
QString HintModules();
QString RogowskiCoil();

QString IllegalVoltage();      // %s voltage code
QString IllegalCombination();  // %s analog module code, %s current code
QString IllegalIAModule();     // %s analog module code

// Translates a text that a table marks for translation.
QString Tr(const char* aText);

} // namespace Msg300

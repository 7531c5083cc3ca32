#pragma once

#include <QString>

// The kVOR200 family's own texts: validation messages, prompts, hints and description errors.
namespace Msg200 {

QString WrongIAModule();
QString WrongCurrent();
QString WrongVoltage();
QString WrongIOVersion();
QString WrongUpn();

QString PromptCurrent();
QString PromptVoltage();
QString PromptUpn();
QString PromptVer();
QString HintModuleIA();
QString RogowskiCoil();
QString ReadinessRelay();

QString WrongVoltageValue();      // %s voltage code
QString WrongCurrentCombination(); // %s module code, %s current code
QString WrongIAType();            // %s module code

// Translates a text that a table marks for translation.
QString Tr(const char* aText);

} // namespace Msg200

#pragma once

#include <QString>

// The kVOR400 family's own texts: validation messages, prompts and value-list lines.
namespace Msg400 {

QString WrongPanel();
QString WrongIOModule();
QString KModuleTwoPositions();
QString AnalogModuleSlot();
QString WrongCPUModule();
QString WrongIAModule();
QString WrongCurrent();
QString WrongCurrentNumbered();
QString WrongVoltage();
QString WrongUpn();
QString WrongUsn();
QString WrongUpn1();
QString WrongUpn2();
QString WrongUsnNumbered();
QString MissingUsn(); // %d module number, %s module code, %s line break, %s found, %s codes to choose
QString WrongUsnPosition();

QString PromptCurrent();
QString PromptVoltage();
QString PromptUpn();
QString PromptUpnNumbered();
QString PromptUsn();
QString PromptUsnNumbered();
QString HintPanel();
QString HintModuleIA();
QString HintModuleIO();
QString HintModuleCPU();
QString RogowskiCoil();

// Translates a text that a table marks for translation.
QString Tr(const char* aText);

} // namespace Msg400

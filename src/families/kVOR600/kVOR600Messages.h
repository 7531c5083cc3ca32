#pragma once

#include <QString>

// The kVOR600 family's own texts: validation messages, prompts, hints and address prompts.
namespace Msg600 {

QString VersionTooShort();
QString StyleVersionCaption(); // %d subracks
QString AddressOwner();

QString PromptPanel();
QString PromptUsn();
QString PromptCurrentType();   // %d module number
QString PromptIEC();
QString PromptUpn();

QString HintQCO();
QString HintQSO();
QString HintQTO();
QString HintQBICount();
QString HintQUV();
QString HintQIC();             // %d module number
QString HintSupplies();

QString AddressPromptQTO();
QString AddressPromptAnalog();  // %d address + 1
QString AddressPromptBinary();  // %d address + 1
QString AddressPromptRelay();   // %d address + 1

// Translates a text that a table marks for translation.
QString Tr(const char* aText);

} // namespace Msg600

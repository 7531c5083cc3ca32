#pragma once

#include <QString>

// The kVOR600 family's own texts: validation messages, prompts, hints and address prompts.
namespace Msg600 {

QString VersionTooShort();
// Values not chosen yet: %s line break, %s found, %s codes to choose (MissingCurrentType starts
// with %s module name and %d slot).
QString MissingControlVoltage();
QString MissingSupplyVoltage();
QString MissingCurrentType();
QString StyleVersionCaption(int aSubracks); // "%n subracks": a rack has two or three
QString AddressOwner();
QString PositionCovered();
QString ModuleDoesNotFit();
QString ModuleWouldCover();
QString CoveredModuleDropped();
QString HiddenModuleDropped();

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
// A text with the count %n, in the plural form of the language in use.
QString TrN(const char* aText, int aCount);

} // namespace Msg600

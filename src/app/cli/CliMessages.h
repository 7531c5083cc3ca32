#pragma once

#include "app/cli/Json.h"

class TStrings;
class TkVORModules;

namespace Cli {

struct Output;

// The validation messages of a code as every command prints them. JSON: "messages" holds what
// makes the code invalid, "warnings" what leaves it valid but names something to look at (such
// as a value a fitted module still lacks). Plain output: one message after another in their
// order, each warning marked as one.
void AddValidationMessages(Json::Object& aResult, const TStrings& aMessages);
void PrintValidationMessages(const TStrings& aMessages, Output& aOutput);

// The warnings of a drawing about to be written, on stderr: the file is written all the same.
void ReportWarnings(const TkVORModules& aModel, Output& aOutput);

} // namespace Cli

// validate and reconstruct: commands on a bare version code.
#include "app/cli/Cli.h"
#include "app/cli/CliMessages.h"
#include "app/cli/Json.h"
#include "families/kVORFamilies.h"
#include "model/FamilyTable.h"
#include "model/Format.h"
#include "model/Messages.h"

namespace Cli {

namespace {

// The families' own check passes a code of a family it does not know; to the user such a code
// is simply invalid.
bool ValidCode(const QString& aCode, TStrings* aErrors, QString& aFamily, int& aStyle)
{
    const bool valid = TkVORFamilies::ValidateVersion(aCode, aErrors, aFamily, aStyle);
    if (!valid || FamilyTable::IndexOf(aFamily) >= 0)
        return valid;
    if (aErrors)
        aErrors->Add(FormatMsg(Msg::UnknownFamily(), {aFamily}));
    return false;
}

} // namespace

int Validate(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 1, 1, "validate");
    TStrings messages;
    QString family;
    int style = 0;
    const bool valid = ValidCode(TkVORFamilies::WithFamilySpelling(aArgs.first()), &messages, family, style);
    if (aOutput.json) {
        Json::Object result;
        result.Add(QStringLiteral("valid"), Json::Bool(valid))
            .Add(QStringLiteral("family"), Json::Str(family))
            .Add(QStringLiteral("style"), valid ? Json::Int(style) : Json::Null());
        AddValidationMessages(result, messages);
        aOutput.out << result.ToString() << '\n';
    } else {
        PrintValidationMessages(messages, aOutput);
        if (valid)
            aOutput.out << Texts::tr("poprawny %1 %2").arg(family).arg(style) << '\n';
        else
            aOutput.out << Texts::tr("niepoprawny %1").arg(family).trimmed() << '\n';
    }
    return valid ? ExitOk : ExitNegative;
}

int Reconstruct(const QStringList& aArgs, Output& aOutput)
{
    RequireArgs(aArgs, 1, 1, "reconstruct");
    // A family name typed in other letters is still that family's code to repair.
    const QString code = TkVORFamilies::WithFamilySpelling(aArgs.first());
    const QString family = code.left(FamilyTable::NameLength);
    const QString result = TkVORFamilies::ReconstructVersion(family, code);
    if (aOutput.json)
        aOutput.out << Json::Object()
                           .Add(QStringLiteral("family"), Json::Str(family))
                           .Add(QStringLiteral("result"), Json::Str(result))
                           .ToString()
                    << '\n';
    else
        aOutput.out << result << '\n';
    QString resultFamily;
    int style = 0;
    return ValidCode(result, nullptr, resultFamily, style) ? ExitOk : ExitNegative;
}

} // namespace Cli

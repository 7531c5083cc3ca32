/*
 * Presents a code's validation messages in three ways: as JSON "messages" and "warnings" arrays,
 * as plain lines on stdout, or as warnings alone on stderr before a file is written.
 */
#include "app/cli/CliMessages.h"

#include "app/cli/Cli.h"
#include "families/kVORFamilies.h"
#include "model/Messages.h"
#include "model/Strings.h"

namespace Cli {

void AddValidationMessages(Json::Object& aResult, const TStrings& aMessages)
{
    aResult.Add(QStringLiteral("messages"), Json::StrArray(MsgKind::Errors(aMessages)))
        .Add(QStringLiteral("warnings"), Json::StrArray(MsgKind::Warnings(aMessages)));
}

void PrintValidationMessages(const TStrings& aMessages, Output& aOutput)
{
    for (const QString& message : MsgKind::Marked(aMessages))
        aOutput.out << PlainText(message) << '\n';
}

void ReportWarnings(const TkVORModules& aModel, Output& aOutput)
{
    TStrings messages;
    TkVORFamilies::ValidateModel(aModel, &messages);
    const QStringList marked = MsgKind::Marked(messages);
    // marked is indexed by i, which relies on Marked giving one entry per message in the same
    // order. Errors are skipped here and only warnings are printed.
    for (int i = 0; i < messages.Count(); ++i)
        if (MsgKind::IsWarning(messages, i))
            aOutput.err << "vemra-cli: " << PlainText(marked.at(i)) << '\n';
}

} // namespace Cli

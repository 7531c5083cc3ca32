#include "app/cli/CliDrawing.h"

#include "app/cli/Cli.h"
#include "app/cli/ModelOfCode.h"
#include "document/DrawingProfile.h"
#include "document/OXmlToolsDoc.h"
#include "families/kVORFamilies.h"

namespace Cli {

std::unique_ptr<TCliDrawing> DrawingOfCode(const QString& aCode, const TNumberingOptions& aNumbering,
                                           std::optional<int> aStyleVersion)
{
    auto drawing = std::make_unique<TCliDrawing>();
    drawing->model = ModelOfCode(aCode, aStyleVersion);
    drawing->model->SetEditMode(true);
    std::optional<Drawing::TNumbering> numbering;
    if (aNumbering.styleIO || !aNumbering.startIndexI.isEmpty() || !aNumbering.startIndexO.isEmpty())
        numbering = Drawing::TNumbering{aNumbering.styleIO.value_or(drawing->model->StyleIO()), aNumbering.startIndexI,
                                        aNumbering.startIndexO};
    Drawing::Compose(*drawing->model, drawing->plate, drawing->symbol, &drawing->available, numbering, nullptr);
    return drawing;
}

std::unique_ptr<TCliDrawing> DrawingOfDocument(const QString& aFileName, std::optional<int> aStyleVersion)
{
    const IToolsDocumentPtr document = LoadProfileDocument(aFileName);
    const TToolsNode profile = document->FindNode(TToolsNode(), QStringLiteral("Profile"));
    if (!profile)
        throw UsageError(QStringLiteral("%1 holds no drawing (no \"Profile\" element)").arg(aFileName));
    DrawingProfile::TStoredDrawing stored = DrawingProfile::Read(*document, profile);
    const auto checked = TkVORFamilies::CheckStoredCode(stored.version, aStyleVersion.value_or(stored.styleVersion));
    if (!checked)
        RaiseInvalidCode(stored.version);

    auto drawing = std::make_unique<TCliDrawing>();
    drawing->model = TkVORFamilies::CreateInstance(checked->family, checked->styleVersion);
    TkVORModules& model = *drawing->model;
    model.SetEditMode(true);
    model.SetVersion(checked->code);
    model.SetModules(stored.modules ? &*stored.modules : nullptr, stored.textChanges ? &*stored.textChanges : nullptr);
    Drawing::Compose(model, drawing->plate, drawing->symbol, &drawing->available,
                     Drawing::TNumbering{stored.styleIO, stored.startIndexI, stored.startIndexO},
                     stored.textChanges ? &*stored.textChanges : nullptr);
    model.SetTitle(stored.title);
    model.SetComment(stored.comment);
    drawing->messages = stored.messages;
    return drawing;
}

void ReportMessages(const TCliDrawing& aDrawing, Output& aOutput)
{
    for (const QString& message : aDrawing.messages)
        aOutput.err << "vemra-cli: " << PlainText(message) << '\n';
}

void SaveDrawing(TCliDrawing& aDrawing, const QString& aFileName)
{
    const IToolsDocumentPtr document = NewProfileDocument();
    const TToolsNode profile = document->FindNodeOrAddChild(TToolsNode(), QStringLiteral("Profile"));
    TStrings modules, changes;
    aDrawing.model->GetModules(&modules);
    aDrawing.model->SVGGetTextChanges(aDrawing.plate, &changes);
    DrawingProfile::Write(*document, profile, *aDrawing.model, &modules, &changes);
    document->SaveToFile(aFileName, false);
}

} // namespace Cli

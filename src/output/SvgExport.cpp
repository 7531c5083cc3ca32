#include "output/SvgExport.h"

#include "document/OXmlToolsDoc.h"
#include "output/ExportMode.h"

#include "SvgDocument.h"

#include <QBuffer>

namespace SvgExport {

IToolsDocumentPtr ComposeExportDocument(TkVORModules& aModel, const SvgDocument& aPlate)
{
    QBuffer resource;
    resource.setData(kvor::svg::readTemplateResource(aModel.SVGConnectorsName()));
    resource.open(QIODevice::ReadOnly);
    const IToolsDocumentPtr document = LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
    TkVORModules::XMLTranslateLabels(*document);
    const TExportMode exportMode(aModel);
    aModel.XMLInitStyleVersion(*document);
    aModel.XMLInsertCurrentModules(*document);
    aModel.SVGValidateCurrentModules(*document);
    TStrings changes;
    aModel.SVGGetTextChanges(aPlate, &changes);
    aModel.XMLSetTextChanges(*document, &changes);
    aModel.SVGUpdateVersion(*document);
    TkVORModules::XMLReduce(*document);
    return document;
}

void DoExportToXML(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName)
{
    ComposeExportDocument(aModel, aPlate)->SaveToFile(aFileName, false);
}

} // namespace SvgExport

/*
 * Builds the plate's SVG file by running a copy of the connectors template through the model's
 * export steps, and states the drawing's millimetre size on the root element. TrueSizeInPixels
 * reads the same view box through the scene, so an image export and the written file agree on
 * shape.
 */
#include "output/SvgExport.h"

#include "document/OXmlToolsDoc.h"
#include "output/ExportMode.h"

#include "SvgDocument.h"
#include "SvgScene.h"
#include "SvgValues.h"

#include <QBuffer>
#include <QRegularExpression>

namespace SvgExport {

namespace {

// User units of the drawings are millimetres.
constexpr QStringView TrueSizeUnit = u"mm";

} // namespace

IToolsDocumentPtr ComposeExportDocument(TkVORModules& aModel, const SvgDocument& aPlate)
{
    // The template is read from a resource into memory and parsed from that buffer.
    QBuffer resource;
    resource.setData(kvor::svg::readTemplateResource(aModel.SVGConnectorsName()));
    resource.open(QIODevice::ReadOnly);
    const IToolsDocumentPtr document = LoadToolsDocumentFromStream(resource, QStringLiteral("svg"));
    TkVORModules::XMLTranslateLabels(*document);
    // exportMode stays alive until the function returns, across every model call below.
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

void StateTrueSize(IToolsDocument& aDocument)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const TToolsNode root = aDocument.FindNode(TToolsNode(), QString());
    // The view box splits on blanks and commas, so "0 0 210 297" and "0,0,210,297" both give four
    // parts and the root gets width "210mm" and height "297mm", copied as written. Any other count
    // of parts leaves the root unchanged.
    const QStringList box = aDocument.GetAttribute(root, QStringLiteral("viewBox")).trimmed().split(separators);
    if (box.size() != 4)
        return;
    aDocument.SetAttribute(root, QStringLiteral("width"), box[2] + TrueSizeUnit.toString());
    aDocument.SetAttribute(root, QStringLiteral("height"), box[3] + TrueSizeUnit.toString());
}

QSizeF TrueSizeInPixels(const SvgDocument& aDrawing)
{
    const QRectF box = kvor::svg::SvgScene::of(aDrawing)->viewBox();
    // A length that cannot be worked out counts as 0.
    return QSizeF(kvor::svg::imageLength(box.width(), TrueSizeUnit).value_or(0.0),
                  kvor::svg::imageLength(box.height(), TrueSizeUnit).value_or(0.0));
}

void DoExportToXML(TkVORModules& aModel, const SvgDocument& aPlate, const QString& aFileName)
{
    const IToolsDocumentPtr document = ComposeExportDocument(aModel, aPlate);
    StateTrueSize(*document);
    document->SaveToFile(aFileName, false);
}

} // namespace SvgExport

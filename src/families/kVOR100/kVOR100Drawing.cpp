// The kVOR100 plate: the two slots re-placed together, and nominal values named by a host.
#include "families/common/PlateHost.h"
#include "families/kVOR100/kVOR100Modules.h"

#include <QStringView>

using kvor::svg::SvgTextElement;
using namespace Layout100;

// Slots 1 and 2 name each other; any other slot gets 0, which both validators read as having no
// partner.
int TkVOR100Modules::OtherSlot(int aSlot)
{
    switch (aSlot) {
    case IASlot: return IOSlot;
    case IOSlot: return IASlot;
    default: return 0;
    }
}

void TkVOR100Modules::SVGValidateCurrentModule(SvgDocument& aSVGRoot, int aSlot, const QString& aModuleType)
{
    // After the base handles aSlot, the partner slot is inserted again. A special module chosen on
    // one side rewrites both code fields, so both drawings must follow.
    TkVORModules::SVGValidateCurrentModule(aSVGRoot, aSlot, aModuleType);
    if (const int other = OtherSlot(aSlot))
        SVGInsertCurrentModule(aSVGRoot, other);
}

void TkVOR100Modules::SVGValidateCurrentModule(IToolsDocument& aDoc, int aSlot, const QString& aModuleType)
{
    TkVORModules::SVGValidateCurrentModule(aDoc, aSlot, aModuleType);
    if (const int other = OtherSlot(aSlot))
        XMLInsertCurrentModule(aDoc, other);
}

void TkVOR100Modules::ChangeStyleIO(const QString& /*aVersion*/, SvgDocument& aSVGRoot, const TGetNameIO& aGetNameIO)
{
    // Only slot 1's nominal texts are renamed; the version argument is ignored, and an empty host
    // name leaves the text as it is.
    if (!aGetNameIO)
        return;
    SVGForTextInContainer(aSVGRoot.findGroup(QStringLiteral("def.X1.text")), [&](const SvgElementPtr& aElement) {
        const QString id = aElement->id();
        if (id.isEmpty() || id.endsWith(QLatin1StringView("const")) || !id.startsWith(QLatin1StringView("X1.nom.text")))
            return;
        const int channel = Ids::DecomposeTextID(id).index - 1;
        const QString name =
            PlateHost::NameOf(aGetNameIO(TClassInputOutput::ciNominal, channel, TActionInputOutput::acGetText));
        if (!name.isEmpty())
            static_cast<SvgTextElement&>(*aElement).setText(name);
    });
}

// The prose description of a kVOR600 device that the PDF export prints on its first page.
#include "families/kVOR600/kVOR600Modules.h"

void TkVOR600Modules::GetFigDescription(SvgDocument& /*aSVGRoot*/, TStrings& aValues)
{
    aValues.Clear();
    aValues.Add(QStringLiteral("<b>") + Version() + QStringLiteral("</b>"));
}

// libFuzzer harness: any text as path data and as the other attribute values the
// renderer parses. Must never crash or hang.
#include "SvgPathData.h"
#include "SvgValues.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace kvor::svg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SvgPathDataResult result = parsePathData(text);
    result.path.boundingRect();
    parseTransform(text);
    parseColor(text);
    parseViewBox(text);
    parseNumberList(text);
    parseLength(text);
    viewBoxTransform(QRectF(0, 0, 10, 10), QRectF(0, 0, 20, 30), parsePreserveAspectRatio(text));
    return 0;
}

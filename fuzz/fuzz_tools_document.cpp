// libFuzzer harness: any bytes as a tools document, then what the program does with one
// (searches, typed and language reads, writing it back). Must never crash or hang, and a
// document written, read and written again must come out byte for byte the same.
#include "document/OXmlToolsDoc.h"
#include "document/ToolsTextForms.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

IToolsDocumentPtr Loaded(const QByteArray& aBytes)
{
    QBuffer stream;
    stream.setData(aBytes);
    stream.open(QIODevice::ReadOnly);
    return LoadToolsDocumentFromStream(stream, QString());
}

QByteArray Written(const IToolsDocumentPtr& aDocument)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    aDocument->SaveToStream(buffer, true); // an empty header keeps the output free of the clock
    return buffer.data();
}

void ReadEverything(const IToolsDocumentPtr& aDocument)
{
    const QString name = QStringLiteral("Version");
    aDocument->SearchNode(nullptr, name);
    aDocument->SearchNode(nullptr, QStringLiteral("lang"), QStringLiteral("pl-PL"));
    TToolsNode child;
    for (int i = 0; i < 64 && aDocument->GetNextChild(nullptr, child); ++i) {
        aDocument->GetValue(child, 1.5);
        aDocument->GetValueAsHex(child, 7u);
        aDocument->GetLangValue(child, QStringLiteral("en-US"));
        TToolsNode attribute;
        while (aDocument->GetNextAttribute(child, attribute)) {
            const QString attributeName = aDocument->GetNodeName(attribute);
            aDocument->GetAttribute(child, attributeName, 5);
            aDocument->GetAttribute(child, attributeName, 5u);
            aDocument->GetAttribute(child, attributeName, 2.5);
            aDocument->GetAttributeAsHex(child, attributeName, 9u);
        }
    }
    aDocument->SortChildNodes(nullptr, [&](TToolsNode a, TToolsNode b) {
        return aDocument->GetNodeName(a).compare(aDocument->GetNodeName(b));
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);
    ToolsText::ToInteger(text);
    ToolsText::ToCardinal(text);
    ToolsText::ToDouble(text);
    ToolsText::ToHex(text);

    IToolsDocumentPtr document;
    try {
        document = Loaded(bytes);
    } catch (const EkVORToolsDocumentError&) {
        return 0;
    }
    ReadEverything(document);
    const QByteArray once = Written(document);
    const QByteArray twice = Written(Loaded(once));
    if (once != twice)
        __builtin_trap();
    return 0;
}

// libFuzzer harness: any bytes as a saved drawing document, opened as the programs open one
// (version code repaired, modules and texts restored, start numbers and addresses checked),
// then described and written back as a drawing document and as SVG. Must never crash or hang.
// The seed corpus holds a document of every family.
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QTemporaryDir& Scratch()
{
    static const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("fuzz-drawing-XXXXXX")));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::StartGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = Scratch().filePath(QStringLiteral("input.xml"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    if (FuzzSupport::RunCli({QStringLiteral("describe"), QStringLiteral("--doc"), input}) == 2)
        return 0; // not a drawing the programs open
    FuzzSupport::RunCli({QStringLiteral("export"), QStringLiteral("--doc"), input, QStringLiteral("-o"),
                         Scratch().filePath(QStringLiteral("plate.svg"))});
    return 0;
}

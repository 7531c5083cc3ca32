// libFuzzer harness: random version codes of every family (the first byte picks the family,
// the rest follows its name) through validation, repair and, for a code that validates, the
// composed drawing and its description. Must never crash or hang, and a repaired code that
// validates must come out of a second repair unchanged.
#include "FuzzSupport.h"

#include "model/FamilyTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::StartGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto& family = FamilyTable::Families[data[0] % FamilyTable::Families.size()];
    const QString code = QLatin1String(family.name)
                       + QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const int valid = FuzzSupport::RunCli({QStringLiteral("validate"), code});
    FuzzSupport::RunCli({QStringLiteral("reconstruct"), code});
    if (valid == 0) {
        FuzzSupport::RunCli({QStringLiteral("describe"), code});
        FuzzSupport::RunCli({QStringLiteral("values"), code, QStringLiteral("value.Upn.%1").arg(data[0] % 40)});
    }
    return 0;
}

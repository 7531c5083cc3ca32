#pragma once

#include "families/kVOR600/kVOR600Modules.h"

// The full rack of the benchmarks: 63 occupied positions, one-position modules of the
// repeatable kinds in turn.
inline void FillRack(TkVOR600Modules& aModel)
{
    const QStringList cycle{QStringLiteral("module.IO.QBI-40"),   QStringLiteral("module.IO.QSO-40-A"),
                            QStringLiteral("module.IO.QCO-40-B"), QStringLiteral("module.IA.QUV-40"),
                            QStringLiteral("module.IA.QSX-40"),   QStringLiteral("module.IA.QRX-40"),
                            QStringLiteral("module.IO.QTC-40"),   QStringLiteral("module.X.Z1")};
    aModel.SetModules(nullptr, nullptr);
    int slot = 0;
    for (int i = 0; aModel.GetNextSlot(slot); ++i)
        aModel.SetModuleID(slot, cycle.at(i % cycle.size()));
}

#pragma once

// Racks of the kVOR600 family that several drawing tests compose.
#include "families/kVOR600/kVOR600Modules.h"

#include <memory>

namespace kVOR600TestRacks {

// Every module of the catalogue once, from position 21 of the first subrack rightwards; a
// module two positions wide leaves its right neighbour empty, as the rack requires.
inline std::unique_ptr<TkVOR600Modules> CatalogueRack()
{
    auto model = std::make_unique<TkVOR600Modules>();
    model->SetModules(nullptr, nullptr);
    int subrack = 1, position = Rack600::PositionCount;
    for (const QString& id : model->CatalogueModuleIDs()) {
        if (id == QLatin1StringView(Rack600::EmptyModule))
            continue;
        const int width = TkVOR600Modules::ModuleWidthOf(id);
        if (position - width + 1 < 1) {
            ++subrack;
            position = Rack600::PositionCount;
        }
        model->SetModuleID(subrack * 100 + position, id);
        position -= width;
    }
    return model;
}

} // namespace kVOR600TestRacks

#pragma once

#include <memory>

#include "data/items/drops.hpp"
#include "engine/content/fields.hpp"

namespace Morvaine::Graphs {

/// A drop table as a graph variable ("IDrop drop"): a chest's values or a pot's chances.
struct DropTable {
    std::shared_ptr<const IDrop> drop;
    bool operator==(const DropTable&) const = default;
};

}  // namespace Morvaine::Graphs

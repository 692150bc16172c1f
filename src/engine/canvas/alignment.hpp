#pragma once

#include "engine/base/math.hpp"

namespace Morvaine::inline Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left (x) and above (y).
constexpr Vector2 SpareShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

}  // namespace Morvaine::inline Engine

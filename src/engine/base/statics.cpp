/*
 * Keeps the functions that Reset calls in the order they were added, and calls again at every
 * later Reset.
 */
#include "engine/base/statics.hpp"

#include <vector>

namespace Morvaine::inline Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Local, so that it exists by the first call, even one made before main from another file.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool Statics::OnShutdown(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void Statics::Reset() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace Morvaine::inline Engine

#pragma once

#include <functional>

namespace Morvaine::inline Engine {

/// Tests and play scripts start the application many times in one process, so static state must be put back.
namespace Statics {

/// Runs `reset` at every shutdown, after the scenes have gone and before the assets do.
bool OnShutdown(std::function<void()> reset);
void Reset();

template <class... T>
bool Remember(T&... variables) {
    return OnShutdown([&variables..., ... initial = variables] { ((variables = initial), ...); });
}

}  // namespace Statics

}  // namespace Morvaine::inline Engine

#define MORVAINE_JOIN_EXPANDED(a, b) a##b
#define MORVAINE_JOIN(a, b) MORVAINE_JOIN_EXPANDED(a, b)
/// Evaluates an expression before main.
#define AT_STARTUP(...) \
    [[maybe_unused]] static const bool MORVAINE_JOIN(startup, __COUNTER__) = ((void)(__VA_ARGS__), true)

/// In a .cpp, below the variables: gives them their first values again at every shutdown.
#define RESET_ON_SHUTDOWN(...) AT_STARTUP(::Morvaine::Statics::Remember(__VA_ARGS__))

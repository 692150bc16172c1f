#pragma once

#include <span>
#include <string_view>

namespace Morvaine::inline Engine {

/// A control's name with the system's number for it.
struct SystemControl {
    std::string_view name;
    int code;
};

/// Keys go by their place on the keyboard, whatever its layout.
std::span<const SystemControl> SystemKeys();
std::span<const SystemControl> SystemMouseButtons();
std::span<const SystemControl> SystemPadButtons();
std::span<const SystemControl> SystemPadTriggers();
/// The code is the stick's x axis, and its y axis the next.
std::span<const SystemControl> SystemPadSticks();

/// Null when absent.
const SystemControl* FindSystemControl(std::span<const SystemControl> list, int code);
const SystemControl* FindSystemControl(std::span<const SystemControl> list, std::string_view name);

}  // namespace Morvaine::inline Engine

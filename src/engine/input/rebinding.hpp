#pragma once

#include "engine/input/actions.hpp"

namespace Morvaine::inline Engine {

/// Waits for the player to press a control and makes it the override of one binding. The press that ends it reaches
/// no action. One runs at a time; destroying it ends it without a word.
class Rebinding {
public:
    struct Options {
        /// Paths of controls that may not be chosen.
        std::vector<std::string> excluded;
        std::string cancelPath;
        /// Real seconds.
        float timeOut = 10;
        /// Told whether a control was chosen. It may destroy the Rebinding.
        std::function<void(bool completed)> onEnd;
    };

    /// Throws InvalidOperationError while another runs.
    Rebinding(InputAction& action, int binding, Options options);
    Rebinding(const Rebinding&) = delete;
    ~Rebinding();

    // The devices' calls.
    /// Hears a button that has just been pressed; true when it takes the press for itself.
    static bool Capture(const InputControl& control);
    static void CheckTimeOut();

private:
    void End(bool completed);

    Ref<InputAction> action;
    int binding;
    Options options;
    double deadline;
};

}  // namespace Morvaine::inline Engine

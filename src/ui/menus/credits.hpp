#pragma once

#include <memory>

#include "engine/content/wired_event.hpp"
#include "engine/scene/component.hpp"
#include "input/input_handlers.hpp"

namespace Morvaine::inline Engine {
class Director;
}

namespace Morvaine::UI {

class UISounds;

/// The credits, played over and over until submit or cancel. At a journey's end they roll once and close by themselves.
class Credits : public Component {
public:
    Ref<Director> director;
    Ref<UISounds> uiSounds;
    /// Raised a moment after the player leaves, or after the last name when they do not loop.
    WiredEvent<> onClose;
    bool loop = true;

    void OpenCredits();
    void Repeat(Director& played);
    void OnSubmit();
    void OnCancel();
    void CloseCredits();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { uiInputs->Dispose(); }

    FIELDS(Credits, Component, director, uiSounds, onClose, loop)

private:
    Routine CloseInSeconds();

    std::unique_ptr<UIInputs> uiInputs;
    bool closing = false;
};

}  // namespace Morvaine::UI

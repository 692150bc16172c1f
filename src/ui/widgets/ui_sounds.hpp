#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::UI {

/// The sounds of a menu. The first selection after it opens is silent, as is the one that follows a submit or cancel.
class UISounds : public Component, public ISelectionHandler {
public:
    bool ignoreSubmit = false, ignoreCancel = false, ignoreSelect = false;
    /// Silences the next select sound.
    bool SkipSelect = true;

    void OnEnabled() override { SkipSelect = true; }
    void OnSelect() override;
    void OnSubmit() override;
    void OnCancel() override;

    // These play whatever the flags say.
    void OnPlaySelect();
    void OnPlaySubmit();
    void OnPlayCancel();

    FIELDS(UISounds, Component, ignoreSubmit, ignoreCancel, ignoreSelect)
};

}  // namespace Morvaine::UI

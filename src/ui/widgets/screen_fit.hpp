#pragma once

#include "engine/canvas/rect_transform.hpp"

namespace Morvaine::UI {

/// Sizes a screen's frame to the room its canvas has, up to the size it was drawn for: on a screen narrower than
/// 16:9, whose canvas keeps the height, the frame takes the width there is and its rows and columns follow it.
class ScreenFit : public Component {
public:
    Vector2 maxSize{1200, 664};
    /// Kept free on each side.
    Vector2 margin{16, 16};

    FIELDS(ScreenFit, Component, maxSize, margin)

    void OnEnabled() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace Morvaine::UI

#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
struct InputControl;
}
#include "engine/text/font.hpp"

/// Writes a picture of the screen to "Screenshoots", beside the data folder, when the keyboard's F1 goes down. It reads
/// the keyboard itself, so it works in any scene and with any bindings.
class ScreenshootTaker : public Morvaine::Component {
public:
    /// Authored with the scene. The pictures are numbered by what is already in their folder, so none is replaced.
    Morvaine::Ref<Morvaine::Font> font;

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    /// Captures the screen now, and returns where the picture went (empty when nothing could be drawn).
    std::string Capture();

    FIELDS(ScreenshootTaker, Morvaine::Component, font)

private:
    void OnControlChanged(const Morvaine::InputControl& control);

    bool pressed = false;
    bool wasDown = false;
};

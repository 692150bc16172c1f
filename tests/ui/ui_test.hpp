#pragma once

#include "engine/animation/animator.hpp"
#include "engine/canvas/canvas_test.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine::UI {

/// The whole game from its first scene, with a player's hands.
class UITest : public CanvasTest {
protected:
    UITest() {
        options.firstScene.reset();
        Restart();
        Frames(3);
        HoldTheIntro();
    }

    /// The title would leave for the main menu after a few seconds, and its screens would hear the test's presses.
    static void HoldTheIntro() {
        if (const Ref<SceneObject> intro = Scenes::FindObject("Intro"))
            if (const Ref<Animator> animator = intro->GetComponent<Animator>()) animator->SetEnabled(false);
    }

    /// Presses and lets go of a key or a pad's button ("enter", "pad/buttonSouth"), then lets the frames run.
    void Press(std::string_view control, double seconds = 0.3) {
        SimulatedInput::Hold(control);
        Frames(2);
        SimulatedInput::Release(control);
        RunFor(seconds);
    }
    /// Taps the middle of the frontmost object of this name with a finger.
    void Tap(std::string_view name, double seconds = 0.3) {
        const auto shown = Canvases::FindVisible(name);
        ASSERT_TRUE(shown) << name << " does not show";
        const Vector2 point = Canvases::VisibleRect(*shown)->Center();
        SimulatedInput::FingerDown(0, point);
        Frames(2);
        SimulatedInput::FingerUp(0);
        RunFor(seconds);
    }
    static std::string SelectedName() {
        const auto selected = EventSystem::Selected();
        return selected ? selected->name : "nothing";
    }
};

}  // namespace Morvaine::UI

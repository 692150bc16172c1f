#pragma once

#include "data/data_test.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine::UI::Gameplay {

/// A 1280 by 720 screen, the game's settings and a new player's model, and a way to show an interface template.
class GameplayUITest : public DataTest {
protected:
    GameplayUITest() {
        options.screenSize = {1280, 720};
        Restart();
        Begin();
    }

    /// Presses and lets go of a key or a pad's control, and lets the screens hear it.
    void Press(const std::string& key) {
        SimulatedInput::Hold(key);
        Frames();
        SimulatedInput::Release(key);
        Frames(2);
    }

    /// Instantiates a template, such as "ui/hud", and lets it lay itself out.
    Ref<SceneObject> Show(const std::string& address) {
        const auto shown = Instantiate(Catalogue::Load<Template>(address));
        Frames(2);
        return shown;
    }

    template <class T = SceneObject>
    static Ref<T> Get(std::string_view path) {
        const Ref<SceneObject> found = Scenes::FindObject(path, Inactive::Include);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return found;
        } else {
            return found ? found->GetComponent<T>() : Ref<T>();
        }
    }
    static bool Active(std::string_view path) { return Get(path)->IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Get<Text>(path)->GetText(); }
};

}  // namespace Morvaine::UI::Gameplay

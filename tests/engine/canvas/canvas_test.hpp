#pragma once

#include "engine/canvas/canvas.hpp"
#include "support/game_test.hpp"

namespace Morvaine {

/// A screen of the canvas's reference size, on which one unit is one pixel.
class CanvasTest : public GameTest {
protected:
    CanvasTest() { UseScreen({1280, 720}); }

    void UseScreen(Vector2Int size) {
        options.screenSize = size;
        Restart();
    }

    /// Shows a canvas with these children, and lays it out.
    Ref<SceneObject> Show(const std::string& children, const std::string& canvas = "{}") {
        const auto root = Spawn(R"({"Canvas": )" + canvas + R"(, "children": {)" + children + "}}");
        Frames();
        return root;
    }

    template <class T>
    static Ref<T> Get(std::string_view name) {
        return Scenes::FindObject(name, Inactive::Include)->GetComponent<T>();
    }
    static Rect RectOf(std::string_view name) { return Get<RectTransform>(name)->WorldRect(); }

    static void ExpectRect(std::string_view name, Rect expected) {
        const Rect found = RectOf(name);
        EXPECT_LT(Distance(found.Min(), expected.Min()) + Distance(found.Size(), expected.Size()), 0.05f)
            << name << " is at " << found.x << ", " << found.y << " and " << found.width << " by " << found.height;
    }
};

}  // namespace Morvaine

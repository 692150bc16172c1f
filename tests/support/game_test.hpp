#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/host/application.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine {

/// A running application with the game's content, an empty scene, a data folder of its own and a virtual clock.
/// An uncaught error fails the test, unless TakeUncaught has claimed it.
class GameTest : public testing::Test, public Object {
protected:
    GameTest();
    ~GameTest() override;

    /// Ends the application and starts it again on the same data folder, with `options` as they now stand.
    void Restart();
    /// Adds a file, such as "props/lantern.json", to the content, and restarts.
    void AddContent(const std::string& file, const std::string& text);
    /// A new game begins in the developers' hall instead of the Cave, for tests laid out in those rooms. Restarts.
    void StartInTheDevelopersHall();

    /// Frames of `frameSeconds`: by default, one fixed step each.
    void Frames(int count = 1);
    void RunFor(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    /// Builds an asset from JSON, to last until the next restart.
    Asset& BuildAsset(const std::string& json);
    /// Instantiates a template written in JSON, under its plain name.
    Ref<SceneObject> Spawn(const std::string& json, const Placement& placement = {});

    /// How many log lines contain the text.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeUncaught() { return std::exchange(uncaught, {}); }

    HostOptions options;
    double frameSeconds = 0.02;

private:
    std::string folder;
    EventBase::Token listening = 0;
    std::vector<std::string> lines, uncaught;
    std::vector<AssetHandle> built;
    std::unique_ptr<Application> application;
};

}  // namespace Morvaine

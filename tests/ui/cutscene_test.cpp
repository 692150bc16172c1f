/*
 * Plays cutscenes made of empty sequences of known length and checks the order of their events,
 * the hold on the player's input and what is hidden meanwhile. The fixture notes the started,
 * skipped and ended events by name as they arrive, and the tests compare that record with the time
 * run so far. The last test goes through the real main menu to the credits and lets them pass
 * their end.
 */
#include "core/shared/game_event.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "support/pictures.hpp"
#include "ui/cutscene/cutscene_manager.hpp"
#include "ui/menus/credits.hpp"
#include "ui/ui_manager.hpp"
#include "ui_test.hpp"

namespace Morvaine::UI {
namespace {

class CutscenePlayer : public UITest {
protected:
    CutscenePlayer() {
        for (const char* name : {"started", "skipped", "ended"}) {
            // The name is captured by value, since the loop variable changes; it points to a
            // literal, which outlives the subscription.
            Catalogue::Load<GameEvent>(std::string("events/cutscenes/") + name)->Subscribe(this, [this, name] {
                heard.push_back(name);
            });
        }
    }
    /// A director of a sequence of `seconds`, on its own.
    Ref<Director> MakeDirector(double seconds) {
        // Doubled braces come out of the format as single ones, so the duration is the one value
        // filled in.
        return Spawn(fmt::format(R"({{"Director": {{"sequence": {{"type": "Sequence", "duration": {}}}}}}})", seconds))
            ->GetComponent<Director>();
    }

    std::vector<std::string> heard;
};

// The sequence lasts 3 s. With no skip it is over by 3.2 s. Held from 0.2 to 0.7 s, the key does
// nothing and the scene still plays at 1.5 s. Held from 0.2 to 2.5 s, it ends the scene by 2.6 s,
// before its own end.
TEST_F(CutscenePlayer, APlayHoldsThePlayerUntilItsEndAndAHeldSkipEndsItEarly) {
    const struct {
        double holdSkip;  // seconds; 0 for none
        double endsBy;
        std::vector<std::string> heard;
    } cases[] = {
        {0, 3.2, {"started", "ended"}},
        {0.5, 1.5, {"started"}},  // released too soon: nothing skipped
        {2.3, 2.6, {"started", "skipped", "ended"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        const auto director = MakeDirector(3);
        bool stoppedFirst = false;
        // True when the director stops before the ended event is heard, whether one or two events
        // came earlier.
        director->stopped.Subscribe(this, [&] { stoppedFirst = heard.size() < 2 || heard.back() != "ended"; });
        CutsceneManager& player = UIManager::CutsceneManager();
        player.PlayCutscene({director, FadeType::Soft, FadeType::Soft});
        EXPECT_FALSE(PlayerReference::InputActive());
        RunFor(0.2);
        if (c.holdSkip > 0) {
            SimulatedInput::Hold("escape");
            RunFor(c.holdSkip);
            SimulatedInput::Release("escape");
        }
        // The rest of the time up to endsBy: in the last case 2.6 - 0.2 - 2.3 leaves 0.1 s.
        RunFor(c.endsBy - 0.2 - c.holdSkip);
        if (c.heard.back() == "ended") {
            EXPECT_FALSE(player.IsPlaying()) << c.holdSkip;
            EXPECT_TRUE(PlayerReference::InputActive()) << c.holdSkip;
            EXPECT_TRUE(stoppedFirst);
        } else {
            EXPECT_TRUE(player.IsPlaying()) << c.holdSkip;
            EXPECT_EQ(player.PressedTime(), 0) << c.holdSkip;
            RunFor(2);
            EXPECT_FALSE(player.IsPlaying());
        }
        // Compares the first events alone, because in the case of the short hold the scene has
        // since run out and added its own ended.
        EXPECT_EQ(std::vector(heard.begin(), heard.begin() + static_cast<long>(c.heard.size())), c.heard) << c.holdSkip;
    }
}

TEST_F(CutscenePlayer, TheHudAndASignHideWhileItPlaysAndWhatWasHiddenBeforeStaysSo) {
    const auto sign = Spawn(R"({"HiddenInCutscene": {"onCutsceneStart": "events/cutscenes/started",
        "onCutsceneEnd": "events/cutscenes/ended"}, "children": {"Words": {}, "Glow": {}, "Boss bar": {"active": false}}})");
    // One digit for each child in order, Words, Glow and Boss bar, with 1 for active.
    const auto active = [&] {
        std::string shown;
        for (const Transform* child : sign->transform->Children())
            shown += child->sceneObject->IsActiveSelf() ? "1" : "0";
        return shown;
    };
    UIManager::CutsceneManager().PlayCutscene({MakeDirector(1), FadeType::Soft, FadeType::Soft});
    RunFor(0.2);
    EXPECT_EQ(active(), "000");
    const auto late = Spawn(R"({"HiddenInCutscene": {}, "children": {"Words": {}}})");
    EXPECT_FALSE(late->transform->GetChild(0)->sceneObject->IsActiveSelf()) << "made while the scene plays";
    RunFor(1.2);
    // The 1.4 s run so far outlast the 1 s scene. The first two children are back, and the bar,
    // inactive from the start, is not switched on.
    EXPECT_EQ(active(), "110");
}

TEST_F(CutscenePlayer, TheCreditsComeRoundAgainUntilCancelled) {
    GameManager::RequestLoadScene(GameScene::MainMenu);
    ASSERT_TRUE(RunUntil([] { return Canvases::FindVisible("Play") != nullptr; }));
    RunFor(2.5);
    Tap("Title/Buttons/Credits");
    const auto credits = Scenes::FindComponent<Credits>();
    ASSERT_TRUE(credits && credits->sceneObject->IsActiveInHierarchy());
    RunFor(5);
    SavePicture("credits");
    EXPECT_TRUE(Canvases::FindVisible("Names"));
    // A second past the end, it has come round to its start.
    RunFor(credits->director->Duration() - 4);
    // 5 s and then the duration less 4 make the duration plus 1, so the time reads about 1 after
    // the turn; the limit of 3 leaves some slack.
    EXPECT_LT(credits->director->Time(), 3);
    EXPECT_EQ(credits->director->GetState(), Director::State::Playing);
    Press("escape");
    EXPECT_FALSE(credits->sceneObject->IsActiveInHierarchy());
    EXPECT_TRUE(Canvases::FindVisible("Play"));
}

}  // namespace
}  // namespace Morvaine::UI

/*
 * Plays timeline tracks written as JSON on a director and checks what they do to the hero's alpha
 * and position and to a puppet's animator. The fixture spawns the floor and the hero first, then
 * Direct spawns a stage that carries the director. The alpha and walk tests jump the director's
 * clock with SetTime, so their results depend on the times asked for; the puppet test lets real
 * frames pass, because it is about what happens once as a clip begins.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "player/player_puppet.hpp"
#include "player/player_test.hpp"

namespace Morvaine {
namespace {

/// The real hero, and a director of one track of the player's that a test writes.
class PlayerTracks : public PlayerTest {
protected:
    PlayerTracks() {
        AddFloor();
        SpawnHero();
        Frames(3);
    }
    /// `rest` goes on inside the director: its bindings and references, then the stage's children.
    Ref<Director> Direct(const std::string& track, const std::string& rest = R"(}, "children": {})") {
        // `rest` must itself close the Director's brace, as its default does, and leave the
        // stage's own brace open, which is closed here.
        const auto stage = Spawn(R"({"name": "Stage", "Director": {"sequence": {"type": "Sequence", "tracks": [)" +
                                 track + "]}" + rest + "}");
        return stage->GetComponent<Director>();
    }
    // The first sprite stands for the whole hero; the list must not be empty.
    float HeroAlpha() const { return hero->VFX().spritesToApplyEffect.front()->color.a; }
};

// The first two clips overlap from 1 to 2, one easing out while the other eases in; from 3 to 4
// there is no clip.
constexpr const char* fade = R"({"type": "Morvaine.Timeline.Player.PlayerControlTrack", "name": "Hero", "clips": [
    {"start": 0, "duration": 2, "easeOut": 1, "asset": {"type": "Morvaine.Timeline.Player.PlayerAlphaClip", "data": {"alpha": 0}}},
    {"start": 1, "duration": 2, "easeIn": 1, "asset": {"type": "Morvaine.Timeline.Player.PlayerAlphaClip", "data": {"alpha": 1}}},
    {"start": 4, "duration": 1, "asset": {"type": "Morvaine.Timeline.Player.PlayerAlphaClip", "data": {"alpha": 0.2}}}]})";

TEST_F(PlayerTracks, AlphaClipsFadeTheHeroByTheirWeightsAndTheEndShowsItWhole) {
    const auto director = Direct(fade);
    director->Play();
    // At 1.5 both clips weigh one half: 0.5 * 0 + 0.5 * 1 = 0.5. At 3.5 the time falls in the gap,
    // and at 4.5 the third clip stands alone with its full weight.
    const struct {
        double time;
        float alpha;
    } cases[] = {{0.5, 0}, {1.5, 0.5f}, {3.5, 1}, {4.5, 0.2f}};
    for (const auto& c : cases) {
        director->SetTime(c.time);
        EXPECT_NEAR(HeroAlpha(), c.alpha, 1e-3f) << c.time;
    }
    // The clock still stands inside the 0.2 clip, so the full alpha comes from stopping and not
    // from a clip.
    director->Stop();
    EXPECT_EQ(HeroAlpha(), 1);
}

constexpr const char* walk = R"({"type": "Morvaine.Timeline.Player.PlayerControlTrack", "name": "Hero", "clips": [
    {"start": 0, "duration": 2, "asset": {"type": "Morvaine.Timeline.Player.PlayerMovementClip", "data": {"position": "East"}}},
    {"start": 3, "duration": 2, "asset": {"type": "Morvaine.Timeline.Player.PlayerMovementClip", "data": {"position": "North east"}}},
    {"start": 5.5, "duration": 1, "asset": {"type": "Morvaine.Timeline.Player.PlayerMovementClip", "data": {"position": "East"}}},
    {"start": 5.8, "duration": 0.4, "asset": {"type": "Morvaine.Timeline.Player.PlayerAlphaClip", "data": {"alpha": 0.5}}}]})";

TEST_F(PlayerTracks, EachWalkGoesFromThePreviousPointWhereverTheHeroWasMovedMeanwhile) {
    // The clips name their targets, and `references` ties those names to the stage's children, so
    // East is (10, 0) and North east is (10, 10).
    const auto director = Direct(walk, R"(, "references": {"East": "#East", "North east": "#North east"}},
        "children": {"East": {"position": [10, 0]}, "North east": {"position": [10, 10]}})");
    director->Play();
    Transform& root = *hero->parentTransform;
    const auto at = [&](double time) {
        director->SetTime(time);
        return root.Position();
    };
    EXPECT_NEAR(at(1).x, 5, 1e-3f);
    EXPECT_NEAR(at(2.5).x, 10, 1e-3f);  // a gap leaves it where the walk ended
    // Moved during the gap, the hero is still put on the line from East to North east at 4:
    // halfway is (10, 5), reckoned from the previous clip's target and not from (-3, 4).
    root.SetPosition({-3, 4, 0});
    const Vector3 halfWay = at(4);
    EXPECT_NEAR(halfWay.x, 10, 1e-3f);
    EXPECT_NEAR(halfWay.y, 5, 1e-3f);
    // An alpha clip later on the track holds the walk still while it lasts.
    EXPECT_NEAR(at(5.7).y, 8, 1e-3f);
    EXPECT_NEAR(at(6).y, 8, 1e-3f);
    // The walk's progress was not paused by the alpha clip: at 6.3 it is 0.8 done, so the hero
    // jumps ahead to y = 2.
    EXPECT_NEAR(at(6.3).y, 10 - 10 * 0.8f, 1e-3f);
}

TEST_F(PlayerTracks, ThePuppetPlaysEachStateOnceOnItsAnimatorsWhileTheHeroIsHidden) {
    const auto director = Direct(
        R"({"type": "Morvaine.Timeline.PlayerPuppet.PlayerPuppetControlTrack", "name": "Puppet", "clips": [
        {"start": 0.5, "duration": 1, "asset": {"type": "Morvaine.Timeline.PlayerPuppet.PlayerPuppetPlayAnimationClip", "animationName": "Crouch"}},
        {"start": 1.5, "duration": 1, "asset": {"type": "Morvaine.Timeline.PlayerPuppet.PlayerPuppetPlayAnimationClip", "animationName": "Run"}}]})",
        R"(, "bindings": {"Puppet": "#Puppet:PlayerPuppet"}}, "children": {"Puppet": {"extends": "player/puppet"}})");
    Frames();
    const auto puppet = director->sceneObject->GetComponentInChildren<PlayerPuppet>();
    Animator& body = *puppet->PuppetPlayerAnimator();
    // Read before Play, so that the test has a state to put back which neither clip asks for.
    const std::string resting(body.CurrentState().name);
    director->Play();
    EXPECT_EQ(HeroAlpha(), 0);  // from the start, before any clip
    RunFor(0.7);
    EXPECT_EQ(body.CurrentState().name, "Crouch");
    // Putting the resting state back in the middle of the Crouch clip shows whether the track
    // plays the state again on later frames.
    body.Play(resting);
    RunFor(0.3);
    EXPECT_EQ(body.CurrentState().name, resting);  // played once, not held
    RunFor(0.6);
    EXPECT_EQ(body.CurrentState().name, "Run");
    EXPECT_EQ(HeroAlpha(), 0);
    // The total is now 2.6 s, past the last clip's end at 2.5, so the director has stopped by
    // itself and the hero is shown again.
    RunFor(1);
    EXPECT_EQ(director->GetState(), Director::State::Stopped);
    EXPECT_EQ(HeroAlpha(), 1);
}

}  // namespace
}  // namespace Morvaine

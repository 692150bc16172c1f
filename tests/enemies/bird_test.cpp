/*
 * Takes the bird enemy through its cycle of cooldown, scream, dive and fall, with a dummy hero
 * placed where the bird can reach it. Both tests build their scene with AddBird, wait under a time
 * limit on the graph's flags or the animator's state, and kill the bird at a chosen moment. The
 * second test runs three cases in one scene, so the first two destroy their bird and hero before
 * the next begins.
 */
#include "enemies/float/bird.hpp"

#include "data/effects/pooled_effects.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {
namespace {

class Birds : public AreaEnemies {
protected:
    /// A bird in the air with the hero a little below it and to the right, where it will scream and dive.
    Ref<BirdEnemyGraph> AddBird() {
        hero = AddHero({2, 0});
        // Set before the bird is instantiated, so there is a hero to refer to from its first
        // frame.
        PlayerReference::PlayerCenter = hero->transform;
        placed = Instantiate(Catalogue::Load<Template>("enemies/float/bird").Get(), {.position = Vector3(0, 2.5f, 0)});
        return placed->GetComponentInChildren<BirdEnemyGraph>();
    }
    static void Kill(BirdEnemyGraph& bird) {
        Damage blow(nullptr, 100000);
        bird.me->TakeDamage(blow);
    }

    Ref<Dummy> hero;
    Ref<SceneObject> placed;
};

TEST_F(Birds, ScreamsThenDivesThroughTheHeroAndFallsWhenKilled) {
    const auto bird = AddBird();
    ASSERT_TRUE(RunUntil([&] { return bird->attacking; }, 20)) << "the cooldown ends and the hero is in its sights";
    EXPECT_TRUE(bird->animator->CurrentState().IsName("Scream"));
    ASSERT_TRUE(RunUntil([&] { return bird->animator->CurrentState().IsName("Attack"); }, 5));
    // The flag covers the scream as well as the dive: it is already set in the Scream state and
    // still has to drop after Attack begins, so this waits out the whole attack.
    ASSERT_TRUE(RunUntil([&] { return !bird->attacking; }, 5)) << "the dive ends";
    EXPECT_LT(hero->health, 1000) << "and it went through the hero";
    EXPECT_EQ(bird->rb->gravityScale, 0);

    Kill(*bird);
    Frames(2);
    EXPECT_TRUE(bird->death);
    EXPECT_GT(bird->rb->gravityScale, 0) << "it drops";
    EXPECT_TRUE(RunUntil([&] { return !bird->sceneObject->IsActiveSelf(); }, bird->DisappearTime + 2));
}

TEST_F(Birds, ADeathPutsAwayOnlyTheScreamThatIsStillItsOwn) {
    {
        SCOPED_TRACE("killed before it ever screamed");
        const auto bird = AddBird();
        Frames(3);
        Kill(*bird);
        EXPECT_TRUE(RunUntil([&] { return !bird->sceneObject->IsActiveSelf(); }, bird->DisappearTime + 2));
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
    {
        SCOPED_TRACE("killed mid-scream");
        const auto bird = AddBird();
        ASSERT_TRUE(RunUntil([&] { return bird->screamParticlesInstance.IsSet(); }, 20));
        // Held apart from the bird's own reference, which can be cleared while the effect itself
        // lives on, as the third case below shows.
        const Ref<ParticleVFX> scream = bird->screamParticlesInstance;
        Kill(*bird);
        Frames(2);
        EXPECT_FALSE(scream->sceneObject->IsActiveSelf()) << "its own scream stops with it";
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
    {
        SCOPED_TRACE("killed after its scream, which now serves another");
        const auto bird = AddBird();
        ASSERT_TRUE(RunUntil([&] { return bird->screamParticlesInstance.IsSet(); }, 20));
        const Ref<ParticleVFX> scream = bird->screamParticlesInstance;
        ASSERT_TRUE(RunUntil([&] { return !bird->attacking; }, 8));
        EXPECT_FALSE(bird->screamParticlesInstance.IsSet());
        ASSERT_TRUE(RunUntil([&] { return !scream->sceneObject->IsActiveSelf(); }, 5)) << "the effect plays out";
        // Spawned only after the effect has gone inactive, which leaves it free for reuse. Without
        // the identity check below, a fresh instance would stay active whatever the dying bird
        // did, and the last expectation would prove nothing.
        const auto other = ObjectPool::SpawnPooledObject(bird->screamParticles, Vector2{5, 5});
        ASSERT_EQ(other.Get(), scream.Get()) << "the pool hands the same effect to the next scream";
        Kill(*bird);
        Frames(2);
        EXPECT_TRUE(other->sceneObject->IsActiveSelf()) << "the other bird keeps its scream";
    }
}

}  // namespace
}  // namespace Morvaine

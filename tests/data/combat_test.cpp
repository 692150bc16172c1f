/*
 * Plays out fights in small scenes: fighters, shots and walls are spawned, frames are run, and
 * health, positions and pool counts show what happened. Equipment effects come from item content
 * or are built on the spot. They are given their targets, damage or callbacks by Prepare, begun by
 * Start, polled through Update, which returns true once the time is up, and undone by End.
 * EffectOf returns a reference into the loaded item, so settings a test writes there change that
 * item.
 */
#include "core/pool/object_pool.hpp"
#include "data/data_test.hpp"
#include "data/items/equipment.hpp"
#include "data/projectiles/arrow_projectile.hpp"
#include "data/projectiles/spell_projectile.hpp"
#include "data/skill_effects/blade_effects.hpp"
#include "data/skill_effects/chain_lighting.hpp"
#include "data/skill_effects/hit_effects.hpp"
#include "data/skill_effects/magic_trail.hpp"
#include "data/skill_effects/passive_effects.hpp"
#include "data/skill_effects/potion_effects.hpp"

namespace Morvaine {

namespace {

class Combat : public DataTest {
protected:
    /// A weightless trigger at the origin, with these components too.
    template <class T>
    Ref<T> AddShot(const std::string& components, const std::string& layer = "PlayerAttack") {
        const std::string body = R"("Rigidbody": {"gravityScale": 0}, "BoxCollider": {"size": 0.2, "isTrigger": true})";
        // The components text is pasted in after a comma, so it must hold at least one JSON member
        // without outer braces. The doubled braces are fmt's escape for single ones.
        return Spawn(fmt::format(R"({{"layer": "{}", {}, {}}})", layer, body, components))->GetComponent<T>();
    }
    void AddWall(float x) {
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [1, 20]}})", {.position = Vector2{x, 0}});
    }
    bool Ends(const Component* thing, double within = 5) {
        // Finished shots are switched off rather than destroyed, so the pointer can still be asked
        // afterwards.
        return RunUntil([thing] { return !thing->sceneObject->IsActiveSelf(); }, within);
    }
    template <class T>
    static T& EffectOf(const std::string& item) {
        // Throws if the item has no effect or its first one is of another type, so wrong content
        // fails the test at once.
        return dynamic_cast<T&>(*Item(item)->equipmentEffects.at(0));
    }
    static int Out(const Component* original) { return ObjectPool::CountInstances(*original).active; }

    // Ignores its argument and makes a new Damage of 3 for each call, so no two hits share one.
    const PlayerDamageGetter three = [](const PlayerDamageData&) { return Hit(3); };
};

TEST_F(Combat, ADamageRangeTheWrongWayRoundIsRefusedWhereItIsWritten) {
    for (const char* range : {"[6, 3]", "[0, -2147483648]"}) {
        AddContent("items/bad_arrows.json", fmt::format(R"({{"type": "ArrowItemData", "assets": {{
            "blunt": {{"damage": {{"Value": {}}}}}}}}})",
                                                        range));
        // Caught by hand because the message matters: it must lead the writer to the file, the
        // asset and the field.
        try {
            Catalogue::Load<ArrowItemData>("items/bad_arrows/blunt");
            ADD_FAILURE() << range << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find("items/bad_arrows.json: blunt: damage.Value: the damage ["),
                      std::string_view::npos)
                << error.what();
        }
    }
}

TEST_F(Combat, TwoFightersTradeBlowsAndEachIsCredited) {
    const auto hero = AddFighter({-0.55f, 0}, "PlayerHurt"), foe = AddFighter({0.55f, 0});
    DamageData claw = Exactly(7);
    claw.HitEffects = {std::make_shared<Steal>(), std::make_shared<TickDamage>()};
    AddShot<HitBox>(R"("HitBox": {})", "EnemyAttack")->SetDamage(claw);
    // The claw is already with the hit box when it learns its attacker, and the foe is still
    // credited below. The sword instead gets its attacker through the hit box.
    claw.Setup(foe->transform);
    const auto sword = AddShot<HitBox>(R"("HitBox": {})");
    sword->SetDamage(Hit(100));
    sword->SetAttacker(hero);
    Frames(5);

    EXPECT_EQ(hero->health, 93);
    ASSERT_EQ(hero->dealt.size(), 1u);
    ASSERT_EQ(foe->dealt.size(), 1u);
    EXPECT_TRUE(hero->dealt[0].IsDead);
    // The list of effects is split by who they serve: the theft goes with the sender, the lasting
    // damage with the receiver.
    EXPECT_EQ(foe->dealt[0].SenderEffects, HitEffectList{claw.HitEffects[0]});
    EXPECT_EQ(foe->dealt[0].ReceiverEffects, HitEffectList{claw.HitEffects[1]});
    // Gives the side the blow came from: the foe stands to the hero's right, so 1. Damage without
    // a source falls back to -1.
    EXPECT_EQ(foe->dealt[0].Damage.GetXDirection(hero->transform), 1);
    EXPECT_EQ(Damage(nullptr, 5).GetXDirection(hero->transform), -1);
}

TEST_F(Combat, AProjectileFliesThroughWhatItKillsAndStopsAtASurvivor) {
    const auto weak = AddFighter({2, 0}), strong = AddFighter({4, 0});
    // With 5 health the first fighter dies of the 10 damage and lets the shot pass; the second
    // keeps 90 and stops it.
    weak->health = 5;
    const auto shot = AddShot<Projectile>(R"("Projectile": {})");
    shot->Shoot(Hit(10), 8);
    EXPECT_TRUE(Ends(shot));
    EXPECT_TRUE(weak->IsDead());
    EXPECT_EQ(strong->health, 90);
}

TEST_F(Combat, AnArrowSticksInAWallForAWhile) {
    AddWall(3);
    const auto arrow = AddShot<ArrowProjectile>(R"("ArrowProjectile": {"boxCollider": "#"})");
    arrow->Init({}, 2, 0);
    arrow->PrepareToShoot();
    arrow->Shoot(Hit(1), Vector2{10, 0});
    // The wall's face is at 2.5, reached in 0.25 s at speed 10. Two seconds of sticking then end
    // near 2.25 s, after this wait and within the next.
    EXPECT_FALSE(Ends(arrow, 2));
    EXPECT_NEAR(arrow->transform->Position().x, 2.5f, 0.35f);
    EXPECT_TRUE(Ends(arrow, 0.5));
}

TEST_F(Combat, BurstsAndPatchesAreLeftWhereTheyShouldBe) {
    AddWall(-3);
    AddFighter({3, 0});
    const auto patch = Catalogue::Load<HitBox>("effects/skills/wind_blade");
    const struct {
        std::string kind;
        float speed;
        int left;
    } cases[] = {{"SSerthrisProjectile", 8, 0}, {"SSerthrisProjectile", -8, 1}, {"ImpactProjectile", 8, 1}};
    for (const auto& c : cases) {
        const auto shot = AddShot<Projectile>('"' + c.kind + R"(": {"hitBox": "effects/skills/wind_blade"})");
        shot->Shoot(Hit(1), c.speed);
        EXPECT_TRUE(Ends(shot));
        EXPECT_EQ(Out(patch), c.left) << c.kind << c.speed;
        // Clears the patch left behind, so that the next case counts from zero.
        ObjectPool::ReturnAllToPool();
    }
}

TEST_F(Combat, ALifetimeEndsAProjectile) {
    const auto shot = AddShot<LifetimeProjectile>(R"("LifetimeProjectile": {})");
    shot->SetupLifetimeProjectile(1);
    EXPECT_FALSE(Ends(shot, 0.9));
    EXPECT_TRUE(Ends(shot, 0.2));
    // The limit is lifted again on return, so a later use does not inherit it.
    EXPECT_EQ(shot->lifetime, Infinity);
}

TEST_F(Combat, ASpellFliesOnUntilItHasDissipated) {
    const auto spell = AddShot<SpellProjectile>(R"("SpellProjectile": {"spellAnimator": "#"}, "Animator": {"controller":
        {"states": {"Fly": {"loop": 1}, "Dissipate": {"0.5": {"call": "OnDissapateEnd"}}}}})");
    spell->SetupLifetimeProjectile(1);
    spell->Shoot(Hit(1), 2);
    EXPECT_TRUE(Ends(spell));
    // One second of flight at speed 2 covers 2 units, and the half second until the animation's
    // event covers one more: the spell keeps moving while it fades.
    EXPECT_NEAR(spell->transform->Position().x, 3, 0.15f);
}

TEST_F(Combat, ADirectedProjectileAimsOnlyWithinItsArc) {
    const auto target = SceneObject::Create("Target");
    const struct {
        // The arc is 30 degrees. From 170 to -170 is only 20 across the half turn, so the shot
        // turns; 80 or 180 degrees off is too far, and it keeps its heading.
        float start, target, aim;
    } cases[] = {{170, -170, -170}, {170, 90, 170}, {-170, 170, 170}, {-90, -70, -70}, {-90, 90, -90}};
    for (const auto& c : cases) {
        const auto shot = AddShot<DirectedProjectile>(R"("DirectedProjectile": {})");
        shot->transform->SetEulerAngles({0, 0, c.start});
        target->transform->SetPosition(Rotated({5, 0}, c.target));
        shot->Setup(target->transform, {}, 30, true);
        Frames(2);
        EXPECT_NEAR(SignedAngle({1, 0}, shot->transform->Right()), c.aim, 0.1f);
    }
}

TEST_F(Combat, HomingProjectilesReachTheirTarget) {
    const auto foe = AddFighter({3, 4});
    const auto straight = AddShot<FollowingProjectile>(R"("FollowingProjectile": {"rigidbody2d": "#"})");
    straight->SetupFollowTarget(foe->transform, Exactly(1), 6, 0.1f);
    const auto looping = AddShot<FollowWithRotationProjectile>(R"("FollowWithRotationProjectile": {})");
    looping->Init(foe->transform, 6, 300, Exactly(10), true, false, true);
    EXPECT_TRUE(Ends(straight) && Ends(looping));
    // The straight shot takes 1 and the looping one 10, so 89 proves that both hit, once each.
    EXPECT_EQ(foe->health, 89);
}

TEST_F(Combat, LightningHopsBetweenFoesAndSparesThePlayer) {
    const auto hero = AddFighter({-2, 0}, "PlayerHurt");
    PlayerReference::IDamageableTransform = hero->transform;
    for (int i = 0; i < 6; ++i) AddWall(-4);
    const auto first = AddFighter({0, 0}), second = AddFighter({3, 0});
    auto& chain = EffectOf<ChainLighting>("weapons/storm_sabre");
    chain.hopCount = 3;
    chain.Prepare(DamageInfo({}, first), three);
    chain.Start();
    // A second Start during the chain must not add another: two chains would deal 18 instead of 9.
    chain.Start();
    EXPECT_TRUE(RunUntil([&] { return chain.CanSpawn(); }));
    // Three hops of 3 strike second, first and second again. The hero stands nearer to the first
    // foe than the second does, yet is passed over.
    EXPECT_EQ((std::array{hero->health, first->health, second->health}), (std::array{100, 97, 94}));
}

TEST_F(Combat, ASawCutsAgainUntilItsTimeIsUpAndIsReusable) {
    const auto foe = AddFighter({0, 0});
    auto& saw = EffectOf<MagicSaw>("accessories/ash_ring");
    saw.collisionDuration = 1.3f;
    saw.Prepare(foe->transform, three);
    // Each use cuts three times for 3, so health goes 100, 91, 82; the equal second drop shows
    // that the timers start afresh.
    for (int health : {91, 82}) {
        saw.Start();
        RunFor(3);
        EXPECT_EQ(foe->health, health);
        EXPECT_EQ(Out(saw.magicSawPrefab), 0);
    }
}

TEST_F(Combat, ATrailLeavesEvenlySpacedOrbsThatBurst) {
    const auto foe = AddFighter({3.4f, 0});
    auto& trail = EffectOf<MagicTrail>("accessories/firefly_locket");
    const auto shot = SceneObject::Create("Shot");
    trail.Setup(shot->transform, Hit(4));
    // One leap of 5 units: the foe at 3.4 is hurt although the shot was never there, so orbs are
    // laid along the distance covered and not one per frame.
    shot->transform->SetPosition({5, 0});
    Frames(4);
    EXPECT_EQ(foe->health, 96);
    EXPECT_EQ(Out(trail.orbGenerator), 1);
    RunFor(trail.orbDuration);
    EXPECT_EQ(Out(trail.orbGenerator), 0);
    const auto burst = trail.orbGenerator->impactFX->transform;
    // When the orbs' time is up each burst is a pooled object of its own, which goes back within a
    // second.
    EXPECT_EQ(Out(burst), 1);
    RunFor(1);
    EXPECT_EQ(Out(burst), 0);
    shot->SetActive(false);
    EXPECT_FALSE(shot->GetComponent<ExplosiveOrbGenerator>());
}

TEST_F(Combat, SpikesAndBladesHurtOnlyWhileTheyRun) {
    const auto foe = AddFighter({0, 0});
    auto& body = EffectOf<BodySpike>("armors/briar_mail");
    auto& shield = EffectOf<ImpactSpikes>("shields/thorn_wall");
    auto& blade = EffectOf<SkyCutter>("weapons/gale_bow");
    // Starts switched off. The first two effects share this hit box, so each must switch it off
    // again at its end or the next would begin with it running.
    const auto spikes = AddShot<HitBox>(R"("active": false, "HitBox": {})");
    body.Prepare(spikes, three);
    shield.Prepare([&](bool on) { spikes->sceneObject->SetActive(on); }, spikes, three);
    blade.Prepare(SceneObject::Create("Pivot")->transform, three);
    for (SkillEffect* effect : std::initializer_list<SkillEffect*>{&body, &shield, &blade}) {
        // Restored for each effect, so that 97 means exactly one hit of 3 from that effect alone.
        foe->health = 100;
        effect->Start();
        Frames(3);
        EXPECT_FALSE(effect->Update());
        effect->End();
        EXPECT_EQ(foe->health, 97);
        EXPECT_FALSE(spikes->sceneObject->IsActiveSelf());
        EXPECT_EQ(Out(blade.skyCutterPrefab), 0);
    }
}

TEST_F(Combat, WornEffectsAreUndoneWhenTheyEnd) {
    bool invincible = false;
    // Only this effect works through callbacks. They are set on the loaded item, which the loop
    // below fetches again by name.
    EffectOf<Invincibility>("accessories/mist_ring").Prepare([&] { invincible = true; }, [&] { invincible = false; });
    const auto state = [&] {
        // Rounded to whole percent, so that a tiny float error left by undoing the multiplier does
        // not count as a change.
        return std::tuple(invincible, attributes->MaxHP(), RoundToInt(attributes->ItemChanceMultiplier * 100),
                          attributes->GoldChanceMultiplier, attributes->BonusMPRegen, inventory->BonusKnifes(),
                          PlayerReference::ShowEnemyLife(), PlayerReference::CanSeeCorruption());
    };
    const auto bare = state();
    for (const std::string name : {"titan_ring", "magpie_ring", "miser_ring", "spring_ring", "juggler_ring",
                                   "hunter_eye", "veil_pendant", "mist_ring"}) {
        auto& effect = EffectOf<SkillEffect>("accessories/" + name);
        effect.Start();
        // Requires a visible change first; otherwise an effect that did nothing would pass the
        // check after End.
        EXPECT_NE(state(), bare) << name;
        effect.End();
        EXPECT_EQ(state(), bare) << name;
    }
}

TEST_F(Combat, PoisonTicksAndStolenHealthFliesHome) {
    const auto hero = AddFighter({-3, 0}, "PlayerHurt"), foe = AddFighter({0, 0});
    // A record of a hit for 25 that is never dealt, so the 10 health the foe loses is all poison.
    const DamageInfo hit(*Hit(25), foe);
    TickDamage poison;
    poison.Prepare([&](Damage& tick, bool, bool) { foe->TakeDamage(tick); }, hit);
    poison.Start();
    Steal steal;
    steal.prefab = Catalogue::Load<StealOrb>("effects/skills/steal_orb");
    steal.type = AttributePoints::ManaPoints;
    // Starts as the other meter, so the check below shows that the callback was given the stolen
    // kind. Health merely serves as a counter for the amount.
    AttributePoints filled = AttributePoints::HeathPoints;
    steal.Prepare(hit, hero->transform, [&](AttributePoints meter, int amount) {
        filled = meter;
        hero->health += amount;
    });
    steal.Start();
    EXPECT_TRUE(RunUntil([&] { return poison.Update(); }));
    EXPECT_NEAR(Time::Now(), 5, 0.1);
    EXPECT_EQ(foe->health, 90);
    EXPECT_EQ(hero->health, 103);
    EXPECT_EQ(filled, AttributePoints::ManaPoints);
    EXPECT_EQ(std::dynamic_pointer_cast<Steal>(steal.Clone())->type, AttributePoints::ManaPoints);

    // The ring's content gives the immunity's own "type".
    const auto ring = Item("accessories/adder_ring");
    ASSERT_EQ(ring->equipmentEffects.size(), 1u);
    EXPECT_EQ(dynamic_cast<Immunity&>(*ring->equipmentEffects[0]).type, DamageType::Poison);
}

TEST_F(Combat, PotionsRestoreInRoundedTicksAndBoostOnce) {
    const auto body = SceneObject::Create("Body");
    int restored = 0;
    RestorePoints tonic;
    tonic.restoration = 50;
    tonic.Prepare([&](AttributePoints, int amount) { restored += amount; }, body->transform);
    tonic.Start();
    EXPECT_TRUE(RunUntil([&] { return tonic.Update(); }, 3.2));
    // Ticks restore whole points, and the fractions lost on the way leave the sum at 48 of 50.
    EXPECT_EQ(restored, 48);

    AttributeBooster fury;
    fury.Prepare(body->transform);
    fury.Start();
    RunFor(5);
    fury.Renew();
    // The boost runs out about 7 s after the renewal, 12 s after Start, and is still a single 1.25
    // then, so renewing does not stack it. Update merely reports the end; End takes the boost off.
    EXPECT_FALSE(RunUntil([&] { return fury.Update(); }, 6.9));
    EXPECT_EQ(attributes->PhysicalBoost, 1.25f);
    EXPECT_TRUE(RunUntil([&] { return fury.Update(); }, 0.3));
    fury.End();
    EXPECT_EQ(attributes->PhysicalBoost, 1);
}

}  // namespace

}  // namespace Morvaine

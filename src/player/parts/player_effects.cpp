/*
 * Turns what happens to the hero into pooled particles, shakes, sprite tints and sounds. PlayerVFX
 * spawns templates at points on the hero and runs two routines on its host, one for the red of an
 * injury and one for blinking. They write to different places, the material and the sprite's
 * alpha, so both can run at once. PlayerSFX chooses its voices in Init and plays through them
 * afterwards. A missing template, point or shake skips that effect instead of failing.
 */
#include "player/parts/player_effects.hpp"

#include "core/audio/audio_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "core/shake/shaker.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/physics.hpp"
#include "player/player_controller.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"

namespace Morvaine {

namespace {
const PlayerVisualSettings& Visual() { return GameSettings::Player().visual; }
}  // namespace

void PlayerVFX::Init(PlayerController& owner) {
    // Needed before the tint or the blinking can start, as both routines run on the host.
    host = &owner;
    if (trail) trail->Init(Visual().trailData);
    SetActiveTrail(false);
}

void PlayerVFX::SpawnFX(const Template* effect, const Transform* point) const {
    if (!effect || !point) return;
    ObjectPool::SpawnPooledObject(effect, point->Position(), point->Rotation());
}

void PlayerVFX::SpawnFXRaycast(const Template* effect, const Transform* point) const {
    if (!effect || !point) return;
    // The ray starts 0.02 above the point, so a point level with the ground does not begin inside
    // it. With a length of 0.05 it finds ground down to 0.03 below the point.
    const Vector2 raised = Vector2(point->Position()) + Vector2{0, SmallOffset};
    const RaycastHit hit = Physics::Raycast(raised, {0, -1}, SmallRaycacst, scenary);
    // Whatever was hit becomes the parent. Without a hit the effect still appears, at the same
    // raised place but with no parent.
    ObjectPool::SpawnPooledObject(effect, raised, point->Rotation(), hit ? hit.HitTransform().Get() : nullptr);
}

void PlayerVFX::Block(bool crouched, bool shield) const {
    // The two choices are independent: the shield picks the effect, the stance picks the point.
    SpawnFX(shield ? shieldBlockFX : armBlockFX, crouched ? crouchShieldPoint : standShieldPoint);
    if (blockShakeData) Shaker::RequestShake(*blockShakeData);
}

void PlayerVFX::ReceiveDamage(Vector2 position, Quaternion rotation) {
    // Stored even when there is no blood template, because Death turns its particle the same way.
    lastBloodRotation = rotation;
    if (blood) {
        const auto spawned = ObjectPool::SpawnPooledObject<ParticleVFX>(blood, position, rotation);
        if (spawned) spawned->SetColor(Visual().bloodColor);
    }
    if (damageShakeData) Shaker::RequestShake(*damageShakeData);
    // The old tint is stopped first, or two routines would write different reds to the same
    // sprites. A second hit therefore starts again from full red.
    reddenRoutine.Stop();
    if (host && host->IsActiveAndEnabled()) reddenRoutine = host->StartRoutine(Redden());
}

Routine PlayerVFX::Redden() {
    // Falls evenly from 1 to 0 over the set duration: 0.5 s with a step of 0.02 s takes off 0.04 a
    // step, about 25 steps.
    for (float intensity = 1; intensity > 0; intensity -= Time::FixedDelta / Visual().injuryRedColorDuration) {
        for (const auto& sprite : spritesToApplyEffect) {
            if (sprite) sprite->OwnMaterial().SetColor("_Add_Color", Color{intensity, 0, 0, 1});
        }
        co_await NextFixedStep();
    }
    // The loop above writes only values above 0, so a last trace of red would stay without this
    // pass.
    for (const auto& sprite : spritesToApplyEffect) {
        if (sprite) sprite->OwnMaterial().SetColor("_Add_Color", Color{0, 0, 0, 1});
    }
}

void PlayerVFX::Death() {
    if (deathParticle && bodyCenter) {
        ObjectPool::SpawnPooledObject(deathParticle, bodyCenter->Position(), lastBloodRotation);
    }
    // A shake that cannot start must not stop the death.
    try {
        if (deathShakeData) Shaker::RequestShake(*deathShakeData);
    } catch (const std::exception& error) {
        Log::Warning("The hero's death shake failed: {}", error.what());
    }
}

void PlayerVFX::Flashing(bool invincible) {
    // Stopping can catch the sprites at their faint alpha, which is why the way out below sets it
    // back to 1. Called again with true, the blinking starts over.
    flashRoutine.Stop();
    if (!invincible) {
        SetAlpha(1);
        return;
    }
    if (host && host->IsActiveAndEnabled()) flashRoutine = host->StartRoutine(Flash());
}

Routine PlayerVFX::Flash() {
    // Has no end of its own; it runs until Flashing stops it through its handle.
    for (;;) {
        SetAlpha(Visual().alphaInvisible);
        co_await Seconds(Visual().invisibleInjuredTime);
        SetAlpha(1);
        co_await Seconds(Visual().visibleInjuredTime);
    }
}

void PlayerVFX::SetAlpha(float alpha) {
    for (const auto& sprite : spritesToApplyEffect) {
        if (sprite) sprite->color.a = alpha;
    }
}

void PlayerVFX::SetActiveTrail(bool active) {
    if (trail) trail->SetEnabled(active);
}

Ref<Transform> PlayerVFX::SpawnUltimateBeamVFX() const {
    if (!ultimateBeamPlayerFX || !playerPivot) return nullptr;
    // The pivot is passed as parent too, and the spawned transform is returned so that the caller
    // can follow the beam. The result is null when the template or the pivot is missing.
    return ObjectPool::SpawnPooledObject(ultimateBeamPlayerFX, playerPivot->Position(), playerPivot->Rotation(),
                                         playerPivot);
}

void PlayerVFX::SpecialMeteorEffect(float direction) const {
    if (!meteorSpecialEffect || !playerPivot) return;
    const Vector2 own = meteorSpecialEffect->root->transform->LocalPosition();
    ObjectPool::SpawnPooledObject(meteorSpecialEffect, Vector2(playerPivot->Position()) + own * direction);
}

void PlayerVFX::EnableSpiderWeb(bool on) {
    if (spiderWeb) spiderWeb->SetActive(on);
}

void PlayerVFX::SpiderCocoonExplode() const {
    if (!spiderCocoonExplode || !playerPivot) return;
    ObjectPool::SpawnPooledObject(spiderCocoonExplode, playerPivot->Position(), Quaternion{}, playerPivot);
}

void PlayerVFX::SpawnStealOrbFX(const Template* particle, EffectType kind, int amount) const {
    if (!bodyCenter) return;
    // The orb is optional: without a template the amount still pops up, as long as the gameplay
    // references exist.
    if (particle) ObjectPool::SpawnPooledObject(particle, bodyCenter->Position(), Quaternion{}, playerPivot);
    if (const auto references = Gameplay::GameplayController::GameplayReferences()) {
        references->DefaultEffectPopup(bodyCenter->Position(), std::to_string(amount), kind);
    }
}

void PlayerSFX::Init(const Transform& body, bool male) {
    // The address is kept, so the transform must outlive the sounds played through it.
    node = &body;
    // The voice pointers aim at fields of this same object, so Init has to run on the instance
    // that will play, not on one that is copied afterwards.
    deathVoice = male ? &maleDeath : &femaleDeath;
    injuryVoice = male ? &maleInjury : &femaleInjury;
    attackVoice = male ? &maleMelee : &femaleMelee;
    strongShootVoice = male ? &maleStrongShoot : &femaleStrongShoot;
    deflectionVoice = male ? &maleDeflection : &femaleDeflection;
    specialVoice = male ? &maleSpecial : &femaleSpecial;
    specialVoiceShort = male ? &maleSpecialShort : &femaleSpecialShort;
}

void PlayerSFX::MeleeSFX(WeaponClass weaponClass, int attackIndex) const {
    const MeleeAttackSFX* set = nullptr;
    switch (weaponClass) {
        case WeaponClass::LightMelee: set = &lightMelee; break;
        case WeaponClass::HeavyMelee: set = &heavyMelee; break;
        case WeaponClass::Scourge: set = &scourge; break;
        case WeaponClass::Assassin: set = &assassin; break;
        case WeaponClass::Mage: set = &mage; break;
        // Leaves before the index is looked at, so a bow stays silent for any blow number instead
        // of throwing.
        case WeaponClass::Range: return;
    }
    const SoundReference* blows[] = {&set->firstAttack, &set->secondAttack, &set->thirdAttack};
    // Blows count from 0, so 0 to 2 pick the first to third sound and 3 throws. The check must
    // stand before the array is read.
    if (attackIndex < 0 || attackIndex > 2)
        throw NotImplementedError("No melee sound for blow " + std::to_string(attackIndex));
    At(*blows[attackIndex]);
}

void PlayerSFX::Injury() const {
    // The blow itself sounds the same for both voices; only the cry after it follows the look.
    At(damage);
    At(*injuryVoice);
}

void PlayerSFX::Death() const {
    At(damage);
    At(*deathVoice);
}

void PlayerSFX::SetGameOverLPF(float value) {
    AudioManager::SetGlobalParameter(GlobalAudioParameter::GameplayLPF, value);
}

}  // namespace Morvaine

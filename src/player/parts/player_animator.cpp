/*
 * Carries a requested animation through its life and keeps the layers in step with the body.
 * SetPlayRequest only notes the name; LateUpdate starts it on the body and the active layers;
 * FixedUpdate waits until the body's animator reports that state, then times it to its end.
 * PassedFrames reads this progress. Pivot and blend changes are queued too and applied in
 * LateUpdate, where their order matters.
 */
#include "player/parts/player_animator.hpp"

#include "core/utils/animator_extensions.hpp"
#include "data/player_model/slot_data.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"

namespace Morvaine {

namespace {

/// A look's index that no list holds is taken as the first, so that one bad save cannot stop a game from loading.
template <class T>
const T* Pick(const std::vector<T>& list, int index, const char* what) {
    // The result can be null only for an empty list, and callers then leave that part of the look
    // unchanged. With three entries, index 2 is used as given, while 3 or -1 becomes 0.
    if (list.empty()) return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        Log::Warning("The saved look has no {} {}; the first is used", what, index);
        index = 0;
    }
    return &list[static_cast<size_t>(index)];
}

}  // namespace

void PlayerAnimator::Init(const PlayerCharacteristicData& look) {
    if (shieldAutomation) {
        // The handler captures this object's address, so the object must stay in place for as long
        // as the event can be raised.
        shieldAutomation->OnShieldSpriteChange.Subscribe(shieldAutomation.Get(),
                                                         [this](Sprite* view) { SetShield(view); });
    }
    const auto& visual = GameSettings::Player().visual;
    if (const auto* appearence = Pick(visual.appearences, look.appearenceIndex, "appearance");
        appearence && appearence->gameplayAnimator && playerAnimator) {
        playerAnimator->SetController(appearence->gameplayAnimator);
    }
    // Tested only after the controller is set, so a hero without a body sprite still gets its
    // animator controller.
    if (!bodySprite) return;
    if (const auto* skin = Pick(visual.skinColors, look.skinIndex, "skin colour")) {
        bodySprite->OwnMaterial().SetColor("_Skin_Color_Primary", skin->primary);
        bodySprite->OwnMaterial().SetColor("_Skin_Color_Secondary", skin->secondary);
    }
    if (const auto* hair = Pick(visual.hairColors, look.hairIndex, "hair colour")) {
        bodySprite->OwnMaterial().SetColor("_Hair_Color_Primary", hair->primary);
        bodySprite->OwnMaterial().SetColor("_Hair_Color_Secondary", hair->secondary);
    }
}

// Replaces a request that LateUpdate has not yet played, shield flag included: of two calls in one
// frame, only the second is heard.
void PlayerAnimator::SetPlayRequest(std::string_view state, bool defaultShieldPosition) {
    currentState = state;
    animatorState = AnimatorState::NewRequest;
    setDefaultShieldPosition = defaultShieldPosition;
}

bool PlayerAnimator::PassedFrames(int frames) const {
    // Standard means nothing is being waited for, so any frame count passes. A caller waiting on a
    // clip that was cut short is thus released instead of being stuck.
    if (animatorState == AnimatorState::Standard) return true;
    // The animator has not reported the requested state yet, so the timer still belongs to an
    // earlier clip.
    if (animatorState == AnimatorState::LoadingRequest) return false;
    const float speed = (playerAnimator ? playerAnimator->speed : 1) *
                        (playerAnimator ? playerAnimator->GetFloat("SpeedMultiplier") : 1);
    // Frames are turned into seconds: 3 frames at speed 1 need more than 3/12 = 0.25 s, and at a
    // combined speed of 2 more than 0.125 s. At speed 0 the division gives infinity, so no
    // positive count is reached.
    return timer > (1 / MorvaineSamplesRate) / speed * static_cast<float>(frames);
}

void PlayerAnimator::ResetPlayback() {
    // Asks the body alone for the last requested state, with no fade time. The timer and the
    // request's progress are left as they are.
    if (playerAnimator && !currentState.empty()) playerAnimator->CrossFadeInFixedTime(currentState, 0);
}

void PlayerAnimator::SetAirGroundBlend(float value) {
    // The value is captured by copy, and the queue has one slot, so the last call before the late
    // pass wins.
    updateAirGroundBlend.SetUpdate([this, value] { SetFloat("StandAirBlend", value); });
}

void PlayerAnimator::SetFloat(std::string_view key, float value) {
    if (playerAnimator) playerAnimator->SetFloat(key, value);
    for (Animator* other : {backAnimator.Get(), primaryAnimator.Get(), secondaryAnimator.Get()}) {
        // SetCurrentWeapon may hand the weapon layer a null controller, so these layers are asked
        // for one before they take a value.
        if (other && other->Controller()) other->SetFloat(key, value);
    }
}

void PlayerAnimator::SetCurrentWeapon(AnimatorController* weaponController, Sprite* backWeapon, Material* material) {
    if (primaryAnimator) primaryAnimator->SetController(weaponController);
    if (primarySprite) primarySprite->SetMaterial(material);
    if (!backSprite) return;
    // A null material means there is nothing to show on the back: the old picture stays assigned,
    // but its object is switched off below.
    if (material) {
        backSprite->sprite = backWeapon;
        backSprite->SetMaterial(material);
        if (backEffectsAnimator) AnimatorExtensions::TryPlay(*backEffectsAnimator, "WeaponBack_Scale");
    }
    backSprite->sceneObject->SetActive(material != nullptr);
}

void PlayerAnimator::SetWeaponSprite(Sprite* sprite) {
    if (primarySprite) primarySprite->sprite = sprite;
}

void PlayerAnimator::SetShield(Sprite* sprite) {
    if (secondarySprite) secondarySprite->sprite = sprite;
}

void PlayerAnimator::SetShieldAutomation(Sprite* front, Sprite* side, Sprite* back) {
    // Only hands over the three views. The automation picks one and sends it back through the
    // event bound in Init, which ends in SetShield.
    if (shieldAutomation) shieldAutomation->SetShieldSprites(front, side, back);
}

void PlayerAnimator::ShowShield(bool active) {
    // Hides the drawing without touching the sprite, so a view set meanwhile is there when the
    // shield shows again.
    if (secondarySprite) secondarySprite->forceRenderingOff = !active;
}

void PlayerAnimator::SetWeaponPivotPosition(Vector2 position) {
    // Position and rotation have separate slots, so queueing one does not drop the other. The
    // pivot is tested when the action runs, not when it is queued.
    updateWeaponPivot.SetUpdate([this, position] {
        if (weaponPivot) weaponPivot->SetLocalPosition({position, 0});
    });
}

void PlayerAnimator::SetWeaponPivotRotation(Quaternion rotation) {
    updateWeaponRotation.SetUpdate([this, rotation] {
        if (weaponPivot) weaponPivot->SetLocalRotation(rotation);
    });
}

void PlayerAnimator::SetShieldPivotPosition(Vector2 position) {
    updateShieldPivot.SetUpdate([this, position] {
        if (shieldPivot) shieldPivot->SetLocalPosition({position, 0});
    });
}

void PlayerAnimator::FixedUpdate() {
    // A NewRequest passes this test but matches neither branch below: it has to be played by
    // LateUpdate first.
    if (animatorState == AnimatorState::Standard || !playerAnimator) return;
    const AnimatorStateInfo info = playerAnimator->CurrentState();
    if (animatorState == AnimatorState::PlayingRequest) {
        timer += Time::FixedDelta;
        // Ends after one clip length, even for a looping clip, or as soon as the animator has
        // moved on to another state. A clip of 0.5 s with a step of 0.02 s lasts about 25 steps.
        if (timer >= info.length || !info.IsName(currentState)) animatorState = AnimatorState::Standard;
    } else if (animatorState == AnimatorState::LoadingRequest && info.IsName(currentState)) {
        // The timer starts only once the animator reports the requested state, so the delay before
        // the switch is not counted as played frames.
        animatorState = AnimatorState::PlayingRequest;
        timer = 0;
        // The requested clip starts with the shield seen from the front.
        if (setDefaultShieldPosition && shieldAutomation) shieldAutomation->OnSetShieldSpriteFront();
        setDefaultShieldPosition = false;
    }
}

void PlayerAnimator::LateUpdate() {
    if (backSprite) {
        const bool enabled = backSprite->IsEnabled() && backSprite->sceneObject->IsActiveSelf();
        // Compares with the previous pass, so the effect plays once per change, whether the
        // renderer or its object was switched. The flag starts as false, so a sprite already
        // visible in the first pass counts as a change.
        if (enabled != backWeaponWasEnabled) {
            backWeaponWasEnabled = enabled;
            if (backEffectsAnimator) {
                AnimatorExtensions::TryPlay(*backEffectsAnimator, enabled ? "WeaponBack_Scale" : "WeaponBack_Disable");
            }
        }
    }
    // A pose change waits for the frame after a change of blend, so that the blend's pose is in place first.
    if (!updateAirGroundBlend.HasUpdate) {
        updateWeaponPivot.Run();
        updateWeaponRotation.Run();
        updateShieldPivot.Run();
    }
    // Must come after the test above, since Run clears HasUpdate. Run earlier, it would let the
    // pivots through in the same pass.
    updateAirGroundBlend.Run();
    if (animatorState != AnimatorState::NewRequest || !playerAnimator) return;
    playerAnimator->Play(currentState, 0);
    for (Animator* other : {backAnimator.Get(), primaryAnimator.Get(), secondaryAnimator.Get(), capeAnimator.Get()}) {
        // Inactive layers are passed over, and a layer switched on later does not catch up until
        // the next request.
        if (other && other->sceneObject->IsActiveInHierarchy()) AnimatorExtensions::TryPlay(*other, currentState);
    }
    // Leaving NewRequest keeps the next pass from starting the clip again.
    animatorState = AnimatorState::LoadingRequest;
}

}  // namespace Morvaine

/*
 * Chooses which on-screen controls are visible and puts them where the saved control options say.
 * ToogleInput follows the device in use and the player's choice of joystick or buttons.
 * MoveableButtonPlayerController waits for the layout, has each part record its own place and
 * size, and only then applies the saved offsets; a later change takes the same path through
 * Prepare. CanvasFixer decides each frame which side of the screen the canvas scales by.
 */
#include "input/touch/touch_controls.hpp"

#include "data/options/option_records.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/base/log.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/content/enums.hpp"
#include "engine/host/screen.hpp"

namespace Morvaine {

REGISTER(ToogleInput, &ToogleInput::Toogle);
REGISTER(MoveableButtonPlayer);
REGISTER(MoveableButtonPlayerController, &MoveableButtonPlayerController::Prepare);
REGISTER(CanvasFixer);

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Screen pixels in one unit of the canvas that holds the object.
float CanvasScale(const Component& part) {
    const Ref<Canvas> canvas = part.GetComponentInParent<Canvas>();
    // Without a canvas one unit counts as one pixel.
    return canvas ? canvas->ScaleFactor() : 1;
}

}  // namespace

void ToogleInput::Toogle(bool isJoystick) {
    Show(joystic, isJoystick);
    Show(buttons, !isJoystick);
}

void ToogleInput::OnChangedDevice(DeviceController device) {
    Log::Info("The device in use is {}", EnumName(device));
    const bool mobile = device == DeviceController::Mobile;
    for (const Ref<SceneObject>& shown : touch) Show(shown, mobile);
    Show(controller, !mobile);
}

void ToogleInput::OnCreated() {
    Toogle(UI::ControlOptionsData::LoadOrCreate().joystick);
    PlayerReference::OnjoysticModeChanged.Subscribe(this, &ToogleInput::Toogle);
    InputManager::OnChangeDevice.Subscribe(this, &ToogleInput::OnChangedDevice);
}

// The manager may come after this object in the same scene: then its start announcement sets the controls.
void ToogleInput::Refresh() {
    if (InputManager::HasDetector()) OnChangedDevice(InputManager::CurrentDevice());
}

void ToogleInput::OnEnabled() { Refresh(); }
void ToogleInput::OnStarted() { Refresh(); }

void ToogleInput::OnDestroyed() {
    PlayerReference::OnjoysticModeChanged.Unsubscribe(this, &ToogleInput::Toogle);
    InputManager::OnChangeDevice.Unsubscribe(this, &ToogleInput::OnChangedDevice);
}

// Must run before SetPosition, and while the part is still unmoved: a later run would take the
// moved place as the origin.
void MoveableButtonPlayer::SetUp() {
    target = &RectTransform::Of(*this);
    origin = transform->Position();
    size = target->Size();
}

void MoveableButtonPlayer::SetPosition(Vector3 given, int targetSize) {
    offset = given;
    // Counted from the origin, so repeated calls do not add up. An offset of (30, -10) at scale 2
    // puts the part 60 pixels right of its origin and 20 below.
    transform->SetPosition(origin + offset * CanvasScale(*this));
    if (shouldResize) AplySize(targetSize);
}

void MoveableButtonPlayer::AplySize(int currentSize) {
    // A step outside 0 to 2 leaves the size alone. Growth counts from the recorded size: 100 by
    // 100 at step 2 becomes 140 by 140, whatever the step before.
    if (currentSize < 0 || currentSize > 2) return;
    target->SetSize(size + Vector2{20, 20} * static_cast<float>(currentSize));
}

void MoveableButtonPlayerController::OnStarted() { StartRoutine(SetUpAfterLayout()); }

Routine MoveableButtonPlayerController::SetUpAfterLayout() {
    co_await NextFrame();  // the interface lays itself out first
    for (const MoveableButtonPlayerData& slot : btns) {
        for (const Ref<MoveableButtonPlayer>& part : {slot.back, slot.push, slot.action, slot.icon}) {
            if (part) part->SetUp();
        }
    }
    for (const Ref<MoveableButtonPlayer>& part : joystics) {
        if (part) part->SetUp();
    }
    // Prepare does nothing until this is set, so no offset reaches a part that has not recorded
    // its origin.
    recorded = true;
    PlayerReference::OnInputPositionChanged.Subscribe(this, &MoveableButtonPlayerController::Prepare);
    Prepare();
}

void MoveableButtonPlayerController::OnDestroyed() {
    PlayerReference::OnInputPositionChanged.Unsubscribe(this, &MoveableButtonPlayerController::Prepare);
}

void MoveableButtonPlayerController::Prepare() {
    if (!recorded) return;
    const UI::ControlOptionsData controlData = UI::ControlOptionsData::LoadOrCreate();
    // Stopping at the shorter list keeps the index valid for both the saved slots and btns.
    for (int i = 0; i < UI::ControlOptionsData::SlotCount && i < std::ssize(btns); ++i) {
        const auto& slot = controlData.Slot(i);
        OnPositionChanged(i, {slot.x, slot.y}, slot.size);
    }
    OnPositionChangedJoystick({controlData.joystickPosition.x, controlData.joystickPosition.y});
}

void MoveableButtonPlayerController::OnPositionChanged(int index, Vector2 offset, int size) {
    Log::Info("{} : ({}, {}) : {}", index, offset.x, offset.y, size);
    const MoveableButtonPlayerData& slot = btns.at(index);
    for (const Ref<MoveableButtonPlayer>& part : {slot.back, slot.push, slot.action, slot.icon}) {
        if (part) part->SetPosition({offset.x, offset.y, 0}, size);
    }
}

void MoveableButtonPlayerController::OnPositionChangedJoystick(Vector2 offset) {
    for (const Ref<MoveableButtonPlayer>& part : joystics) {
        if (part) part->SetPosition({offset.x, offset.y, 0}, 0);
    }
}

void CanvasFixer::OnCreated() {
    if (!scaler) scaler = GetComponent<Canvas>();
    if (scaler) scaler->pixelPerfect = true;
    FixPosition();
}

void CanvasFixer::FixPosition() {
    if (!scaler) return;
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const float shortSide = std::min(width, height), longSide = std::max(width, height);
    // Shorter over longer gives the same answer upright or sideways. 1024 by 768 is 0.75, so width
    // (0) leads; 1920 by 1080 is exactly 0.5625, not above it, so height (1) leads.
    const float match = shortSide / longSide > ratio ? 0.0f : 1.0f;
    if (scaler->matchWidthOrHeight != match) scaler->matchWidthOrHeight = match;
}

}  // namespace Morvaine

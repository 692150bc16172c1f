/*
 * Lets the player drag on-screen controls within a zone and change their size, and reads or
 * restores the whole arrangement. SetUp comes first: there each button records the place and size
 * from which its settings are measured. AplyPositions runs it when needed, and SetUpAfterLayout
 * does so a frame later if nothing else has. During a drag a button asks its controller about each
 * new place and goes back when it is refused.
 */
#include "input/touch/moveable_button.hpp"

#include <cmath>

#include "engine/base/log.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/input/devices.hpp"

namespace Morvaine {

REGISTER(MoveableButton, &MoveableButton::SizeIncrease, &MoveableButton::SizeDecrease);
REGISTER(MoveableButtonController, &MoveableButtonController::EnableButtons, &MoveableButtonController::DisableButtons);

namespace {

// GetSettings divides by this and SetSettings multiplies by it, so stored offsets are in canvas
// units and survive a change of scale. Without a canvas the two units are the same.
float CanvasScale(const Component& part) {
    const Ref<Canvas> canvas = part.GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

/// Left, bottom, right and top of the upright box of four corners.
struct Bounds4 {
    float left, bottom, right, top;
};
// The corners run bottom left, top left, top right, bottom right. Taking the outer one of each
// pair also covers a slightly turned rectangle.
Bounds4 BoundsOf(const std::array<Vector2, 4>& c) {
    return {std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y), std::max(c[2].x, c[3].x), std::max(c[1].y, c[2].y)};
}

}  // namespace

void MoveableButton::OnCreated() {
    CanvasElement::OnCreated();
    if (sizeUp) sizeUp->onClick.Subscribe(this, &MoveableButton::SizeIncrease);
    if (sizeDown) sizeDown->onClick.Subscribe(this, &MoveableButton::SizeDecrease);
}

void MoveableButton::SetUp(MoveableButtonController* controller) {
    // Must be read before any settings move the button. A second run after that would take the
    // moved place as the origin and shift every stored offset.
    origin = transform->Position();
    originSize = safeArea ? safeArea->Size() : Vector2{};
    Log::Info("origin : ({}, {})", origin.x, origin.y);
    _controller = controller;
}

MoveableButton::ButtonSettings MoveableButton::GetSettings() const {
    // With a scale of 2, an origin at x 100 and the button now at 160, the stored x is 30;
    // SetSettings turns it back into 100 + 30 * 2 = 160.
    const Vector3 moved = (transform->Position() - origin) / CanvasScale(*this);
    Log::Info("end : ({}, {})", moved.x, moved.y);
    return {{moved.x, moved.y}, currentSize};
}

void MoveableButton::SetSettings(const ButtonSettings& setting) {
    Log::Info("set : ({}, {}) + ({}, {})", setting.pos.x, setting.pos.y, origin.x, origin.y);
    UpdatePosition(origin + Vector3{setting.pos.x, setting.pos.y, 0} * CanvasScale(*this));
    currentSize = setting.size;
    AplySize();
}

void MoveableButton::ClearState() {
    if (push) push->sceneObject->SetActive(false);
    if (size) size->SetActive(false);
}

void MoveableButton::SizeIncrease() {
    if (currentSize > 1) return;
    ++currentSize;
    AplySize();
}

void MoveableButton::SizeDecrease() {
    if (currentSize <= 0) return;
    --currentSize;
    AplySize();
}

void MoveableButton::AplySize() {
    if (currentSize < 0 || currentSize > 2) return;
    // Counted from the original size, not the present one, so repeated steps do not pile up: a 100
    // by 100 area is 140 by 140 at step 2, however it got there.
    if (safeArea) safeArea->SetSize(originSize + Vector2{20, 20} * static_cast<float>(currentSize));
    if (sizeUp) sizeUp->SetInteractable(currentSize < 2);
    if (sizeDown) sizeDown->SetInteractable(currentSize > 0);
}

void MoveableButton::OnPointerDown(const PointerEvent&) {
    const Vector2 pointer = Devices::PointerPosition();
    inside = true;
    m_PointerDownPos = pointer;
    if (push) push->sceneObject->SetActive(true);
    if (size) size->SetActive(true);
    if (_controller) _controller->Selected(this);
    const Vector3 at = transform->Position();
    // Keeps the grabbed point under the pointer: pressed at x 120 on a button at 100, the offset
    // is 20, and a drag to 150 puts the button at 130. The z part is stored negated and negated
    // again in OnDrag, which keeps the button's depth.
    pointerOffset = {pointer.x - at.x, pointer.y - at.y, -at.z};
}

void MoveableButton::OnDrag(const PointerEvent& eventData) {
    if (!inside) return;
    // The tests read the corners of the rectangle where it stands, so the button is moved first
    // and put back if the place is refused.
    const Vector3 before = transform->Position();
    transform->SetPosition(
        {eventData.position.x - pointerOffset.x, eventData.position.y - pointerOffset.y, -pointerOffset.z});
    if (!PlaceIsValid()) {
        Log::Info("No Valid");
        transform->SetPosition(before);
    }
    OnPositionChanged(transform->Position());
}

void MoveableButton::OnPointerUp(const PointerEvent&) { inside = false; }

// The joystick is tested against the zone alone and may lie over other buttons. Without a
// controller or a safe area, any place will do.
bool MoveableButton::PlaceIsValid() {
    if (!_controller || !safeArea) return true;
    if (isJoystick) return _controller->RectContainsAnotherSquare(*safeArea);
    return _controller->RectContainsAnother(*safeArea) && !_controller->RectIsOverlapingOthers(*this);
}

std::vector<MoveableButtonController::ButtonSettings> MoveableButtonController::GetPositions() const {
    std::vector<ButtonSettings> settings;
    for (const Ref<MoveableButton>& button : btns)
        settings.push_back(button ? button->GetSettings() : ButtonSettings{});
    return settings;
}

void MoveableButtonController::AplyPositions(const std::vector<ButtonSettings>& settings) {
    if (!isSetup) SetUp();
    // A list of another length is applied as far as both reach; the remaining buttons stay where
    // they are.
    for (size_t i = 0; i < settings.size() && i < btns.size(); ++i) {
        if (btns[i]) btns[i]->SetSettings(settings[i]);
    }
}

void MoveableButtonController::EnableButtons() {
    for (const Ref<MoveableButton>& button : btns) {
        if (button) button->SetEnabled(true);
    }
}

void MoveableButtonController::DisableButtons() {
    for (const Ref<MoveableButton>& button : btns) {
        if (button) button->SetEnabled(false);
    }
}

void MoveableButtonController::SetUp() {
    for (const Ref<MoveableButton>& button : btns) {
        if (button) button->SetUp(this);
    }
    isSetup = true;
}

Routine MoveableButtonController::SetUpAfterLayout() {
    co_await NextFrame();
    // AplyPositions may have run SetUp during the wait, and the buttons may have moved since, so
    // their origins must not be taken again.
    if (!isSetup) SetUp();
}

void MoveableButtonController::Selected(const MoveableButton* another) {
    for (const Ref<MoveableButton>& button : btns) {
        if (button && button.Get() != another) button->ClearState();
    }
}

bool MoveableButtonController::RectContainsAnotherSquare(RectTransform& another) {
    const auto c = another.WorldCorners();
    const auto z = m_validZone->WorldCorners();
    // Stricter than RectContainsAnother: touching the zone's edge is refused here and allowed
    // there.
    return c[0].x > z[0].x && c[0].y > z[0].y && c[2].x < z[2].x && c[2].y < z[2].y;
}

bool MoveableButtonController::RectContainsAnother(RectTransform& another) {
    const Bounds4 zone = BoundsOf(m_validZone->WorldCorners());
    r_min_x = zone.left;
    r_min_y = zone.bottom;
    r_max_x = zone.right;
    r_max_y = zone.top;
    const Bounds4 button = BoundsOf(another.WorldCorners());
    return button.left >= zone.left && button.bottom >= zone.bottom && button.right <= zone.right &&
           button.top <= zone.top;
}

// Measures distance along the diagonal, between the matching corners on the side where the two
// buttons face each other, and compares it with the other button's side times RootOfTwo. For equal
// upright buttons of side 100 the reach is about 141: 80 across and 80 up gives 160 and is free,
// while 100 across and 30 up gives 130 and overlaps.
bool MoveableButtonController::RectIsOverlapingOthers(const MoveableButton& another) const {
    auto& a = *another.safeArea;
    const auto ac = a.WorldCorners();
    for (const Ref<MoveableButton>& other : btns) {
        // The button itself is left out, since its distance of 0 would count as an overlap.
        if (!other || other.Get() == &another || !other->safeArea) continue;
        auto& b = *other->safeArea;
        const auto bc = b.WorldCorners();
        const float dx = a.transform->Position().x - b.transform->Position().x;
        const float dy = a.transform->Position().y - b.transform->Position().y;
        const float reach = Distance(bc[0], bc[1]) * RootOfTwo;
        float t = 0;
        if (dx > 0 && dy > 0) {
            t = std::abs((ac[0].x + ac[0].y) - (bc[0].x + bc[0].y));
        } else if (dx > 0 && dy < 0) {
            t = std::abs((ac[1].y - ac[1].x) - (bc[1].y - bc[1].x));
        } else if (dx < 0 && dy > 0) {
            t = std::abs((ac[3].y - ac[3].x) - (bc[3].y - bc[3].x));
        } else if (dx < 0 && dy < 0) {
            t = std::abs((ac[2].x + ac[2].y) - (bc[2].x + bc[2].y));
        } else {
            // In line on one axis: the distance along the other, as the diagonal rules give for equal buttons.
            t = std::abs(dx) + std::abs(dy);
        }
        if (t < reach) return true;
    }
    return false;
}

}  // namespace Morvaine

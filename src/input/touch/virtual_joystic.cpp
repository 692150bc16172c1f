/*
 * Turns a finger's lean into pushes and releases of four direction buttons. A press fixes the
 * point that the lean is measured from, each drag step measures it again and sets all four
 * buttons, and lifting the finger releases them. The flag inside ties these together: drags count
 * only between a press and its release.
 */
#include "input/touch/virtual_joystic.hpp"

#include "data/options/option_records.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/canvas/image.hpp"
#include "input/touch/virtual_button.hpp"

namespace Morvaine {

REGISTER(VirtualJoystic, &VirtualJoystic::Toogle);

void VirtualJoystic::Toogle(bool v) {
    FixedPosition = v;
    if (gr) gr->transform->SetLocalPosition(origin);
    if (knob) knob->transform->SetLocalPosition({});
}

void VirtualJoystic::OnStarted() {
    if (!gr) return;  // a joystick is made with its base
    m_grImage = gr->GetComponent<Image>();
    const UI::ControlOptionsData options = UI::ControlOptionsData::LoadOrCreate();
    // Read before Toogle, which moves the base to this place.
    origin = gr->transform->LocalPosition();
    Toogle(options.joystickFixed);
    PlayerReference::OnjoystickTypeModeChanged.Subscribe(this, &VirtualJoystic::Toogle);
}

void VirtualJoystic::OnDestroyed() {
    PlayerReference::OnjoystickTypeModeChanged.Unsubscribe(this, &VirtualJoystic::Toogle);
}

void VirtualJoystic::OnPointerDown(const PointerEvent& eventData) {
    if (!gr) return;
    Tint(0.7f);
    if (FixedPosition) {
        m_PointerDownPos = gr->transform->Position();
    } else {
        // The joystick's rectangle has its pivot at its bottom-left corner, so its local points count from there.
        const Vector2 local = Rectangle().WorldToLocal(eventData.position);
        gr->transform->SetLocalPosition({std::max(local.x, _margins.x), std::max(local.y, _margins.y), 0});
        // The lean counts from the finger, not the base, so it starts at zero even where the
        // margins hold the base back: a touch at local (20, 200) puts the base at (64, 200).
        m_PointerDownPos = eventData.position;
    }
    inside = true;
    // With a fixed base, a touch away from its centre pushes at once, without waiting for a move.
    OnDrag(eventData);
}

void VirtualJoystic::OnDrag(const PointerEvent& eventData) {
    if (!inside) return;
    // Measured in canvas units, so that the joystick feels the same on every screen.
    Vector2 lean = Rectangle().WorldToLocal(eventData.position) - Rectangle().WorldToLocal(m_PointerDownPos);
    // With a range of 50, a finger at (60, 80) is pulled back to (30, 40). That gives u = (0.6,
    // 0.8), so right and up are both pushed.
    if (lean.SquaredLength() > m_MovementRange * m_MovementRange) lean = lean.Normalized() * m_MovementRange;
    if (knob) knob->transform->SetLocalPosition({lean.x, lean.y, 0});
    const Vector2 u = lean / m_MovementRange;
    const auto set = [](const Ref<VirtualButton>& button, bool push) {
        if (!button) return;
        if (push) {
            button->Push();
        } else {
            button->Release();
        }
    };
    set(right, u.x > m_DeadZone);
    set(left, u.x < -m_DeadZone);
    set(up, u.y > m_DeadZone);
    set(down, u.y < -m_DeadZone);
}

void VirtualJoystic::OnPointerUp(const PointerEvent&) {
    for (const Ref<VirtualButton>* button : {&up, &down, &left, &right}) {
        if (*button) (*button)->Release();
    }
    // A floating base stays where the finger left it until the next press or Toogle.
    inside = false;
    if (knob) knob->transform->SetLocalPosition({});
    Tint(0.3f);
}

void VirtualJoystic::Tint(float alpha) {
    if (m_grImage) m_grImage->color = {1, 1, 1, alpha};
}

}  // namespace Morvaine

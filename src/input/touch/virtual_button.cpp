#include "input/touch/virtual_button.hpp"

#include "engine/input/devices.hpp"

namespace Morvaine {

REGISTER(VirtualButton, &VirtualButton::Push, &VirtualButton::Release);

void VirtualButton::Push() {
    Devices::WriteVirtual(m_ControlPath, 1);
    onPush();
    pushed = true;
}

void VirtualButton::Release() {
    if (pushed) {
        Devices::WriteVirtual(m_ControlPath, 0);
        onRelease();
    }
    pushed = false;
}

void VirtualButton::OnEnabled() {
    onRelease();
    pushed = false;
}

void VirtualButton::OnDisabled() {
    // A hidden button lets go of its control, whether or not it thought it held it.
    if (!pushed) Devices::WriteVirtual(m_ControlPath, 0);
    Release();
}

void VirtualButton::OnPointerDown(const PointerEvent&) {
    if (!controlled) Push();
}

void VirtualButton::OnPointerUp(const PointerEvent&) {
    if (!controlled) Release();
}

}  // namespace Morvaine

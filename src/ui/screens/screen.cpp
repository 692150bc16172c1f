/*
 * Ties a screen's inputs and its device subscription to the time it is enabled, and selects a
 * control only while keys or a pad are in use.
 */
#include "ui/screens/screen.hpp"

#include "engine/base/time.hpp"

namespace Morvaine::UI {

REGISTER(Screen);

void Screen::SelectUnlessMobile(Selectable* control) {
    if (control && UsesSelection()) control->Select();
}

void Screen::OnCreated() { inputs = std::make_unique<UIInputs>(false); }

void Screen::OnEnabled() {
    inputs->SetActive(true);
    InputManager::OnChangeDevice.Subscribe(this, &Screen::OnChangeDevice);
    SelectFirst();
}

void Screen::OnDisabled() {
    inputs->SetActive(false);
    InputManager::OnChangeDevice.Unsubscribe(this, &Screen::OnChangeDevice);
}

void Screen::OnDestroyed() { inputs->Dispose(); }

void Screen::OnChangeDevice(DeviceController device) {
    if (device != DeviceController::Mobile) SelectFirst();
}

// In frame 500 the first call stores 500 and gives true; another call gives false until frame 501.
bool Screen::FirstStepThisFrame() {
    const int64_t frame = Time::FrameCount();
    if (lastStep == frame) return false;
    lastStep = frame;
    return true;
}

}  // namespace Morvaine::UI

/*
 * Turns a press of F1 into a numbered PNG. The control handler only notes the press, and Update
 * uses it up and calls Capture, so several presses within one frame give one picture. Capture
 * picks the file name, writes the image, and logs either the path or the error.
 */
#include "devtools/screenshoot_taker.hpp"

#include <filesystem>

#include "engine/base/log.hpp"
#include "engine/host/application.hpp"
#include "engine/input/devices.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/rendering.hpp"

using namespace Morvaine;

REGISTER(ScreenshootTaker, &ScreenshootTaker::Capture);

void ScreenshootTaker::OnEnabled() { Devices::OnControlChanged().Subscribe(this, &ScreenshootTaker::OnControlChanged); }

void ScreenshootTaker::OnDisabled() {
    Devices::OnControlChanged().Unsubscribe(this, &ScreenshootTaker::OnControlChanged);
    // A press noted just before disabling must not take a picture once the component is enabled
    // again.
    pressed = wasDown = false;
}

// Controls change one at a time in the order they happened, so a tap shorter than a frame still counts once.
void ScreenshootTaker::OnControlChanged(const InputControl& control) {
    if (!control.device || control.device->kind != DeviceKind::Keyboard || control.name != "f1") return;
    const bool down = control.IsPressed();
    // Only the change from up to down counts, so holding the key gives one picture.
    if (down && !wasDown) pressed = true;
    wasDown = down;
}

void ScreenshootTaker::Update() {
    if (!std::exchange(pressed, false) || !Devices::CurrentKeyboard()) return;
    Capture();
}

std::string ScreenshootTaker::Capture() {
    const std::filesystem::path folder = std::filesystem::path(Application::DataFolder()) / ".." / "Screenshoots";
    std::filesystem::path path;
    for (int number = 1;; ++number) {
        path = folder / fmt::format("Screenshoot_{0}.png", number);
        // The first free number wins, so gaps are filled: with 1 and 3 present, the next picture
        // is 2.
        if (!std::filesystem::exists(path)) break;
    }
    try {
        std::filesystem::create_directories(folder);
        Rendering::Capture().SavePng(path.string());
    } catch (const std::exception& error) {
        Log::Error("The screenshot could not be taken: {}", error.what());
        return {};
    }
    Log::Info("{}", path.string());
    return path.string();
}

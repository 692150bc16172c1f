/*
 * Runs a director from its start and watches its stopped event to decide whether to play again or
 * to close. Submit, cancel and the end of an unlooped run all meet in CloseCredits, where the
 * closing flag lets one close through and onClose follows after a short real-time wait.
 */
#include "ui/menus/credits.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI {
namespace {

constexpr float CloseDelay = 0.01f;

}  // namespace

REGISTER(Credits, &Credits::OpenCredits, &Credits::OnSubmit, &Credits::OnCancel, &Credits::CloseCredits);

void Credits::OnCreated() {
    uiInputs = std::make_unique<UIInputs>(false);
    uiInputs->OnSubmitPressed.Subscribe(this, &Credits::OnSubmit);
    uiInputs->OnCancel.Subscribe(this, &Credits::OnCancel);
}

void Credits::OnEnabled() {
    uiInputs->SetActive(true);
    OpenCredits();
}

void Credits::OnDisabled() {
    uiInputs->SetActive(false);
    director->stopped.Unsubscribe(this, &Credits::Repeat);
}

void Credits::OpenCredits() {
    closing = false;
    // Dropping the subscription first keeps Repeat attached once when the credits are opened again
    // while they play.
    director->stopped.Unsubscribe(this, &Credits::Repeat);
    director->SetTime(0);
    director->Play();
    director->stopped.Subscribe(this, &Credits::Repeat);
}

void Credits::Repeat(Director& played) {
    if (closing || !sceneObject->IsActiveInHierarchy()) return;
    if (!loop) {
        CloseCredits();
        return;
    }
    played.SetTime(0);
    played.Play();
}

void Credits::OnSubmit() {
    if (closing) return;
    if (uiSounds) uiSounds->OnSubmit();
    CloseCredits();
}

void Credits::OnCancel() {
    if (closing) return;
    if (uiSounds) uiSounds->OnCancel();
    CloseCredits();
}

void Credits::CloseCredits() {
    if (closing) return;
    closing = true;
    // Repeat is detached before the wait, so a stop during it cannot start the credits again.
    director->stopped.Unsubscribe(this, &Credits::Repeat);
    StartRoutine(CloseInSeconds());
}

Routine Credits::CloseInSeconds() {
    co_await RealSeconds(CloseDelay);
    onClose.Invoke();
}

}  // namespace Morvaine::UI

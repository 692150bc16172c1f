/*
 * Plays the menu's sounds, with one shared flag that lets a submit or cancel silence the selection
 * it causes.
 */
#include "ui/widgets/ui_sounds.hpp"

#include <utility>

#include "core/audio/audio_controller.hpp"

namespace Morvaine::UI {

REGISTER(UISounds, &UISounds::OnSelect, &UISounds::OnSubmit, &UISounds::OnCancel, &UISounds::OnPlaySelect,
         &UISounds::OnPlaySubmit, &UISounds::OnPlayCancel);

void UISounds::OnSelect() {
    // The exchange stands first so that the flag is used up even when select sounds are ignored.
    if (!std::exchange(SkipSelect, false) && !ignoreSelect) OnPlaySelect();
}

void UISounds::OnSubmit() {
    if (ignoreSubmit) return;
    // Set only past the check above: an ignored submit makes no sound, so the next selection stays
    // audible.
    SkipSelect = true;
    OnPlaySubmit();
}

void UISounds::OnCancel() {
    if (ignoreCancel) return;
    SkipSelect = true;
    OnPlayCancel();
}

void UISounds::OnPlaySelect() { AudioController::PlayUISound(UISoundType::Select); }

void UISounds::OnPlaySubmit() { AudioController::PlayUISound(UISoundType::Submit); }

void UISounds::OnPlayCancel() { AudioController::PlayUISound(UISoundType::Cancel); }

}  // namespace Morvaine::UI

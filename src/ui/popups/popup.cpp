/*
 * Asks yes-or-no questions, presents a received item and shows short texts. A question runs from
 * RequestQuestion through the fade-in to SendCallBack, which only records the answer and starts
 * the fade-out; OnFadeOutEnd then hides the popup and calls back. The item message takes a similar
 * path with inputs of its own, and holds the player's input off until it closes. Both depend on
 * their animator calling the fade ends.
 */
#include "ui/popups/popup.hpp"

#include <fmt/core.h>

#include "data/items/item_data.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/animation/animator.hpp"

namespace Morvaine::UI {
namespace {

constexpr std::string_view FadeIn = "FadeIn", FadeOut = "FadeOut";

}  // namespace

REGISTER(Popup, &Popup::OnConfirm, &Popup::OnDeny, &Popup::OnFadeInEnd, &Popup::OnFadeOutEnd);
REGISTER(FullPopup, &FullPopup::OnFadeInEnd, &FullPopup::OnSubmit, &FullPopup::OnFadeOutEnd,
         &FullPopup::CollectItemSFX);
REGISTER(TextPopup);
REGISTER(Notice);

void Popup::OnCreated() {
    Screen::OnCreated();
    Inputs().OnPause.Subscribe(this, &Popup::OnDeny);
}

void Popup::RequestQuestion(PopupRequest newRequest) {
    request = std::move(newRequest);
    open = true;
    // Matters when a question is asked while the last one fades out: a late end of that fade then
    // finds no answer and closes nothing.
    answered = false;
    title->SetTerm(request.title);
    confirm->SetTerm(request.confirm);
    deny->SetTerm(request.deny);
    EventSystem::SetSelected(nullptr);
    sceneObject->SetActive(true);
    // Keys and pads start on the safe answer at once, so that the first press moves away from it; a direction pressed
    // after a click gives it too.
    if (const auto menu = GetComponent<MenuRoot>()) menu->first = PreSelected();
    SelectUnlessMobile(PreSelected());
    // Needed when the popup is already active and fading out, since SendCallBack has switched the
    // inputs off by then.
    Inputs().SetActive(true);
    animator->Play(FadeIn, 0);
}

void Popup::RequestQuestion(const LocalizedString& question, std::function<void(bool)> callback, bool startConfirming) {
    RequestQuestion({question, yes, no, std::move(callback), startConfirming});
}

void Popup::RequestPriceQuestion(const LocalizedString& question, std::function<void(bool)> callback, int value,
                                 bool startConfirming) {
    price->SetText(fmt::format("{}", value));
    priceArea->SetActive(true);
    RequestQuestion(question, std::move(callback), startConfirming);
}

Selectable* Popup::PreSelected() const { return request.startConfirming ? confirmBtn.Get() : denyBtn.Get(); }

void Popup::OnFadeInEnd() {
    // A choice the keys made during the fade stands.
    const Ref<SceneObject> chosen = EventSystem::Selected();
    const bool choiceMade =
        chosen && ((confirmBtn && chosen == confirmBtn->sceneObject) || (denyBtn && chosen == denyBtn->sceneObject));
    if (!answered && !choiceMade) SelectUnlessMobile(PreSelected());
}

void Popup::OnChangeDevice(DeviceController device) {
    if (device != DeviceController::Mobile && !answered) SelectUnlessMobile(PreSelected());
}

void Popup::SendCallBack(bool answer) {
    // A second answer while fading out, such as escape raising both cancel and pause, is the same answer.
    if (!open || answered) return;
    answered = true;
    Inputs().SetActive(false);
    result = answer;
    EventSystem::SetSelected(nullptr);
    animator->Play(FadeOut, 0);
}

void Popup::OnFadeOutEnd() {
    if (!answered) return;
    if (priceArea) priceArea->SetActive(false);
    open = false;
    sceneObject->SetActive(false);
    // The callback may ask the next question at once.
    const auto callback = std::exchange(request.callback, nullptr);
    if (callback) callback(result);
}

void FullPopup::OnCreated() {
    uiInput = std::make_unique<UIInputs>(false);
    uiInput->OnSubmitPressed.Subscribe(this, &FullPopup::OnSubmit);
}

void FullPopup::RequestMessage(const ItemData& item) {
    title->SetTerm(item.itemName);
    description->SetTerm(item.description);
    const auto* relic = dynamic_cast<const RelicItemData*>(&item);
    if (relic) {
        relicPower->SetTerm(relic->relicPower);
    } else {
        // Without this the power of the last relic shown would stay under an ordinary item.
        relicPower->SetText("");
    }
    icon->sprite = item.MenuSprite();
    collectItemDelaySFX.PlaySound();
    sceneObject->SetActive(true);
    animator->Play(FadeIn, 0);
    PlayerReference::SetActivePlayerInput(false, this);
}

// A press before the fade-in has ended is dropped, and so is a second one during the fade-out,
// which would restart the animation and the sound.
void FullPopup::OnSubmit() {
    if (!std::exchange(listening, false)) return;
    uiInput->SetActive(false);
    animator->Play(FadeOut, 0);
    submitSFX.PlaySound();
}

void FullPopup::OnFadeOutEnd() {
    // Listeners run while the popup still counts as open and the player's input is still off.
    OnClose.Invoke();
    sceneObject->SetActive(false);
    PlayerReference::SetActivePlayerInput(true, this);
}

void TextPopup::SetText(const std::string& value) { text->SetText(value); }

void TextPopup::SetText(const std::string& value, TextGradient* color) {
    text->SetText(value);
    text->gradient = color;
}

void Notice::Show(const LocalizedString& line) {
    text->SetTerm(line);
    sceneObject->SetActive(true);
    // The countdown of the earlier line must not hide the new one. With a duration of 3 seconds, a
    // line shown 2 seconds after another would otherwise vanish after 1.
    hiding.Stop();
    hiding = StartRoutine(HideLater());
}

Routine Notice::HideLater() {
    co_await RealSeconds(GameSettings::UI().notificationDuration);
    sceneObject->SetActive(false);
}

}  // namespace Morvaine::UI

#pragma once

#include <functional>

#include "core/audio/sound.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/text/localization.hpp"
#include "ui/screens/screen.hpp"

namespace Morvaine {
struct ItemData;
inline namespace Engine {
class Animator;
}
}  // namespace Morvaine

namespace Morvaine::UI {

/// A question. The answer (true for confirm) comes after the popup has faded out, with nothing selected.
struct PopupRequest {
    LocalizedString title, confirm, deny;
    std::function<void(bool)> callback;
    /// Which answer a pad starts on.
    bool startConfirming = true;
};

/// A yes-or-no question in front of everything. Pause answers no. Its animator's "FadeIn" and "FadeOut" end by
/// calling OnFadeInEnd and OnFadeOutEnd.
class Popup : public Screen {
public:
    /// The answers of the short forms.
    LocalizedString yes, no;
    /// Shown by a price question only.
    Ref<SceneObject> priceArea;
    Ref<Text> price, title, confirm, deny;
    Ref<Animator> animator;
    Ref<Button> confirmBtn, denyBtn;

    /// A newer question replaces an open one: only its callback is answered.
    void RequestQuestion(PopupRequest newRequest);
    void RequestQuestion(const LocalizedString& question, std::function<void(bool)> callback, bool startConfirming);
    void RequestPriceQuestion(const LocalizedString& question, std::function<void(bool)> callback, int value,
                              bool startConfirming);
    bool IsOpen() const { return open; }

    void OnConfirm() { SendCallBack(true); }
    void OnDeny() { SendCallBack(false); }
    void OnFadeInEnd();
    void OnFadeOutEnd();

    void OnCreated() override;

    FIELDS(Popup, Screen, yes, no, priceArea, price, title, confirm, deny, animator, confirmBtn, denyBtn)

protected:
    void OnChangeDevice(DeviceController device) override;

private:
    void SendCallBack(bool answer);
    Selectable* PreSelected() const;

    PopupRequest request;
    bool result = false, open = false, answered = false;
};

/// Shows an item that the player has just received, until submit. The player cannot move meanwhile.
class FullPopup : public Component {
public:
    Ref<Text> title, description, relicPower;
    Ref<Image> icon;
    Ref<Animator> animator;
    SoundReference submitSFX, collectItemSFX, collectItemDelaySFX;
    /// After the fade-out, before the player may move again.
    Event<> OnClose;

    void RequestMessage(const ItemData& item);
    /// Kept for callers that name a message by its words; it shows nothing.
    void RequestMessage(const LocalizedString&, const LocalizedString&, Sprite*) {}
    void CollectItemSFX() { collectItemSFX.PlaySound(); }
    bool IsOpen() const { return sceneObject->IsActiveSelf(); }

    void OnFadeInEnd() {
        listening = true;
        uiInput->SetActive(true);
    }
    void OnSubmit();
    void OnFadeOutEnd();

    void OnCreated() override;
    void OnDestroyed() override { uiInput->Dispose(); }

    FIELDS(FullPopup, Component, title, description, relicPower, icon, animator, submitSFX, collectItemSFX,
           collectItemDelaySFX)

private:
    std::unique_ptr<UIInputs> uiInput;
    bool listening = false;
};

/// A floating number, such as damage.
class TextPopup : public Component {
public:
    Ref<Text> text;

    void SetText(const std::string& value);
    void SetText(const std::string& value, TextGradient* color);

    FIELDS(TextPopup, Component, text)
};

/// A line over every screen for a few seconds of real time, so that it stays readable in the pause: options that the
/// disk refused, for one. A newer line replaces the one shown.
class Notice : public Component {
public:
    Ref<Text> text;

    void Show(const LocalizedString& line);
    bool IsShown() const { return sceneObject->IsActiveSelf(); }

    FIELDS(Notice, Component, text)

private:
    Routine HideLater();
    RoutineHandle hiding;
};

}  // namespace Morvaine::UI

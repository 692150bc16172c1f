#pragma once

#include <array>
#include <memory>

#include "engine/canvas/image.hpp"
#include "engine/text/localization.hpp"
#include "ui/screens/screen.hpp"

namespace Morvaine {
struct PlayerVisualSettings;
inline namespace Engine {
class Animator;
class Material;
}  // namespace Engine
}  // namespace Morvaine

namespace Morvaine::UI {

class InputInfoMobile;
class UISounds;

/// One swatch of the character creation.
class CharacterCreationButton : public Component {
public:
    Ref<Button> button;
    /// The swatch's colour, or the mark of the chosen look.
    Ref<Image> fill;
    /// A picture of what the swatch chooses, where a colour would not say it; optional.
    Ref<Image> icon;
    /// Marks the choice of its row, whether or not the row has the focus; optional.
    Ref<SceneObject> chosen;

    void SetFillColor(Color color, bool fillActive);
    void SetActiveFill(bool active) { fill->sceneObject->SetActive(active); }
    /// Shows the picture instead of the colour.
    void SetIcon(Sprite* picture);
    void SetChosen(bool isChosen) {
        if (chosen) chosen->SetActive(isChosen);
    }
    void Select() { button->Select(); }
    /// Called with the swatch's place in its row.
    void SetOnClick(std::function<void(int)> onClick);

    FIELDS(CharacterCreationButton, Component, button, fill, icon, chosen)
};

/// Before a new game: a look, a skin colour and a hair colour, in three rows of swatches beside a preview. Up goes
/// from hair to skin to look. Confirming, after a question, starts a fresh slot with that character.
class CharacterCreationScreen : public Screen {
public:
    enum Row { Hair, Skin, Appearence };

    LocalizedString submitQuestion;
    Ref<Graphic> previewImage;
    Ref<Animator> previewAnimator;
    Ref<UISounds> uiSounds;
    Ref<Animator> appearenceDisplay, skinDisplay, hairDisplay;
    Ref<Transform> appearenceContainer, skinContainer, hairContainer;
    Ref<CharacterCreationButton> customizationBtnPrefab;
    WiredEvent<> onCloseScreen, onNewGame;
    Ref<InputInfoMobile> inputInfoMobile;

    static const PlayerVisualSettings& PlayerSettings();

    void OnMove(Vector2 direction);
    void OnSubmit();
    void OnCancel();
    void OnPopupAnswer(bool result);
    void SetAppearence(int index);
    void SetSkinColor(int index);
    void SetHairColor(int index);
    void SelectCurrentButton();
    void SetRowIndex();
    void UpdateColPosition();

    Vector2Int CurrentButton() const { return currentBtn; }
    std::array<int, 3> Choice() const { return {appearenceIndex, skinIndex, hairIndex}; }

    void OnCreated() override;
    void OnEnabled() override;

    FIELDS(CharacterCreationScreen, Screen, submitQuestion, previewImage, previewAnimator, uiSounds, appearenceDisplay,
           skinDisplay, hairDisplay, appearenceContainer, skinContainer, hairContainer, customizationBtnPrefab,
           onCloseScreen, onNewGame, inputInfoMobile)

protected:
    void OnChangeDevice(DeviceController device) override;

private:
    void CreateButtons();
    int RowLength(int row) const { return static_cast<int>(allButtons[static_cast<size_t>(row)].size()); }
    Animator* Display(int row) const;
    void PlaySelect();
    void MarkChosen(Row row, int index);

    std::array<std::vector<Ref<CharacterCreationButton>>, 3> allButtons;
    Vector2Int currentBtn{0, Appearence};
    int appearenceIndex = 0, skinIndex = 0, hairIndex = 0;
    Ref<Animator> currentDisplay;
    std::shared_ptr<Material> previewMaterial;
    bool asking = false;
};

}  // namespace Morvaine::UI

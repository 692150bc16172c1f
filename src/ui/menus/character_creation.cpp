/*
 * Lets the player compose a hero from rows of swatches for appearance, skin and hair, with a live
 * preview, and starts a new game with the result. A click or a directional move updates the
 * cursor, currentBtn, and SetRowIndex then applies that column through the setter for its row. The
 * setters record the chosen index, mark the swatch and update the preview. Submitting asks for
 * confirmation, and while asking is set, moves, clicks and further submits or cancels are ignored.
 * Only a yes stores the three indices and opens a new slot.
 */
#include "ui/menus/character_creation.hpp"

#include <fmt/core.h>

#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/player_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI {
namespace {

// Animator states played on a row's display as the cursor enters and leaves it.
constexpr std::string_view Selected = "Selected", Deselected = "Deselected";

}  // namespace

REGISTER(CharacterCreationButton);
REGISTER(CharacterCreationScreen, &CharacterCreationScreen::OnSubmit, &CharacterCreationScreen::OnCancel);

void CharacterCreationButton::SetFillColor(Color color, bool fillActive) {
    fill->color = color;
    SetActiveFill(fillActive);
}

// A null picture or a swatch without an icon leaves the colour fill as it was. Otherwise the
// picture replaces the fill.
void CharacterCreationButton::SetIcon(Sprite* picture) {
    if (!icon || !picture) return;
    icon->sprite = picture;
    icon->sceneObject->SetActive(true);
    SetActiveFill(false);
}

void CharacterCreationButton::SetOnClick(std::function<void(int)> onClick) {
    // Swatches come from a pool, so a handler from an earlier use may still be attached and would
    // fire as well.
    button->onClick.Clear();
    button->onClick.Subscribe(this, [this, onClick = std::move(onClick)] {
        // The column is the swatch's place among its siblings, found at the time of the click: the
        // third child gives 2. It matches the index in allButtons only while the container holds
        // nothing but swatches, in the order they were made.
        const auto& siblings = transform->Parent()->Children();
        onClick(static_cast<int>(std::ranges::find(siblings, transform) - siblings.begin()));
    });
}

const PlayerVisualSettings& CharacterCreationScreen::PlayerSettings() { return GameSettings::Player().visual; }

void CharacterCreationScreen::OnCreated() {
    Screen::OnCreated();
    if (previewImage && previewImage->material) {
        // The colours go to a copy, so that the hero in the game keeps its own.
        const Material& shared = *previewImage->material;
        previewMaterial = std::make_shared<Material>();
        previewMaterial->shader = shared.shader;
        previewMaterial->blend = shared.blend;
        previewMaterial->tint = shared.tint;
        previewMaterial->recolor = shared.recolor;
        // Copies only the MaterialProperties part of the shared material; the members assigned
        // above lie outside it.
        static_cast<MaterialProperties&>(*previewMaterial) = shared;
        // The hair is drawn over the face with the same colours.
        const auto& root = previewAnimator ? *previewAnimator->sceneObject : *previewImage->sceneObject;
        // Every graphic under the root that uses the shared material is moved to the copy,
        // inactive ones too, so that a part shown later has the chosen colours. Graphics with
        // another material are left alone.
        for (const auto& graphic : root.GetComponentsInChildren<Graphic>(Inactive::Include)) {
            if (graphic->material.Get() == &shared) graphic->material = previewMaterial.get();
        }
    }
    Inputs().OnMove.Subscribe(this, &CharacterCreationScreen::OnMove);
    Inputs().OnSubmitPressed.Subscribe(this, &CharacterCreationScreen::OnSubmit);
    Inputs().OnCancel.Subscribe(this, &CharacterCreationScreen::OnCancel);
    // The swatches must exist before the setters run, since those mark the chosen one. The setters
    // are called directly rather than through SetRowIndex, so opening the screen makes no sound.
    CreateButtons();
    SetAppearence(0);
    SetSkinColor(0);
    SetHairColor(0);
    // Makes the appearance row the current display, so selecting it first plays no "Deselected" on
    // another row.
    currentDisplay = appearenceDisplay;
}

void CharacterCreationScreen::CreateButtons() {
    const PlayerVisualSettings& visual = PlayerSettings();
    const auto make = [this](Transform* container, int row, Color color, bool fillActive) {
        const auto swatch = ObjectPool::SpawnPooledObject(customizationBtnPrefab.Get(), {}, {}, container);
        swatch->transform->SetParent(container, Keep::LocalPose);
        Vector3 position = swatch->transform->LocalPosition();
        // Flattens the swatch onto its container's plane; x and y are kept.
        position.z = 0;
        swatch->transform->SetLocalPosition(position);
        swatch->SetFillColor(color, fillActive);
        // Holds a checked reference to the screen, since a pooled swatch may outlive it. The
        // cursor moves first, because SetRowIndex and SelectCurrentButton both read it.
        swatch->SetOnClick([self = Ref<CharacterCreationScreen>(this), row](int column) {
            if (!self || self->asking) return;
            self->currentBtn = {column, row};
            self->SetRowIndex();
            self->SelectCurrentButton();
        });
        auto& buttons = allButtons[static_cast<size_t>(row)];
        // "Skin 3": a name that a player would give it.
        swatch->sceneObject->name = fmt::format("{} {}", container->Parent()->Name(), buttons.size() + 1);
        buttons.push_back(swatch);
    };
    for (const auto& look : visual.appearences) {
        // Appearance swatches start unfilled because the fill marks the chosen one; skin and hair
        // swatches are always filled, as the fill is the colour on offer.
        make(appearenceContainer.Get(), Appearence, look.uiFillColor, false);
        if (look.uiIcon) allButtons[Appearence].back()->SetIcon(look.uiIcon.Get());
    }
    for (const auto& skin : visual.skinColors) make(skinContainer.Get(), Skin, skin.primary, true);
    for (const auto& hair : visual.hairColors) make(hairContainer.Get(), Hair, hair.primary, true);
}

// An index outside the list changes nothing, here and in the two colour setters.
void CharacterCreationScreen::SetAppearence(int index) {
    const auto& looks = PlayerSettings().appearences;
    if (index < 0 || index >= std::ssize(looks)) return;
    auto& row = allButtons[Appearence];
    // A swatch showing a picture does not use its fill as a mark. When one is chosen the fills are
    // left alone, and MarkChosen does the marking.
    const bool pictured = index < std::ssize(row) && row[static_cast<size_t>(index)]->icon &&
                          row[static_cast<size_t>(index)]->icon->sceneObject->IsActiveSelf();
    // Must run before appearenceIndex is overwritten, as it clears the previous swatch. Choosing
    // the same one again clears its fill and then sets it, so it ends up on.
    if (!pictured && appearenceIndex < std::ssize(row)) {
        row[static_cast<size_t>(appearenceIndex)]->SetActiveFill(false);
    }
    appearenceIndex = index;
    if (!pictured && index < std::ssize(row)) row[static_cast<size_t>(index)]->SetActiveFill(true);
    MarkChosen(Appearence, index);
    if (previewAnimator && looks[static_cast<size_t>(index)].uiAnimator) {
        previewAnimator->SetController(looks[static_cast<size_t>(index)].uiAnimator.Get());
    }
}

void CharacterCreationScreen::SetSkinColor(int index) {
    const auto& colors = PlayerSettings().skinColors;
    if (index < 0 || index >= std::ssize(colors)) return;
    // Recorded and marked even when there is no preview material, so the choice still reaches the
    // new game.
    skinIndex = index;
    MarkChosen(Skin, index);
    if (!previewMaterial) return;
    previewMaterial->SetColor("_Skin_Color_Primary", colors[static_cast<size_t>(index)].primary);
    previewMaterial->SetColor("_Skin_Color_Secondary", colors[static_cast<size_t>(index)].secondary);
}

void CharacterCreationScreen::SetHairColor(int index) {
    const auto& colors = PlayerSettings().hairColors;
    if (index < 0 || index >= std::ssize(colors)) return;
    hairIndex = index;
    MarkChosen(Hair, index);
    if (!previewMaterial) return;
    previewMaterial->SetColor("_Hair_Color_Primary", colors[static_cast<size_t>(index)].primary);
    previewMaterial->SetColor("_Hair_Color_Secondary", colors[static_cast<size_t>(index)].secondary);
}

void CharacterCreationScreen::MarkChosen(Row row, int index) {
    const auto& swatches = allButtons[static_cast<size_t>(row)];
    // Visits the whole row, so the previously chosen swatch is unmarked in the same pass.
    for (size_t i = 0; i < swatches.size(); ++i) swatches[i]->SetChosen(static_cast<int>(i) == index);
}

void CharacterCreationScreen::PlaySelect() {
    if (uiSounds) uiSounds->OnPlaySelect();
}

void CharacterCreationScreen::SetRowIndex() {
    PlaySelect();
    switch (currentBtn.y) {
        case Hair: return SetHairColor(currentBtn.x);
        case Skin: return SetSkinColor(currentBtn.x);
        // Any row other than hair or skin counts as appearance, as it does in UpdateColPosition
        // and Display.
        default: return SetAppearence(currentBtn.x);
    }
}

// Entering a row puts the cursor on what is already chosen there instead of keeping the column, so
// moving between rows never changes a choice. With skin 2 chosen, going from appearance 0 to the
// skin row lands on column 2.
void CharacterCreationScreen::UpdateColPosition() {
    PlaySelect();
    currentBtn.x = currentBtn.y == Hair ? hairIndex : currentBtn.y == Skin ? skinIndex : appearenceIndex;
}

Animator* CharacterCreationScreen::Display(int row) const {
    return row == Hair ? hairDisplay.Get() : row == Skin ? skinDisplay.Get() : appearenceDisplay.Get();
}

void CharacterCreationScreen::SelectCurrentButton() {
    const auto& row = allButtons[static_cast<size_t>(currentBtn.y)];
    if (currentBtn.x >= 0 && currentBtn.x < std::ssize(row)) row[static_cast<size_t>(currentBtn.x)]->Select();
    Animator* display = Display(currentBtn.y);
    // "Deselected" plays only when the row really changes; moving along a row just replays
    // "Selected".
    if (display != currentDisplay.Get()) {
        if (currentDisplay) currentDisplay->Play(Deselected);
        currentDisplay = display;
    }
    if (currentDisplay) currentDisplay->Play(Selected);
}

void CharacterCreationScreen::OnMove(Vector2 direction) {
    if (asking) return;
    const int length = RowLength(currentBtn.y);
    // Only one branch runs per move, and horizontal is tried first. Rows do not wrap: with 4
    // swatches the column stops at 3. A diagonal move against such an end falls through to the
    // vertical branches.
    if (direction.x < 0 && currentBtn.x > 0) {
        --currentBtn.x;
        SetRowIndex();
    } else if (direction.x > 0 && currentBtn.x < length - 1) {
        ++currentBtn.x;
        SetRowIndex();
    } else if (direction.y > 0 && currentBtn.y <= Skin) {
        ++currentBtn.y;
        UpdateColPosition();
    } else if (direction.y < 0 && currentBtn.y > Hair) {
        --currentBtn.y;
        UpdateColPosition();
    }
    // Runs even when nothing moved, which puts the selection back on the current swatch.
    SelectCurrentButton();
}

void CharacterCreationScreen::OnEnabled() {
    Screen::OnEnabled();
    // A question left open when the screen closed must not block it on its next opening.
    asking = false;
    SelectCurrentButton();
    if (inputInfoMobile) {
        inputInfoMobile->SetOnConfirm([self = Ref<CharacterCreationScreen>(this)] {
            if (self) self->OnSubmit();
        });
        inputInfoMobile->SetOnCancel([self = Ref<CharacterCreationScreen>(this)] {
            if (self) self->OnCancel();
        });
    }
}

// Selects again so that the new device starts from the current swatch.
void CharacterCreationScreen::OnChangeDevice(DeviceController) { SelectCurrentButton(); }

void CharacterCreationScreen::OnSubmit() {
    if (asking || !sceneObject->IsActiveInHierarchy()) return;
    // Set before the popup opens, so a second press cannot ask twice. The inputs stay off until
    // the answer is no.
    asking = true;
    if (uiSounds) uiSounds->OnPlaySubmit();
    Inputs().SetActive(false);
    UIManager::BigPopup().RequestQuestion(
        submitQuestion,
        [self = Ref<CharacterCreationScreen>(this)](bool yes) {
            if (self) self->OnPopupAnswer(yes);
        },
        true);
}

void CharacterCreationScreen::OnPopupAnswer(bool result) {
    asking = false;
    if (!result) {
        // Selects the swatch again before the inputs come back, so the next move starts from it.
        SelectCurrentButton();
        Inputs().SetActive(true);
        return;
    }
    // The indices are matched to the fields by position, so their order matters. They are set
    // before the slot is made and before onNewGame is raised, so its listeners run with the new
    // look in place.
    PlayerReference::SetCharacteristic(
        std::make_shared<PlayerCharacteristicData>(PlayerCharacteristicData{appearenceIndex, skinIndex, hairIndex}));
    PersistenceManager::NewSlot();
    onNewGame.Invoke();
}

// Leaves without a question, and the choices are not stored.
void CharacterCreationScreen::OnCancel() {
    if (asking || !FirstStepThisFrame() || !sceneObject->IsActiveInHierarchy()) return;
    if (uiSounds) uiSounds->OnPlayCancel();
    onCloseScreen.Invoke();
}

}  // namespace Morvaine::UI

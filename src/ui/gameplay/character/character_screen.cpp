#include "ui/gameplay/character/character_screen.hpp"

#include <algorithm>

#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "ui/gameplay/items/player_status_panel.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(AttributeButton, &AttributeButton::OnSelect, &AttributeButton::OnPointerEnter, &AttributeButton::OnPointerExit,
         &AttributeButton::OnPointerDown, &AttributeButton::OnPointerUp, &AttributeButton::OnFillEnd);
REGISTER(CharacterScreen, &CharacterScreen::OnSubmitPressed, &CharacterScreen::OnSubmitReleased);
REGISTER(CharacterScreenMobile, &CharacterScreenMobile::OnSubmitPressed, &CharacterScreenMobile::OnSubmitReleased);

// A button

void AttributeButton::OnCreated() {
    navigation = button->navigation;
    defaultSpeedMultiplier = fillAnimator->GetFloat(SpeedMultiplier);
}

void AttributeButton::Init(CharacterScreen* controller, BaseAttribute value) {
    characterScreen = controller;
    attribute = value;
}

void AttributeButton::UpdatePoints(int value) {
    points = value;
    attributePoints->SetText(std::to_string(points));
}

void AttributeButton::StartIncreasingLevel(float extraSpeed) {
    // The selection stays on the button while it fills.
    button->navigation = {.mode = NavigationMode::None};
    fillAnimator->SetFloat(SpeedMultiplier, defaultSpeedMultiplier + extraSpeed);
    fillAnimator->Play(Increasing, 0);
    fillStartInstance = fillStartSfx.PlaySound();
}

void AttributeButton::StopIncreasingLevel() {
    button->navigation = navigation;
    fillAnimator->SetFloat(SpeedMultiplier, defaultSpeedMultiplier);
    fillAnimator->Play(Normal, 0);
    fillStartInstance.StopImmediate();
}

void AttributeButton::OnSelect() { characterScreen->ShowDescription(*this); }

void AttributeButton::OnPointerExit() {
    inside = false;
    if (std::exchange(isPressing, false)) characterScreen->OnSubmitReleased();
}

void AttributeButton::OnPointerDown() {
    if (!inside || isPressing) return;
    isPressing = true;
    // A finger chooses the button it holds.
    characterScreen->ShowDescription(*this);
    characterScreen->OnSubmitPressed();
}

void AttributeButton::OnPointerUp() {
    if (std::exchange(isPressing, false)) characterScreen->OnSubmitReleased();
}

void AttributeButton::OnFillEnd() {
    UpdatePoints(points + 1);
    fillEndSfx.PlaySound();
    button->navigation = navigation;
    characterScreen->IncreasingLevel();
}

// The screen

void CharacterScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnSubmitPressed.Subscribe(this, &CharacterScreen::OnSubmitPressed);
    Inputs().OnSubmitReleased.Subscribe(this, &CharacterScreen::OnSubmitReleased);
    if (outsideMandalaImage) outsideMandalaColor = outsideMandalaImage->color;
    if (insideMandalaImage) insideMandalaColor = insideMandalaImage->color;
    for (auto& [attribute, button] : attributeButtons) button->Init(this, attribute);
}

void CharacterScreen::OnEnabled() {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    for (auto& [attribute, button] : attributeButtons) button->UpdatePoints(attributes.TotalPoints(attribute));
    attributePoints->SetText(std::to_string(attributes.AttributePoints));
    if (attributes.AttributePoints > 0) {
        if (outsideMandalaImage) outsideMandalaImage->color = outsideMandalaColor;
        if (insideMandalaImage) insideMandalaImage->color = insideMandalaColor;
        for (const auto& animator : {outsideMandalaAnimator, insideMandalaAnimator}) {
            if (animator) animator->speed = 1;
        }
    }
    increasingLevel = false;
    Screen::OnEnabled();
}

bool CharacterScreen::PlayerCanLevelUp() const {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    return currentBtn && attributes.AttributePoints > 0 && !attributes.IsMaxAttribute(currentBtn->Attribute());
}

void CharacterScreen::ShowDescription(AttributeButton& attributeButton) {
    if (increasingLevel && currentBtn.Get() == &attributeButton) return;
    currentBtn = &attributeButton;
    switch (attributeButton.Attribute()) {
        case BaseAttribute::Vitality:
            attributeName->SetTerm(vitalityTitle);
            description->SetTerm(vitalityDescription);
            break;
        case BaseAttribute::Strength:
            attributeName->SetTerm(strengthTitle);
            description->SetTerm(strengthDescription);
            break;
        case BaseAttribute::Dexterity:
            attributeName->SetTerm(dexterityTitle);
            description->SetTerm(dexterityDescription);
            break;
        case BaseAttribute::Wisdom:
            attributeName->SetTerm(wisdomTitle);
            description->SetTerm(wisdomDescription);
            break;
        default: throw NotImplementedError("Only the four attributes have buttons");
    }
    playerStatusPanel->ClearComparison();
    if (PlayerCanLevelUp()) playerStatusPanel->CompareLevelUpAttribute(attributeButton.Attribute());
}

void CharacterScreen::OnSubmitPressed() {
    if (!PlayerCanLevelUp() || increasingLevel) return;
    increasingLevel = true;
    levelFillExtraSpeed = 0;
    currentBtn->StartIncreasingLevel(0);
}

void CharacterScreen::OnSubmitReleased() {
    if (!increasingLevel) return;
    increasingLevel = false;
    currentBtn->StopIncreasingLevel();
}

void CharacterScreen::IncreasingLevel() {
    PlayerAttributes& attributes = *PlayerReference::Attributes;
    attributes.AddAttribute(currentBtn->Attribute());
    attributePoints->SetText(std::to_string(attributes.AttributePoints));
    increasingLevel = PlayerCanLevelUp();
    if (increasingLevel) {
        const UISettings& settings = GameSettings::UI();
        if (levelFillExtraSpeed < settings.maxLevelSpeedBoost) {
            levelFillExtraSpeed = std::min(levelFillExtraSpeed + settings.levelSpeedBoost, settings.maxLevelSpeedBoost);
        }
        playerStatusPanel->CompareLevelUpAttribute(currentBtn->Attribute());
        currentBtn->StartIncreasingLevel(levelFillExtraSpeed);
        return;
    }
    currentBtn->StopIncreasingLevel();
    playerStatusPanel->ClearComparison();
    const Color stopped = GameSettings::UI().stoppedMandalaColor;
    if (outsideMandalaImage) outsideMandalaImage->color = stopped;
    if (insideMandalaImage) insideMandalaImage->color = stopped;
    for (const auto& animator : {outsideMandalaAnimator, insideMandalaAnimator}) {
        if (animator) animator->speed = 0;
    }
}

// On a touch screen

void CharacterScreenMobile::OnEnabled() {
    CharacterScreen::OnEnabled();
    if (!firstSelection) return;
    if (!UsesSelection()) {
        ShowDescription(*firstSelection);
    } else {
        firstSelection->button->Select();
    }
}

void CharacterScreenMobile::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (UsesSelection() && firstSelection) firstSelection->button->Select();
}

}  // namespace Morvaine::UI::Gameplay

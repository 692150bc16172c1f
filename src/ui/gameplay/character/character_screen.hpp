#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/player_damage_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/screens/screen.hpp"

namespace Morvaine::UI::Gameplay {

class CharacterScreen;
class PlayerStatusPanel;

/// One attribute's button: hold it and a fill runs; each fill that completes spends a point.
class AttributeButton : public Component {
public:
    static constexpr std::string_view Increasing = "Increasing", Normal = "Normal", SpeedMultiplier = "SpeedMultiplier";

    Ref<Button> button;
    /// States "Increasing" (which calls OnFillEnd at its end) and "Normal", and the float "SpeedMultiplier".
    Ref<Animator> fillAnimator;
    Ref<Text> attributePoints;
    SoundReference fillStartSfx, fillEndSfx;
    BaseAttribute attribute = BaseAttribute::Vitality;

    BaseAttribute Attribute() const { return attribute; }
    void Init(CharacterScreen* controller, BaseAttribute value);
    void UpdatePoints(int value);
    void StartIncreasingLevel(float extraSpeed);
    void StopIncreasingLevel();

    void OnSelect();
    void OnPointerEnter() { inside = true; }
    void OnPointerExit();
    void OnPointerDown();
    void OnPointerUp();
    void OnFillEnd();

    void OnCreated() override;
    void OnEnabled() override { inside = isPressing = false; }

    FIELDS(AttributeButton, Component, button, fillAnimator, attributePoints, fillStartSfx, fillEndSfx, attribute)

private:
    Ref<CharacterScreen> characterScreen;
    SoundInstance fillStartInstance;
    Navigation navigation;
    int points = 0;
    float defaultSpeedMultiplier = 1;
    bool inside = false, isPressing = false;
};

/// Where points are spent: hold on an attribute to raise it, faster with each point of one hold.
class CharacterScreen : public Screen {
public:
    Ref<PlayerStatusPanel> playerStatusPanel;
    Ref<Text> attributePoints, attributeName, description;
    Ref<Image> outsideMandalaImage, insideMandalaImage;
    Ref<Animator> outsideMandalaAnimator, insideMandalaAnimator;
    LocalizedString vitalityTitle, vitalityDescription, strengthTitle, strengthDescription, dexterityTitle,
        dexterityDescription, wisdomTitle, wisdomDescription;
    OrderedMap<BaseAttribute, Ref<AttributeButton>> attributeButtons;

    void ShowDescription(AttributeButton& attributeButton);
    void IncreasingLevel();
    void OnSubmitPressed();
    void OnSubmitReleased();
    bool IsIncreasing() const { return increasingLevel; }
    float ExtraSpeed() const { return levelFillExtraSpeed; }

    void OnCreated() override;
    void OnEnabled() override;

    FIELDS(CharacterScreen, Screen, playerStatusPanel, attributePoints, attributeName, description, outsideMandalaImage,
           insideMandalaImage, outsideMandalaAnimator, insideMandalaAnimator, vitalityTitle, vitalityDescription,
           strengthTitle, strengthDescription, dexterityTitle, dexterityDescription, wisdomTitle, wisdomDescription,
           attributeButtons)

private:
    bool PlayerCanLevelUp() const;

    Ref<AttributeButton> currentBtn;
    Color outsideMandalaColor, insideMandalaColor;
    float levelFillExtraSpeed = 0;
    bool increasingLevel = false;
};

/// The character screen on a touch screen: the first attribute is described at once, and a pad selects it.
class CharacterScreenMobile : public CharacterScreen {
public:
    /// Described, without being selected, when the screen opens on a touch screen.
    Ref<AttributeButton> firstSelection;

    void OnEnabled() override;

    FIELDS(CharacterScreenMobile, CharacterScreen, firstSelection)

private:
    void OnChangeDevice(DeviceController device) override;
};

}  // namespace Morvaine::UI::Gameplay

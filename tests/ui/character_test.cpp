/*
 * Spends attribute points on the character screen with a simulated enter key, and checks what the
 * screen shows and what the attributes hold afterwards. A test gives the points, opens the screen,
 * selects an attribute by its path and then lets frames pass with the key held. The touch fixture
 * restarts the application in touch mode and checks the mobile screen instead.
 */
#include "data/settings/ui_settings.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/character/character_screen.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine::UI::Gameplay {
namespace {

class Character : public GameplayUITest {
protected:
    void Open(int points) {
        attributes->AttributePoints = points;
        screen = Show("ui/character")->GetComponent<CharacterScreen>();
        Frames(2);
    }
    int Spent(BaseAttribute attribute) const { return attributes->Points(attribute); }

    Ref<CharacterScreen> screen;
};

TEST_F(Character, AHeldButtonSpendsPointsFasterAndFasterUntilNoneAreLeft) {
    UISettings& settings = GameSettings::UI();
    settings.levelSpeedBoost = 0.5f;
    settings.maxLevelSpeedBoost = 1.2f;
    Open(5);
    EXPECT_FALSE(EventSystem::Selected());  // keys select nothing until they move
    Get<Selectable>("Strength")->Select();
    Frames();
    SavePicture("character");

    SimulatedInput::Hold("enter");
    std::vector<float> speeds;
    const auto fill = Get<Animator>("Strength/Fill");
    // The 400 frames end the loop if the points never run out; at the default 0.02 s a frame that
    // is 8 s.
    for (int i = 0; i < 400 && attributes->AttributePoints > 0; ++i) {
        const float speed = fill->GetFloat("SpeedMultiplier");
        // Keeps a speed when it differs from the last one kept, so the list holds the steps and
        // not the frames.
        if (speeds.empty() || speeds.back() != speed) speeds.push_back(speed);
        Frames();
    }
    SimulatedInput::Release("enter");
    Frames(2);
    EXPECT_EQ(Spent(BaseAttribute::Strength), 5);
    EXPECT_EQ(TextOf("PointsLeft/Count"), "0");
    ASSERT_GE(speeds.size(), 4u);
    // Each step adds the boost of 0.5 to a base of 1, giving 1.5 and 2.0. The next would be 2.5,
    // but the boost stops at 1.2 in all, which gives 2.2.
    EXPECT_FLOAT_EQ(speeds[1], 1.5f);
    EXPECT_FLOAT_EQ(speeds[2], 2.0f);
    EXPECT_FLOAT_EQ(speeds[3], 2.2f);
    EXPECT_EQ(Get<Image>("Mandala/Outer")->color, settings.stoppedMandalaColor);
    EXPECT_EQ(Get<Animator>("Mandala/Outer")->speed, 0);
}

TEST_F(Character, LettingGoHalfWaySpendsNothing) {
    Open(2);
    Get<Selectable>("Wisdom")->Select();
    Frames();
    SimulatedInput::Hold("enter");
    RunFor(0.3f);
    SimulatedInput::Release("enter");
    // A further second would show a point that was spent late, after the key had gone up.
    RunFor(1);
    EXPECT_EQ(Spent(BaseAttribute::Wisdom), 0);
    EXPECT_EQ(attributes->AttributePoints, 2);
    EXPECT_FALSE(screen->IsIncreasing());
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay

namespace Morvaine::UI::Gameplay {
namespace {

class TouchCharacter : public GameplayUITest {
protected:
    TouchCharacter() {
        // The option is read when the application starts, so it is set before Restart, and Begin
        // follows on the new application.
        options.touch = true;
        Restart();
        Begin();
    }
};

TEST_F(TouchCharacter, TheFirstAttributeIsDescribedWithoutASelectionUntilAPadTakesOver) {
    Spawn(R"({"InputManager": {}})");  // which hears the pad take over
    attributes->AttributePoints = 1;
    const auto screen = Show("ui/character");
    ASSERT_TRUE(screen->GetComponent<CharacterScreenMobile>());
    EXPECT_EQ(TextOf("About/Name"), LocalizedString{"screens/vitality"}.ToString());
    EXPECT_FALSE(EventSystem::Selected());
    Press("pad/dpad/left");
    ASSERT_TRUE(EventSystem::Selected());
    EXPECT_EQ(EventSystem::Selected()->name, "Vitality");
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay

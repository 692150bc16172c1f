/*
 * Drives the settings screens with simulated key and pad presses, then checks the texts on show,
 * the saved option records and the systems that use them. The base fixture starts the game anew
 * for each test, and a test about persistence calls Restart again midway, so that what it reads
 * afterwards has gone through storage. Presses build on one another: each acts on the selection
 * the one before it left, so adding, dropping or moving one changes what the later ones reach.
 */
#include "ui/settings/settings.hpp"
#include <filesystem>
#include "core/audio/audio_manager.hpp"

#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/options/option_records.hpp"
#include "engine/text/localization.hpp"
#include "support/pictures.hpp"
#include "ui/popups/popup.hpp"
#include "ui/settings/controls_settings.hpp"
#include "ui/settings/option_tabs.hpp"
#include "ui/ui_manager.hpp"
#include "ui_test.hpp"

namespace Morvaine::UI {
namespace {

class SettingsScreen : public UITest {
protected:
    void Open() {
        // Zeroed on each opening, so a count of 1 means that this opening was closed exactly once.
        // The callback holds the fixture's own pointer and must not be called after the fixture is
        // gone.
        closed = 0;
        UIManager::Settings().OpenSettings([this] { ++closed; });
        RunFor(0.3);
    }
    // A hidden object gives "(hidden)" instead of a null access, so a comparison fails with a
    // readable text. A visible one must carry a Text, since the component is used unchecked.
    static std::string TextOf(std::string_view name) {
        const auto shown = Canvases::FindVisible(name);
        return shown ? shown->GetComponent<Text>()->GetText() : "(hidden)";
    }

    int closed = 0;
};

TEST_F(SettingsScreen, ALaunchWritesTheDefaultOptionsBeforeAnyScreenOpens) {
    EXPECT_TRUE(PersistenceManager::ContainsGlobalFile<AudioOptionsData>());
    EXPECT_TRUE(PersistenceManager::ContainsGlobalFile<GameplayOptionsData>());
    EXPECT_TRUE(PersistenceManager::ContainsGlobalFile<InputOptionsData>());
    EXPECT_TRUE(PersistenceManager::ContainsGlobalFile<VideoOptionsData>());
    const auto gameplay = PersistenceManager::LoadGlobalFile<GameplayOptionsData>();
    EXPECT_TRUE(gameplay.subWeaponCombo && gameplay.damagePopup && gameplay.screenShake && gameplay.gamepadVibration);
    EXPECT_EQ(PersistenceManager::LoadGlobalFile<AudioOptionsData>().masterVolume, 10);
}

TEST_F(SettingsScreen, AResolutionTheScreenCannotShowIsReplacedAndToldOnce) {
    // Saved before Restart, because the size is checked while the game starts. The log count of
    // exactly 1 also fails if the message is repeated in the frames that follow.
    PersistenceManager::SaveGlobalFile(VideoOptionsData{.resolutionWidth = 7, .resolutionHeight = 5});
    Restart();
    Frames(3);
    EXPECT_EQ(Logged("Resolution not allowed (w:7, h:5)"), 1);
    // The replacement reaches the saved record too, so the next start would not meet 7 by 5 again.
    EXPECT_GT(PersistenceManager::LoadGlobalFile<VideoOptionsData>().resolutionWidth, 7);
}

TEST_F(SettingsScreen, APadChangesEveryKindOfOptionAndTheyOutlastARestart) {
    SimulatedInput::PlugPad();
    // Pressed before the settings open, so the pad is already the device last used when they
    // appear.
    Press("pad/dpad/left");
    Open();
    EXPECT_EQ(SelectedName(), "Language Tab");
    // Right enters the tab's panel, down goes to the next language and south chooses it. The
    // heading changes at once, with the screen still open.
    Press("pad/dpad/right");
    Press("pad/dpad/down");
    Press("pad/buttonSouth");
    EXPECT_EQ(Localization::CurrentLanguage(), "es");
    EXPECT_EQ(TextOf("Heading"), "Ajustes");
    Press("pad/buttonEast");
    EXPECT_EQ(SelectedName(), "Language Tab");

    Press("pad/dpad/down");  // video
    EXPECT_EQ(SelectedName(), "Video Tab");
    Press("pad/dpad/down");  // sound
    EXPECT_EQ(SelectedName(), "Audio Tab");
    Press("pad/buttonSouth");
    EXPECT_EQ(SelectedName(), "Master");
    // The master volume starts at 10, so three steps left give 7, shown as 70%.
    for (int i = 0; i < 3; ++i) Press("pad/dpad/left");
    EXPECT_EQ(TextOf("Master/Percent"), "70%");
    Press("pad/dpad/down");
    // One step on the music row, from 10 to 9; the value is checked only after the restart.
    Press("pad/dpad/left");
    SavePicture("settings_sound");

    Press("pad/buttonEast");
    Press("pad/dpad/down");  // gameplay
    Press("pad/buttonSouth");
    EXPECT_EQ(SelectedName(), "Combo");
    EXPECT_EQ(TextOf("Difficulty/Value"), "---");
    Press("pad/dpad/left");  // combo off
    for (int i = 0; i < 4; ++i) Press("pad/dpad/down");
    Press("pad/dpad/left");  // vibration off
    SavePicture("settings_gameplay");
    // Proves an order: when the change is announced, persistence must already return the new
    // vibration value. Announcing before saving would leave this false.
    bool heard = false;
    GameplaySettings::OnChangeGameplaySettings.Subscribe(this, [&](const GameplayOptionsData& options) {
        heard = !options.gamepadVibration && PersistenceManager::ContainsGlobalFile<GameplayOptionsData>() &&
                !PersistenceManager::LoadGlobalFile<GameplayOptionsData>().gamepadVibration;
    });
    // The first press only goes back from the panel to its tab, so nothing has closed yet; the
    // second closes the screen and runs the callback once.
    Press("pad/buttonEast");
    EXPECT_EQ(closed, 0);
    Press("pad/buttonEast");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(PlayerInputs::SubWeaponCombo());

    Restart();
    Frames(3);
    const auto audio = PersistenceManager::LoadGlobalFile<AudioOptionsData>();
    EXPECT_EQ(audio.masterVolume, 7);
    EXPECT_EQ(audio.musicVolume, 9);
    const auto gameplay = PersistenceManager::LoadGlobalFile<GameplayOptionsData>();
    EXPECT_FALSE(gameplay.subWeaponCombo);
    EXPECT_FALSE(gameplay.gamepadVibration);
    // Screen shake was never touched, so it must come back on: saving two changed options must not
    // disturb the others.
    EXPECT_TRUE(gameplay.screenShake);
    EXPECT_FALSE(PlayerInputs::SubWeaponCombo());
    EXPECT_EQ(Localization::CurrentLanguage(), "es");
    Open();
    Press("downArrow");
    Press("downArrow");
    Press("enter");
    EXPECT_EQ(TextOf("Master/Percent"), "70%");
}

TEST_F(SettingsScreen, OptionsTheDiskRefusesAreToldAndHeldUntilTheGameCloses) {
    // A folder where the global file goes: every write of it is refused.
    const std::string global = LocalStreamModule::GetPathFromKey("Global");
    // The file has to go first, as a folder cannot be made under the name of an existing file. The
    // inner folder keeps the outer one from being empty, so it cannot simply be removed or
    // replaced by a rename.
    std::filesystem::remove(global);
    std::filesystem::create_directories(global + "/in the way");

    Open();
    Press("downArrow");
    Press("downArrow");
    Press("enter");
    ASSERT_EQ(SelectedName(), "Master");
    // Two steps down from 10 give 8, shown as 80%.
    Press("leftArrow");
    Press("leftArrow");
    EXPECT_EQ(TextOf("Master/Percent"), "80%");
    Press("escape");
    Press("escape");  // the settings close, and save
    // A refused save does not hold the screen open: it still closes, and reports it once.
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(Canvases::FindVisible("Notice/Ribbon"));
    EXPECT_EQ(TextOf("Notice/Ribbon/Line"), "The settings could not be saved: they hold until the game closes");
    EXPECT_GE(Logged("The options could not be saved"), 1);
    SavePicture("settings_not_saved");

    // What the player chose stays in use, and shows when the settings open again.
    EXPECT_EQ(PersistenceManager::LoadGlobalFile<AudioOptionsData>().masterVolume, 8);
    Open();
    Press("downArrow");
    Press("downArrow");
    Press("enter");
    EXPECT_EQ(TextOf("Master/Percent"), "80%");
    RunFor(4);  // in real seconds, it goes by itself
    EXPECT_FALSE(Canvases::FindVisible("Notice/Ribbon"));
}

TEST_F(SettingsScreen, AReboundKeyIsKeptAndRestoringAllAsksFirst) {
    Open();
    // Four steps from the language tab pass video, sound and gameplay and end on controls.
    for (int i = 0; i < 4; ++i) Press("downArrow");
    EXPECT_EQ(SelectedName(), "Controls Tab");
    // The highlight has shown the panel already; choosing the tab leads into it.
    EXPECT_TRUE(Canvases::FindVisible("Keyboard"));
    Press("enter");
    EXPECT_EQ(SelectedName(), "Keyboard");
    Press("enter");
    ASSERT_TRUE(Canvases::FindVisible("Key Jump"));
    EXPECT_EQ(SelectedName(), "Key Jump");
    Press("enter");
    EXPECT_TRUE(Canvases::FindVisible("Key Jump/Waiting"));
    // While the row waits, the next key becomes the binding instead of acting on the menu.
    Press("j", 0.4);
    EXPECT_NE(PersistenceManager::LoadGlobalFile<InputOptionsData>().bindingOverrides.find("<Keyboard>/j"),
              std::string::npos);
    SavePicture("settings_controls");

    Restart();
    Frames(3);
    // Asks the input system itself, which shows that the saved override was applied at the start
    // and not merely stored.
    EXPECT_NE(InputManager::OverrideBindings().find("<Keyboard>/j"), std::string::npos);
    Open();
    UIManager::Settings().controlsSettings->OnOpenPCDevice();
    RunFor(0.3);
    Press("space");
    ASSERT_TRUE(UIManager::BigPopup().IsOpen());
    // Restoring happens only after this answer to the popup; the selection then returns to the
    // first key row.
    Press("leftArrow");
    Press("enter", 0.5);
    EXPECT_EQ(PersistenceManager::LoadGlobalFile<InputOptionsData>().bindingOverrides, "");
    EXPECT_EQ(SelectedName(), "Key Jump");
    Press("escape");
    EXPECT_FALSE(Canvases::FindVisible("Key Jump"));
    EXPECT_EQ(SelectedName(), "Keyboard");
}

}  // namespace
}  // namespace Morvaine::UI

namespace Morvaine::UI {
namespace {

class TouchSettings : public UITest {
protected:
    TouchSettings() {
        // Set before Restart so that the new start sees it. The base constructor has already
        // started the game once without touch, so the intro is a new object and has to be held
        // again.
        options.touch = true;
        Restart();
        Frames(3);
        HoldTheIntro();
    }
};

// The credits panel has no prompt bar of its own; opening it once read one before the first.
TEST_F(TouchSettings, TheCreditsOpenAndCloseLikeEveryOtherPanel) {
    // With touch on, the settings must be the mobile kind; any other kind makes the cast null and
    // ends the test here.
    auto* settings = dynamic_cast<SettingsMobile*>(&UIManager::Settings());
    ASSERT_TRUE(settings);
    int closed = 0;
    settings->OpenSettings([&closed] { ++closed; });
    RunFor(0.3);
    settings->OnOpenCredits();
    RunFor(0.3);
    EXPECT_TRUE(settings->credits->IsActiveSelf());
    Press("escape");
    EXPECT_FALSE(settings->credits->IsActiveSelf());
}

}  // namespace
}  // namespace Morvaine::UI

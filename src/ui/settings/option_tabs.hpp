#pragma once

#include <memory>

#include "data/options/option_records.hpp"
#include "engine/audio/sound_event.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"
#include "engine/host/screen.hpp"
#include "engine/text/localization.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/navigator.hpp"

namespace Morvaine {
struct GameSlotData;
}

namespace Morvaine::UI {

using UIElements::Navigator;

/// Tells the player, over any screen, when the disk refused the options: what they chose holds until the game closes.
void TellUnsaved(bool saved);

/// Three volumes on a scale of 0 to 10, applied at once and saved when the tab is hidden.
class AudioSettings : public Screen {
public:
    Ref<Slider> masterVolume, musicVolume, sfxVolume;
    Ref<Text> masterVolumeText, musicVolumeText, sfxVolumeText;

    void LoadAudioSettings();
    void OnSetMasterVolume(float volume);
    void OnSetMusicVolume(float volume);
    void OnSetSFXVolume(float volume);
    static void SetVolume(Text* display, SoundBus soundGroup, float volume);
    const AudioOptionsData& Data() const { return audioData; }

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(AudioSettings, Screen, masterVolume, musicVolume, sfxVolume, masterVolumeText, musicVolumeText,
           sfxVolumeText)

private:
    AudioOptionsData audioData;
};

/// The screen modes that fit the game's shape, full screen and vertical sync.
class VideoSettings : public Screen {
public:
    LocalizedString enabledText, disabledText;
    Ref<Navigator> resolutionNavigator, fullScreenNavigator, vsyncNavigator;
    /// Accepted widths over heights, both ends included.
    Vector2 AspectRatioRange{1.6f, 1.8f};
    static constexpr int MinResolution = 240;

    void LoadVideoSettings();
    void SetupNavigators();
    void SetResolution(int resolutionIndex);
    void SetFullscreen(int isFullscreen);
    void SetVSync(int vSync);
    void UpdateFullScreenTexts();
    const std::vector<DisplayMode>& Resolutions() const { return resolutions; }
    const VideoOptionsData& Data() const { return videoData; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(VideoSettings, Screen, enabledText, disabledText, resolutionNavigator, fullScreenNavigator, vsyncNavigator,
           AspectRatioRange)

private:
    std::vector<std::string> ToggleOptions() const;
    void Apply() const;

    std::vector<DisplayMode> resolutions;
    VideoOptionsData videoData;
};

/// The four gameplay switches, and the difficulty of the slot in play.
class GameplaySettings : public Screen {
public:
    /// Optional.
    Ref<Navigator> subWeaponComboNavigator;
    Ref<Navigator> difficultyNavigator, damagePopupNavigator, screenShakeNavigator, gamepadVibrationNavigator;
    LocalizedString enabledText, disabledText, easyText, normalText, hardText;

    /// Raised as the tab is hidden, once the options are on disk.
    static inline Event<const GameplayOptionsData&> OnChangeGameplaySettings;
    /// A difficulty chosen for the journey, here or as a new one begins: -1 easy, 0 normal, 1 hard.
    static inline Event<int> OnChangeDifficulty;

    void LoadGameSettings();
    void CheckDifficulty();
    void UpdateNavigators();
    void OnSetSubWeaponCombo(int index) { gameplayData.subWeaponCombo = index == 1; }
    void OnSetDamagePopup(int index) { gameplayData.damagePopup = index == 1; }
    void OnSetScreenShake(int index) { gameplayData.screenShake = index == 1; }
    void OnSetGamepadVibration(int index) { gameplayData.gamepadVibration = index == 1; }
    void OnSetDifficulty(int index);
    const GameplayOptionsData& Data() const { return gameplayData; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(GameplaySettings, Screen, subWeaponComboNavigator, difficultyNavigator, damagePopupNavigator,
           screenShakeNavigator, gamepadVibrationNavigator, enabledText, disabledText, easyText, normalText, hardText)

private:
    std::vector<std::string> ToggleText() const;
    std::vector<std::string> DifficultyText() const;

    GameplayOptionsData gameplayData;
    std::shared_ptr<GameSlotData> gameSlotData;
};

}  // namespace Morvaine::UI

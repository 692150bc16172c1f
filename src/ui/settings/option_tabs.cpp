/*
 * Runs the audio, video and gameplay option tabs. Each tab keeps its options record in memory,
 * fills its widgets from the global file and writes the record back when it is hidden. Volume and
 * display changes reach the engine at once, while the gameplay switches reach listeners only
 * through an event raised as that tab is hidden. The difficulty is kept apart, in the record of
 * the slot in play. A navigator's entry count tells the code what state it is in, so texts are
 * replaced only when the count fits.
 */
#include "ui/settings/option_tabs.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "core/audio/audio_manager.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/log.hpp"
#include "engine/base/statics.hpp"
#include "engine/host/preferences.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI {
namespace {

/// The record in the global file, or else its default, which is saved at once.
template <class T>
T LoadOrCreate(T fallback = {}) {
    if (PersistenceManager::ContainsGlobalFile<T>()) return PersistenceManager::LoadGlobalFile<T>();
    // A refused save only raises the notice: the caller still gets the defaults to work with.
    TellUnsaved(PersistenceManager::SaveGlobalFile(fallback));
    return fallback;
}

}  // namespace

RESET_ON_SHUTDOWN(GameplaySettings::OnChangeDifficulty);

void TellUnsaved(bool saved) {
    if (saved) return;
    // The record in memory keeps what the player chose, so the choice holds until the game closes.
    Log::Error("The options could not be saved");
    // This shows nothing before a UIManager exists, and then only the log tells of the failure.
    UIManager::ShowNotice(LocalizedString{"settings/not_saved"});
}

REGISTER(AudioSettings, &AudioSettings::OnSetMasterVolume, &AudioSettings::OnSetMusicVolume,
         &AudioSettings::OnSetSFXVolume);
REGISTER(VideoSettings, &VideoSettings::SetResolution, &VideoSettings::SetFullscreen, &VideoSettings::SetVSync);
REGISTER(GameplaySettings, &GameplaySettings::OnSetSubWeaponCombo, &GameplaySettings::OnSetDamagePopup,
         &GameplaySettings::OnSetScreenShake, &GameplaySettings::OnSetGamepadVibration,
         &GameplaySettings::OnSetDifficulty);

// Runs at launch and again whenever the tab is shown, so the file is read anew each time. The
// sliders are set without raising their handlers, so SetVolume is called by hand to bring the
// labels and buses in line.
void AudioSettings::LoadAudioSettings() {
    audioData = LoadOrCreate<AudioOptionsData>();
    masterVolume->SetValueWithoutNotify(audioData.masterVolume);
    musicVolume->SetValueWithoutNotify(audioData.musicVolume);
    sfxVolume->SetValueWithoutNotify(audioData.sfxVolume);
    SetVolume(masterVolumeText.Get(), SoundBus::Master, audioData.masterVolume);
    SetVolume(musicVolumeText.Get(), SoundBus::Music, audioData.musicVolume);
    SetVolume(sfxVolumeText.Get(), SoundBus::SFX, audioData.sfxVolume);
}

// Changes the record in memory only; the file is written once, in OnDisabled, and not at every
// step of the slider.
void AudioSettings::OnSetMasterVolume(float volume) {
    audioData.masterVolume = volume;
    SetVolume(masterVolumeText.Get(), SoundBus::Master, volume);
}

void AudioSettings::OnSetMusicVolume(float volume) {
    audioData.musicVolume = volume;
    SetVolume(musicVolumeText.Get(), SoundBus::Music, volume);
}

void AudioSettings::OnSetSFXVolume(float volume) {
    audioData.sfxVolume = volume;
    SetVolume(sfxVolumeText.Get(), SoundBus::SFX, volume);
}

// Counts on whole steps from 0 to 10: a zero is put after the number, so 7 reads 70% and the bus
// gets 0.7.
void AudioSettings::SetVolume(Text* display, SoundBus soundGroup, float volume) {
    // 10 reads 100%, and 0 reads 00%.
    if (display) display->SetText(fmt::format("{}0%", volume));
    // An error stops here, so a load still goes on to the remaining buses.
    try {
        AudioManager::SetVolume(soundGroup, volume / 10);
    } catch (const std::exception& error) {
        Log::Error("The volume could not be set: {}", error.what());
    }
}

void AudioSettings::OnEnabled() {
    Screen::OnEnabled();
    LoadAudioSettings();
}

void AudioSettings::OnDisabled() {
    Screen::OnDisabled();
    TellUnsaved(PersistenceManager::SaveGlobalFile(audioData));
}

void VideoSettings::OnCreated() {
    Screen::OnCreated();
    UpdateFullScreenTexts();
    Localization::OnLanguageChanged().Subscribe(this, &VideoSettings::UpdateFullScreenTexts);
}

void VideoSettings::OnDestroyed() {
    Screen::OnDestroyed();
    Localization::OnLanguageChanged().Unsubscribe(this, &VideoSettings::UpdateFullScreenTexts);
}

// The order is the meaning: index 0 is off and 1 is on, as SetFullscreen and SetVSync read it.
std::vector<std::string> VideoSettings::ToggleOptions() const {
    return {disabledText.ToString(), enabledText.ToString()};
}

void VideoSettings::UpdateFullScreenTexts() {
    for (const auto& navigator : {fullScreenNavigator, vsyncNavigator}) {
        if (navigator && navigator->Count() == 2) navigator->UpdateTexts(ToggleOptions());
    }
}

void VideoSettings::LoadVideoSettings() {
    UpdateFullScreenTexts();
    const DisplayMode current = Engine::Screen::CurrentMode();
    videoData = LoadOrCreate<VideoOptionsData>({current.width, current.height, true, 1});
    // This comes before Apply because it may replace a stored size the display does not offer.
    SetupNavigators();
    Apply();
}

void VideoSettings::Apply() const {
    Engine::Screen::SetResolution(videoData.resolutionWidth, videoData.resolutionHeight, videoData.fullScreen);
    Engine::Screen::SetVSync(videoData.vSync != 0);
}

// Builds resolutions and texts side by side, so the index the resolution navigator reports is also
// the index into resolutions.
void VideoSettings::SetupNavigators() {
    fullScreenNavigator->Init(ToggleOptions(), videoData.fullScreen ? 1 : 0);
    vsyncNavigator->Init(ToggleOptions(), videoData.vSync != 0 ? 1 : 0);

    resolutions.clear();
    std::vector<std::string> texts;
    for (const DisplayMode& mode : Engine::Screen::Modes()) {
        if (mode.width < MinResolution || mode.height < MinResolution) continue;
        const float ratio = static_cast<float>(mode.width) / static_cast<float>(mode.height);
        // With the default range, 1920 x 1080 (1.78) stays and 1024 x 768 (1.33) is dropped.
        if (ratio < AspectRatioRange.x || ratio > AspectRatioRange.y) continue;
        std::string text = fmt::format("{} x {}", mode.width, mode.height);
        if (std::ranges::find(texts, text) != texts.end()) continue;
        resolutions.push_back(mode);
        texts.push_back(std::move(text));
    }
    if (resolutions.empty()) {
        // A display with no mode of our shape keeps the size it has.
        const DisplayMode current = Engine::Screen::CurrentMode();
        resolutions.push_back(current);
        texts.push_back(fmt::format("{} x {}", current.width, current.height));
    }
    const auto found = std::ranges::find_if(resolutions, [this](const DisplayMode& mode) {
        return mode.width == videoData.resolutionWidth && mode.height == videoData.resolutionHeight;
    });
    if (found != resolutions.end()) {
        resolutionNavigator->Init(std::move(texts), static_cast<int>(found - resolutions.begin()));
        return;
    }
    const DisplayMode& last = resolutions.back();
    Log::Error("Resolution not allowed (w:{}, h:{})\nResolution changing to (w:{}, h:{})", videoData.resolutionWidth,
               videoData.resolutionHeight, last.width, last.height);
    // Only the record changes here; the engine gets the new size when LoadVideoSettings goes on to
    // Apply.
    videoData.resolutionWidth = last.width;
    videoData.resolutionHeight = last.height;
    // Kept at once, so that the settings' second set-up at launch finds the size it may use.
    TellUnsaved(PersistenceManager::SaveGlobalFile(videoData));
    resolutionNavigator->Init(std::move(texts), static_cast<int>(resolutions.size()) - 1);
}

void VideoSettings::SetResolution(int resolutionIndex) {
    const DisplayMode& mode = resolutions.at(static_cast<size_t>(resolutionIndex));
    Engine::Screen::SetResolution(mode.width, mode.height, Engine::Screen::IsFullScreen());
    videoData.resolutionWidth = mode.width;
    videoData.resolutionHeight = mode.height;
}

void VideoSettings::SetFullscreen(int isFullscreen) {
    videoData.fullScreen = isFullscreen == 1;
    Engine::Screen::SetFullScreen(videoData.fullScreen);
}

void VideoSettings::SetVSync(int vSync) {
    videoData.vSync = vSync;
    Engine::Screen::SetVSync(vSync != 0);
}

void VideoSettings::OnDisabled() {
    Screen::OnDisabled();
    TellUnsaved(PersistenceManager::SaveGlobalFile(videoData));
}

std::vector<std::string> GameplaySettings::ToggleText() const {
    return {disabledText.ToString(), enabledText.ToString()};
}

std::vector<std::string> GameplaySettings::DifficultyText() const {
    return {easyText.ToString(), normalText.ToString(), hardText.ToString()};
}

void GameplaySettings::OnCreated() {
    Screen::OnCreated();
    // Settings::ShowTab reads this to choose where to lead in; when it is null, the first control
    // of the panel is taken.
    firstSelected = subWeaponComboNavigator;
    UpdateNavigators();
    Localization::OnLanguageChanged().Subscribe(this, &GameplaySettings::UpdateNavigators);
}

void GameplaySettings::OnDestroyed() {
    Screen::OnDestroyed();
    Localization::OnLanguageChanged().Unsubscribe(this, &GameplaySettings::UpdateNavigators);
}

// A difficulty navigator with three entries is reworded and an empty one gets a placeholder. One
// with a single entry is left alone, as that is CheckDifficulty's placeholder or its combat
// display.
void GameplaySettings::UpdateNavigators() {
    const auto toggles = ToggleText();
    if (difficultyNavigator && difficultyNavigator->Count() == 3) difficultyNavigator->UpdateTexts(DifficultyText());
    if (difficultyNavigator && difficultyNavigator->Count() == 0) difficultyNavigator->Init({"---"}, 0);
    for (const auto& navigator :
         {subWeaponComboNavigator, damagePopupNavigator, screenShakeNavigator, gamepadVibrationNavigator}) {
        if (!navigator) continue;
        if (navigator->Count() == 2) {
            navigator->UpdateTexts(toggles);
        } else {
            // The switches start as on until LoadGameSettings sets the stored values.
            navigator->Init(toggles, 1);
        }
    }
}

void GameplaySettings::OnEnabled() {
    Screen::OnEnabled();
    CheckDifficulty();
    LoadGameSettings();
}

void GameplaySettings::CheckDifficulty() {
    if (Preferences::GetInt("CurrentSlot", -1) == -1 || !PersistenceManager::Contains<GameSlotData>()) {
        difficultyNavigator->Init({"---"}, 0);
        // Without a record, OnSetDifficulty and OnDisabled leave the slot alone.
        gameSlotData = nullptr;
        return;
    }
    // The live record, so that the next autosave keeps the change.
    gameSlotData = PersistenceManager::Load<std::shared_ptr<GameSlotData>>();
    const int mode = gameSlotData->difficultyMode;
    // In combat the single entry shows the mode but cannot change it, since OnSetDifficulty asks
    // for three.
    if (PlayerReference::PlayerInCombat) {
        const LocalizedString& name = mode == 0 ? normalText : mode == 1 ? hardText : easyText;
        difficultyNavigator->Init({name.ToString()}, 0);
        return;
    }
    // Modes run from -1 to 1 and entries from 0 to 2: easy, -1, becomes 0, and an out-of-range 5
    // is held at 1 and shows as hard, 2.
    difficultyNavigator->Init(DifficultyText(), std::clamp(mode, -1, 1) + 1);
}

void GameplaySettings::LoadGameSettings() {
    gameplayData = LoadOrCreate<GameplayOptionsData>();
    UpdateNavigators();
    const auto set = [](const Ref<Navigator>& navigator, bool on) {
        if (navigator) navigator->SetIndex(on ? 1 : 0);
    };
    set(subWeaponComboNavigator, gameplayData.subWeaponCombo);
    set(damagePopupNavigator, gameplayData.damagePopup);
    set(screenShakeNavigator, gameplayData.screenShake);
    set(gamepadVibrationNavigator, gameplayData.gamepadVibration);
}

// Undoes the shift of CheckDifficulty: entry 2 stores mode 1. The slot's record changes at once
// and is saved in OnDisabled.
void GameplaySettings::OnSetDifficulty(int index) {
    if (!gameSlotData || difficultyNavigator->Count() != 3) return;
    gameSlotData->difficultyMode = index - 1;
    Preferences::SetInt("difficulty", index - 1);
    OnChangeDifficulty.Invoke(index - 1);
}

void GameplaySettings::OnDisabled() {
    Screen::OnDisabled();
    // The file is written before the event is raised, so a listener that reads it finds the new
    // options; if the save fails, the event still carries them.
    TellUnsaved(PersistenceManager::SaveGlobalFile(gameplayData));
    if (gameSlotData) PersistenceManager::Save(gameSlotData);
    OnChangeGameplaySettings.Invoke(gameplayData);
}

}  // namespace Morvaine::UI

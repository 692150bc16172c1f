#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/host/profiler.hpp"
#include "input/input_handlers.hpp"

namespace Morvaine::DevTools {

/// Frame time, memory, resolution and draw calls, written over the game a few times a second.
class ProfilerStatistics {
public:
    static constexpr long long MBScale = 1048576;

    /// Seconds between refreshes.
    float updateRate = 0.1f;
    Ref<Text> debugText;

    void Init(bool active);
    void Enable();
    void Disable();
    void ToogleActivation() { active ? Disable() : Enable(); }
    /// The sum of the samples over the capacity, so a new recorder reads low until it is full.
    static double GetRecorderFrameAverage(const ProfilerRecorder& recorder);
    void Update(float unscaledDeltaTime);

    bool IsActive() const { return active; }

    FIELDS(ProfilerStatistics, void, updateRate, debugText)

private:
    ProfilerRecorder mainThreadTimeRecorder, gcMemoryRecorder, systemMemoryRecorder, drawCallsCountRecorder;
    float deltaTime = 0, updateCounter = 0;
    bool active = false;
};

/// Lights one mark for each of the hero's controls that is held, through the same blockers as the hero.
class PlayerInputDebug {
public:
    Ref<SceneObject> panel;
    Ref<SceneObject> directionalUp, directionalDown, directionalLeft, directionalRight, jump, dash, rope, switchBuild,
        view, primarySkill, secondarySkill, primaryPotion, secondaryPotion;

    void Init(Object& owner);
    void Dispose(Object& owner);
    void ToogleActivation() { SetActivePanel(!active); }
    void SetActivePanel(bool enabled);
    void OnPlayerInputBlocked(bool blocked);
    void Update();

    bool IsActive() const { return active; }

    FIELDS(PlayerInputDebug, void, panel, directionalUp, directionalDown, directionalLeft, directionalRight, jump, dash,
           rope, switchBuild, view, primarySkill, secondarySkill, primaryPotion, secondaryPotion)

private:
    std::unique_ptr<PlayerInputs> playerInputs;
    bool active = false;
};

/// The developers' overlays of the gameplay scene, each switched on by a flag of the platform settings: statistics
/// (I), the input marks (Y) and hiding the interface (U).
class ApplicationTools : public Component {
public:
    ProfilerStatistics profiller;
    PlayerInputDebug playerInputDebug;

    /// For the whole run: an interface hidden in one scene stays hidden in the next.
    static inline bool ShowingUI = true;
    static inline Event<> OnToggleUI;

    static bool DebugProfiler();
    static bool PlayerInputDebugEnabled();

    void SetFrameRate(int frameRate);

    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

    FIELDS(ApplicationTools, Component, profiller, playerInputDebug)

private:
    void OnStatistics();
    void OnPlayerInputDebug();
    void OnUpdateUI();

    std::unique_ptr<ApplicationToolsInputs> inputs;
};

/// Shows or hides its groups with the developers' interface switch.
class UIVisibilityTool : public Component {
public:
    std::vector<Ref<CanvasGroup>> uiGroup;

    void OnCreated() override;
    void OnUpdateUI();

    FIELDS(UIVisibilityTool, Component, uiGroup)
};

}  // namespace Morvaine::DevTools

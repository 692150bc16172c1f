/*
 * Drives the developers' overlays: a statistics text, marks for held controls, and a switch that
 * hides the interface. ApplicationTools listens to its own key inputs, checks the matching
 * platform flag and passes the request on, and its Update feeds both panels every frame. The
 * interface switch works through the static ShowingUI and OnToggleUI, which link it to each
 * UIVisibilityTool without either holding the other.
 */
#include "devtools/application_tools.hpp"

#include <fmt/format.h>
#include "data/player_model/player_reference.hpp"

#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/statics.hpp"
#include "engine/base/time.hpp"
#include "engine/host/application.hpp"
#include "engine/host/screen.hpp"

namespace Morvaine::DevTools {

REGISTER(ApplicationTools, &ApplicationTools::SetFrameRate);
REGISTER(UIVisibilityTool, &UIVisibilityTool::OnUpdateUI);
RESET_ON_SHUTDOWN(ApplicationTools::ShowingUI, ApplicationTools::OnToggleUI);

namespace {

// Lets a panel leave out marks: an unset reference is passed over.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Statistics

void ProfilerStatistics::Init(bool startActive) {
    if (startActive) {
        // Recorders start only here, so an overlay that begins hidden has none running.
        Enable();
    } else if (debugText) {
        debugText->sceneObject->SetActive(false);
    }
}

void ProfilerStatistics::Enable() {
    active = true;
    if (debugText) debugText->sceneObject->SetActive(true);
    // The one recorder whose samples are averaged; the other three are read by their last value.
    mainThreadTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Main Thread", 15);
    systemMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "System Used Memory");
    gcMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Reserved Memory");
    drawCallsCountRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count");
}

void ProfilerStatistics::Disable() {
    active = false;
    if (debugText) debugText->sceneObject->SetActive(false);
    for (ProfilerRecorder* recorder :
         {&mainThreadTimeRecorder, &systemMemoryRecorder, &gcMemoryRecorder, &drawCallsCountRecorder})
        recorder->Dispose();
}

double ProfilerStatistics::GetRecorderFrameAverage(const ProfilerRecorder& recorder) {
    const int capacity = recorder.Capacity();
    // Guards the division below for a recorder without room for samples.
    if (capacity == 0) return 0;
    double sum = 0;
    for (const long long sample : recorder.Samples()) sum += static_cast<double>(sample);
    return sum / capacity;
}

void ProfilerStatistics::Update(float unscaledDeltaTime) {
    updateCounter += unscaledDeltaTime;
    // Moves a tenth of the way to the newest frame, which steadies the figure: from 0.020, a frame
    // of 0.030 gives 0.021. It stands before the check for active, so it stays current while the
    // text is hidden.
    deltaTime += (unscaledDeltaTime - deltaTime) * 0.1f;
    if (!active || updateCounter < updateRate) return;
    // Keeps the remainder, so that refreshes hold their average rate when frames don't divide it
    // evenly.
    updateCounter -= updateRate;

    std::string text;
    text.reserve(500);
    // The two figures have different sources: the rate comes from the smoothed frame time, the
    // milliseconds from the main thread recorder. The factor is about a millionth, so an average
    // of 16,000,000 prints as 16.0 ms.
    text += fmt::format("Graphics: {0:.1f} FPS ({1:.1f} ms)\n", 1 / deltaTime,
                        GetRecorderFrameAverage(mainThreadTimeRecorder) * 9.999999974752427e-7);
    text += fmt::format("Memory -> GC: {0} MB, System: {1} MB\n", gcMemoryRecorder.LastValue() / MBScale,
                        systemMemoryRecorder.LastValue() / MBScale);
    // Height first: that is how the developers read it on a phone held sideways.
    text += fmt::format("Resolution {0}x{1} / {2} {3} / Draw Calls Count: {4}\n", Screen::Height(), Screen::Width(),
                        "DPI", Screen::Dpi(), drawCallsCountRecorder.LastValue());
    if (debugText) debugText->SetText(text);
}

// Input marks

void PlayerInputDebug::Init(Object& owner) {
    // Starts from the current blocking state, because the event subscribed to below reports later
    // changes only.
    playerInputs = std::make_unique<PlayerInputs>(PlayerReference::InputActive());
    // Subscribed in the owner's name, as this class is a plain member and no Object. The lambda
    // holds a pointer to this, so Dispose has to run before the member goes away.
    PlayerReference::OnPlayerInputBlockSet.Subscribe(&owner, [this](bool blocked) { OnPlayerInputBlocked(blocked); });
}

void PlayerInputDebug::OnPlayerInputBlocked(bool blocked) {
    if (playerInputs) playerInputs->SetActive(!blocked);
}

void PlayerInputDebug::Dispose(Object& owner) {
    playerInputs.reset();
    PlayerReference::OnPlayerInputBlockSet.UnsubscribeAll(&owner);
}

void PlayerInputDebug::SetActivePanel(bool enabled) {
    active = enabled;
    Show(panel, enabled);
}

void PlayerInputDebug::Update() {
    // There are no inputs to read when the platform flag kept Init from being called.
    if (!active || !playerInputs) return;
    const Vector2 direction = playerInputs->Direction();
    // The axes are tested apart, so a diagonal lights two marks and a zero direction clears all
    // four.
    Show(directionalUp, direction.y > 0);
    Show(directionalDown, direction.y < 0);
    Show(directionalLeft, direction.x < 0);
    Show(directionalRight, direction.x > 0);
    Show(jump, playerInputs->JumpPressed());
    Show(dash, playerInputs->DashPressed());
    Show(rope, playerInputs->RopePressed());
    Show(switchBuild, playerInputs->SwitchBuildPressed());
    Show(primarySkill, playerInputs->PrimarySkillPressed());
    Show(secondarySkill, playerInputs->SecondarySkillPressed());
    Show(primaryPotion, playerInputs->PrimaryPotionPressed());
    Show(secondaryPotion, playerInputs->SecondaryPotionPressed());
}

// The component

bool ApplicationTools::DebugProfiler() { return GameSettings::Platform().profiler; }
bool ApplicationTools::PlayerInputDebugEnabled() { return GameSettings::Platform().playerInputDebug; }

void ApplicationTools::SetFrameRate(int frameRate) { Application::SetTargetFrameRate(frameRate); }

void ApplicationTools::OnCreated() {
    inputs = std::make_unique<ApplicationToolsInputs>(true);
    inputs->OnStatistics.Subscribe(this, &ApplicationTools::OnStatistics);
    inputs->OnToggleUI.Subscribe(this, &ApplicationTools::OnUpdateUI);
    inputs->OnPlayerInputDebug.Subscribe(this, &ApplicationTools::OnPlayerInputDebug);
    profiller.Init(DebugProfiler());
    if (PlayerInputDebugEnabled()) playerInputDebug.Init(*this);
}

// Both calls are made whatever the flags say; each panel checks its own active state.
void ApplicationTools::Update() {
    profiller.Update(Time::UnscaledDelta());
    playerInputDebug.Update();
}

void ApplicationTools::OnDestroyed() {
    inputs.reset();
    // The flag is read again here, so it has to keep the value it had in OnCreated for Dispose to
    // match Init.
    if (PlayerInputDebugEnabled()) playerInputDebug.Dispose(*this);
}

void ApplicationTools::OnStatistics() {
    if (DebugProfiler()) profiller.ToogleActivation();
}

void ApplicationTools::OnPlayerInputDebug() {
    if (PlayerInputDebugEnabled()) playerInputDebug.SetActivePanel(!playerInputDebug.IsActive());
}

void ApplicationTools::OnUpdateUI() {
    if (!GameSettings::Platform().hideUI) return;
    // Flipped before the event is raised, since the listeners read the flag and get no argument.
    ShowingUI = !ShowingUI;
    OnToggleUI();
}

// Interface switch

void UIVisibilityTool::OnCreated() {
    // Takes on the current state at once: the interface may have been hidden before this object
    // existed, and the event tells of changes only.
    OnUpdateUI();
    ApplicationTools::OnToggleUI.Subscribe(this, &UIVisibilityTool::OnUpdateUI);
}

void UIVisibilityTool::OnUpdateUI() {
    for (const Ref<CanvasGroup>& group : uiGroup) {
        // Only the opacity changes, so the groups' objects stay active while hidden. Showing sets
        // full opacity, whatever the group had before.
        if (group) group->alpha = ApplicationTools::ShowingUI ? 1.f : 0.f;
    }
}

}  // namespace Morvaine::DevTools

/*
 * Averages the frame rate, matches it to a configured band and raises an event when the tier
 * changes, on which listeners switch their scene objects. The controller is shared and made on
 * first use, and the current tier is kept outside it, in this file. A listener applies the present
 * tier as it starts and then turns the check on. The post-processing and full-screen components
 * take no part in the tiers: they change the picture when they are enabled or disabled.
 */
#include "world/quality/quality.hpp"

#include <algorithm>

#include "engine/base/statics.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine::Quality {

REGISTER(PerformanceConfiguration);
REGISTER(PerformanceController);
REGISTER(PerformanceListener, &PerformanceListener::OnTierChanged);
REGISTER(PerformanceDisabler);
REGISTER(PostProcessingChanger, &PostProcessingChanger::ChangePostProcess, &PostProcessingChanger::RestorePostProcess);
REGISTER(SimpleDesaturateFeature);

namespace {

Ref<PerformanceController> instance;
/// What the picture was graded with before any changer; the same for every changer.
std::optional<Ref<PostProcessSettings>> postProcessorSettingsFallback;
/// Every run begins low, until the frame rate has settled.
PerformanceTiers currentTier = PerformanceTiers::Low;

// Statics last as long as the process, so without the reset a later run in it would begin with the
// old tier and old subscribers.
RESET_ON_SHUTDOWN(instance, postProcessorSettingsFallback, currentTier, PerformanceController::onTierChanged);

// Seconds before the first check after a start, a pause or a change of tier. Otherwise checks come
// one second apart.
constexpr float SettledRate = 5;

}  // namespace

PerformanceTiers PerformanceConfiguration::CheckTier(float fps) const {
    // The first band that fits wins, so order matters where bands overlap. A band of 0 to 60 holds
    // 59.9 but not 60, and bands that meet at 60 leave exactly 60 without a tier.
    for (const PerformanceTier& band : tiers) {
        if (static_cast<float>(band.triggers.x) < fps && fps < static_cast<float>(band.triggers.y)) return band.tier;
    }
    return PerformanceTiers::None;
}

PerformanceTiers PerformanceController::CurrentTier() { return currentTier; }

PerformanceController& PerformanceController::Instance() {
    if (!instance) {
        const Ref<SceneObject> host = SceneObject::Create("[PERFORMANCE]");
        Scenes::Move(*host, *Scenes::All().front());
        instance = host->AddComponent<PerformanceController>();
    }
    return *instance;
}

void PerformanceController::OnStarted() {
    conf = Catalogue::Load<PerformanceConfiguration>("settings/PerformanceConfiguration");
}

void PerformanceController::ActivePerformanceCheck() {
    PerformanceController& controller = Instance();
    controller.updateCounter = 0;
    controller.updateRate = SettledRate;
    controller.active = true;
}

// Leaves `active` alone, so measuring goes on after a fresh wait. It tests `instance` instead of
// calling Instance, so that tearing down a listener does not create a controller.
void PerformanceController::PausePerformanceCheck() {
    if (!instance) return;
    instance->updateRate = SettledRate;
    instance->updateCounter = 0;
}

void PerformanceController::DeactivePerformanceCheck() {
    PerformanceController& controller = Instance();
    controller.active = false;
    controller.updateCounter = 0;
    controller.updateRate = SettledRate;
    // No event is raised here: objects already switched stay as they are, and a listener that
    // starts later reads Low.
    currentTier = PerformanceTiers::Low;
}

void PerformanceController::Update() {
    if (!active || !conf) return;
    const float frame = Time::UnscaledDelta();
    // Each frame closes a tenth of the gap, so one frame of 0.116 moves an average of 0.016 to
    // 0.026. The average begins at 0, which would read as far too high a rate, and the first wait
    // gives it time to climb.
    deltaTime += (frame - deltaTime) * 0.1f;
    updateCounter += frame;
    if (updateCounter < updateRate) return;
    // Subtracting keeps the overshoot: a counter of 1.02 at a rate of 1 carries 0.02 into the next
    // round.
    updateCounter -= updateRate;
    updateRate = 1;
    currentFPS = deltaTime > 0 ? 1 / deltaTime : 0;
    const PerformanceTiers tier = conf->CheckTier(currentFPS);
    if (tier == PerformanceTiers::None || tier == currentTier) return;
    // Set before the event, so a subscriber that asks for CurrentTier gets the new one.
    currentTier = tier;
    onTierChanged.Invoke(tier);
    updateRate = SettledRate;
}

void PerformanceListener::OnCreated() {
    std::vector<PerformanceTiers> seen;
    for (const PerformanceTierRoom& entry : tiers) {
        // OnTierChanged uses the first entry it finds, so a second one for the same tier would
        // never take effect.
        if (std::ranges::count(seen, entry.tier) > 0) {
            throw ContentError(fmt::format("{}: the tier {} is listed twice", Describe(), EnumName(entry.tier)));
        }
        seen.push_back(entry.tier);
    }
}

void PerformanceListener::OnStarted() {
    PerformanceController::onTierChanged.Subscribe(this, &PerformanceListener::OnTierChanged);
    // The event comes only on a change, so the present tier has to be applied by hand.
    OnTierChanged(PerformanceController::CurrentTier());
    PerformanceController::ActivePerformanceCheck();
}

void PerformanceListener::OnDestroyed() {
    PerformanceController::onTierChanged.Unsubscribe(this, &PerformanceListener::OnTierChanged);
    PerformanceController::PausePerformanceCheck();
}

void PerformanceListener::OnTierChanged(PerformanceTiers tier) {
    const auto entry = std::ranges::find(tiers, tier, &PerformanceTierRoom::tier);
    if (entry == tiers.end()) return;
    // Hiding comes first, so an object in both lists ends up shown.
    for (const Ref<SceneObject>& object : entry->disabled) {
        if (object) object->SetActive(false);
    }
    for (const Ref<SceneObject>& object : entry->enabled) {
        if (object) object->SetActive(true);
    }
}

void PostProcessingChanger::GetPostProcessor() {
    // Filled once, before the first changer sets its own grading, so a later changer cannot record
    // another's as the original. The optional tells "not taken yet" apart from a null setting.
    if (!postProcessorSettingsFallback) postProcessorSettingsFallback = Rendering::PostProcess();
}

void PostProcessingChanger::ChangePostProcess() {
    GetPostProcessor();
    Rendering::SetPostProcess(postProcessorSettings);
}

void PostProcessingChanger::RestorePostProcess() {
    GetPostProcessor();
    // Goes back to the original grading, even if another changer's was in force before this one.
    Rendering::SetPostProcess(*postProcessorSettingsFallback);
}

void PostProcessingChanger::OnEnabled() {
    if (triggerOnEnable) ChangePostProcess();
}

void PostProcessingChanger::OnDisabled() {
    if (onDisableSetOriginal) RestorePostProcess();
}

void SimpleDesaturateFeature::OnEnabled() { Rendering::SetFullScreenPass(material, area); }

void SimpleDesaturateFeature::OnDisabled() { Rendering::SetFullScreenPass(nullptr); }

}  // namespace Morvaine::Quality

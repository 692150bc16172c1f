#pragma once

#include "engine/content/asset.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class Material;
struct PostProcessSettings;
}  // namespace Morvaine::inline Engine

namespace Morvaine::Quality {

enum class PerformanceTiers { Low, High, None };

/// A band of frame rates, both ends left out, and the tier it stands for.
struct PerformanceTier {
    PerformanceTiers tier = PerformanceTiers::Low;
    Vector2Int triggers{0, 60};

    FIELDS(PerformanceTier, void, tier, triggers)
};

/// The bands, at "settings/PerformanceConfiguration".
struct PerformanceConfiguration : Record {
    std::vector<PerformanceTier> tiers;

    FIELDS(PerformanceConfiguration, Record, tiers)

    /// None when no band holds the rate.
    PerformanceTiers CheckTier(float fps) const;
};

/// Watches the frame rate of the whole run and names the tier that it settles in.
class PerformanceController : public Component {
public:
    bool active = false;
    float currentFPS = 0;
    float updateRate = 1;

    FIELDS(PerformanceController, Component)

    static inline Event<PerformanceTiers> onTierChanged;

    static PerformanceTiers CurrentTier();
    static void ActivePerformanceCheck();
    static void PausePerformanceCheck();
    static void DeactivePerformanceCheck();
    /// The one controller, made on first use.
    static PerformanceController& Instance();

    void OnStarted() override;

private:
    void Update() override;
    Ref<PerformanceConfiguration> conf;
    float deltaTime = 0, updateCounter = 0;
};

/// The objects to show and hide in one tier.
struct PerformanceTierRoom {
    PerformanceTiers tier = PerformanceTiers::Low;
    std::vector<Ref<SceneObject>> enabled, disabled;

    FIELDS(PerformanceTierRoom, void, tier, enabled, disabled)
};

/// Shows a scene's costly touches only while the device keeps up.
class PerformanceListener : public Component {
public:
    std::vector<PerformanceTierRoom> tiers{{.tier = PerformanceTiers::Low}, {.tier = PerformanceTiers::High}};

    FIELDS(PerformanceListener, Component, tiers)

    void OnTierChanged(PerformanceTiers tier);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

/// Stops the measuring while its scene is open.
class PerformanceDisabler : public Component {
public:
    FIELDS(PerformanceDisabler, Component)
    void OnStarted() override { PerformanceController::DeactivePerformanceCheck(); }
};

/// Grades the picture its own way while it is enabled.
class PostProcessingChanger : public Component {
public:
    bool triggerOnEnable = true, onDisableSetOriginal = true;
    Ref<PostProcessSettings> postProcessorSettings;

    FIELDS(PostProcessingChanger, Component, triggerOnEnable, onDisableSetOriginal, postProcessorSettings)

    void ChangePostProcess();
    void RestorePostProcess();
    static void GetPostProcessor();

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Runs the whole picture through a material, such as the rolling fog of the caves, while it is enabled.
class SimpleDesaturateFeature : public Component {
public:
    Ref<Material> material;
    /// For a material that only lays something over the picture: the part of the screen that it can change, from
    /// (0, 0) at the bottom left to (1, 1). Nothing outside it is drawn.
    Rect area{0, 0, 1, 1};

    FIELDS(SimpleDesaturateFeature, Component, material, area)

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Morvaine::Quality

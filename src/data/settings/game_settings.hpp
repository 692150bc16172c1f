#pragma once

#include "core/shell/settings_registry.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/event.hpp"

namespace Morvaine {

struct AlchemySettings;
struct AreasSettings;
struct GeneralSettings;
struct ItemSettings;
struct MapSettings;
struct PlatformSettings;
struct PlayerSettings;
struct SceneObjectsSettings;
struct ShopSettings;
struct UISettings;

enum class EnvironmentState { Develop, Staging, Release };

/// One complete set of the game's tuning.
struct EnvironmentSettings : Record {
    Ref<AlchemySettings> alchemySettings;
    Ref<AreasSettings> areasSettings;
    Ref<GeneralSettings> generalSettings;
    Ref<ItemSettings> itemSettings;
    /// A MapSettings, which only the world knows.
    Ref<Record> mapSettings;
    Ref<PlatformSettings> platformSettings;
    Ref<PlayerSettings> playerSettings;
    Ref<SceneObjectsSettings> sceneObjectsSettings;
    Ref<ShopSettings> shopSettings;
    Ref<UISettings> uiSettings;

    FIELDS(EnvironmentSettings, Record, alchemySettings, areasSettings, generalSettings, itemSettings, mapSettings,
           platformSettings, playerSettings, sceneObjectsSettings, shopSettings, uiSettings)
};

/// The way to every tuning value. The accessors look afresh at each call, so keep none of their results in a static;
/// they throw NullReferenceError before Initialize and for a record that is not assigned.
struct GameSettings : SettingsRegistry {
    Morvaine::EnvironmentState environment = Morvaine::EnvironmentState::Develop;
    Ref<EnvironmentSettings> develop, staging, release;

    static inline Morvaine::EnvironmentState EnvironmentState = Morvaine::EnvironmentState::Develop;
    static inline OrderedMap<Morvaine::EnvironmentState, Ref<EnvironmentSettings>> Datas;
    /// Raised by every Initialize.
    static inline Event<> OnChangeEnvironment;

    void Initialize() override;

    static EnvironmentSettings& Environment();
    static AlchemySettings& Alchemy() { return *Environment().alchemySettings; }
    static AreasSettings& Areas() { return *Environment().areasSettings; }
    static GeneralSettings& General() { return *Environment().generalSettings; }
    static ItemSettings& Item() { return *Environment().itemSettings; }
    static PlatformSettings& Platform() { return *Environment().platformSettings; }
    static PlayerSettings& Player() { return *Environment().playerSettings; }
    static SceneObjectsSettings& SceneObjects() { return *Environment().sceneObjectsSettings; }
    static ShopSettings& Shop() { return *Environment().shopSettings; }
    static UISettings& UI() { return *Environment().uiSettings; }
    template <class T = MapSettings>
    static T& Map() {
        return *Environment().mapSettings.As<T>();
    }

    FIELDS(GameSettings, SettingsRegistry, environment, develop, staging, release)
};

}  // namespace Morvaine

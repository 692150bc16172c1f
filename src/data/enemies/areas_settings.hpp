/*
 * Gathers one reference per area into a single record, so that enemy settings are reached from one
 * place. The area types are only declared ahead, which spares users of this header from including
 * every enemy definition.
 */
#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine {

struct CaveSettings;
struct ForestSettings;
struct CitySettings;
struct TempleSettings;
struct CathedralSettings;
struct FloatLandsSettings;
struct MorvaineSettings;

/// The enemy records by area: `GameSettings::Areas().cave->bat`.
struct AreasSettings : Record {
    Ref<CaveSettings> cave;
    Ref<ForestSettings> forest;
    Ref<CitySettings> city;
    Ref<TempleSettings> temple;
    Ref<CathedralSettings> cathedral;
    Ref<FloatLandsSettings> floatLands;
    Ref<MorvaineSettings> morvaine;

    FIELDS(AreasSettings, Record, cave, forest, city, temple, cathedral, floatLands, morvaine)
};

}  // namespace Morvaine

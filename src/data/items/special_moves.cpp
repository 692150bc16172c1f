/*
 * Registers the special moves and derives their titles.
 */
#include "data/items/special_moves.hpp"

#include "core/utils/string_utils.hpp"
#include "data/projectiles/projectile.hpp"

namespace Morvaine {

REGISTER(MagicShield);
REGISTER(MeteorStorm);
REGISTER(MultipleAttacks);
REGISTER(MultiplesArrows);
REGISTER(SpinAttack);
REGISTER(ThrustSpecial);
REGISTER(UltimateBeam);

// The object is polymorphic, so typeid sees the derived class; renaming a class changes its title.
std::string SpecialMove::Title() const { return StringExtensions::GetNiceString(ShortTypeName(typeid(*this))); }

}  // namespace Morvaine

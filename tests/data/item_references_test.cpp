/*
 * Walks the reflected fields of item records and reports references that are empty or cannot be
 * resolved. ItemCheck descends from a record through shared pointers, containers and nested
 * records, and keeps its findings from one call to the next, so a single checker can sum up a
 * whole catalogue. Two tests run it over the items labelled "Item", once for faults and once for
 * the classes they carry; the third feeds it a staff with two known faults.
 */
#include <fmt/format.h>

#include <set>

#include "data/data_test.hpp"
#include "data/items/equipment.hpp"

namespace Morvaine {
namespace {

/// What one item record holds wrongly: each entry names the item and the field ("magic.spellProjectile",
/// "equipmentEffects[0].prefab"). Also collects the classes of the effects and moves that it carries.
class ItemCheck {
public:
    std::vector<std::string> faults;
    std::set<const Type*> carried;

    void Check(const std::string& address, const ItemData& item) {
        this->address = address;
        const auto* weapon = dynamic_cast<const WeaponItemData*>(&item);
        // False for anything that is not a weapon, so such an item may leave its "magic."
        // references empty too.
        spellsUsed = weapon && weapon->MagicAvailable();
        Visit(PlaceOf(const_cast<ItemData&>(item)), "");
    }

private:
    /// Fields that may stay empty: a trail may keep the standard material, and only a mage's weapon casts spells.
    bool MayBeEmpty(const std::string& path) const {
        return path.ends_with("trailData.material") || (!spellsUsed && path.starts_with("magic."));
    }

    void Visit(Place place, const std::string& path) {
        const Type& type = *place.type;
        switch (type.kind) {
            case Type::Kind::Reference: CheckReference(*static_cast<const AnyRef*>(place.address), path); break;
            case Type::Kind::Shared:
                // A null pointer is skipped without a fault. The pointee keeps the path of its
                // pointer, which gives "equipmentEffects[0].prefab" with no extra step in between.
                if (const Place pointee = type.pointee(place.address)) {
                    carried.insert(pointee.type);
                    Visit(pointee, path);
                }
                break;
            case Type::Kind::List:
            case Type::Kind::Dictionary:
            case Type::Kind::Optional:
                for (size_t i = 0; i < type.count(place.address); ++i) {
                    // Entries are named by position, for dictionaries as well.
                    Visit({&type.element(), type.at(place.address, i)}, fmt::format("{}[{}]", path, i));
                }
                break;
            case Type::Kind::Record:
                place.ForEachField([&](std::string_view name, Place field) {
                    // A top-level name gets no leading dot; the "magic." prefix test in MayBeEmpty
                    // relies on that.
                    Visit(field, path.empty() ? std::string(name) : fmt::format("{}.{}", path, name));
                });
                break;
            default: break;
        }
    }

    void CheckReference(const AnyRef& reference, const std::string& path) {
        if (!reference.IsSet()) {
            if (!MayBeEmpty(path)) faults.push_back(fmt::format("{}: {} is empty", address, path));
            return;
        }
        try {
            if (!reference.Pointer()) faults.push_back(fmt::format("{}: {} has gone", address, path));
        } catch (const ContentError& error) {
            // Catching here lets the walk go on, so one bad reference does not hide those after
            // it.
            faults.push_back(fmt::format("{}: {} names nothing of its kind ({})", address, path, error.what()));
        }
    }

    std::string address;
    bool spellsUsed = false;
};

using ItemReferences = DataTest;

TEST_F(ItemReferences, EveryItemFillsTheReferencesThatItsKindUses) {
    ItemCheck check;
    for (const std::string& address : Catalogue::WithLabel("Item"))
        check.Check(address, *Catalogue::Load<ItemData>(address));
    // Comparing with an empty list, rather than its size, prints each fault when the test fails.
    EXPECT_EQ(check.faults, std::vector<std::string>{});
}

TEST_F(ItemReferences, AnEmptyOrUnknownReferenceIsNamedWithItsItemAndField) {
    const auto& staff = dynamic_cast<const ItemData&>(BuildAsset(R"({"type": "WeaponItemData", "weaponClass": "Mage",
        "iconSprite": "art/items/weapons/pilgrim_sword", "menuSprite": "art/items/weapons/pilgrim_sword",
        "gameSprite": "art/weapons/pilgrim_sword", "backWeaponSprite": "art/weapons/pilgrim_sword",
        "weaponMaterial": "materials/sprite", "animator": "animation/hero/weapons/pilgrim_sword",
        "magic": {"shortSpell": "player/projectiles/strikes", "shortSpellVFX": "effects/skills/amber_pulse"},
        "equipmentEffects": [{"type": "ChainLighting", "prefab": "effects/skills/red_pulse"}]})"));
    ItemCheck check;
    check.Check("items/test_staff", staff);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(check.faults.size(), 2u) << fmt::format("{}", fmt::join(check.faults, "\n"));
    // Faults come in the order of the reflected fields, not of the text above, where "magic"
    // stands first.
    EXPECT_TRUE(check.faults[0].starts_with("items/test_staff: equipmentEffects[0].prefab names nothing"))
        << check.faults[0];
    EXPECT_EQ(check.faults[1], "items/test_staff: magic.spellProjectile is empty") << "a mage's staff casts spells";
}

TEST_F(ItemReferences, BetweenThemTheItemsCarryEveryEffectAndSpecialMove) {
    ItemCheck check;
    for (const std::string& address : Catalogue::WithLabel("Item"))
        check.Check(address, *Catalogue::Load<ItemData>(address));
    // std::cref keeps the identity of the two types; copies in the list would break the comparison
    // with &base.
    for (const Type& base : {std::cref(TypeOf<SkillEffect>()), std::cref(TypeOf<SpecialMove>())}) {
        for (const Type* kind : Type::Derived(base)) {
            // The base itself and classes without a create function need no item.
            if (kind != &base && kind->create)
                EXPECT_TRUE(check.carried.contains(kind)) << kind->name << " is carried by no item";
        }
    }
}

}  // namespace
}  // namespace Morvaine

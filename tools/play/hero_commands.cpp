#include <fmt/core.h>

#include "data/items/equipment.hpp"
#include "data/player_model/player_attributes.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/enums.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// The slot that the equipment screen would give an item of this kind; none for a relic or the like.
std::optional<SlotType> SlotOf(const ItemData& item) {
    if (dynamic_cast<const WeaponItemData*>(&item)) return SlotType::Weapon;
    if (dynamic_cast<const ShieldItemData*>(&item)) return SlotType::Shield;
    if (dynamic_cast<const ArrowItemData*>(&item)) return SlotType::Arrow;
    if (dynamic_cast<const SubWeaponItemData*>(&item)) return SlotType::SubWeapon;
    if (dynamic_cast<const ArmorItemData*>(&item)) return SlotType::Armor;
    if (dynamic_cast<const AccessoryItemData*>(&item)) return SlotType::PrimaryAcessory;
    if (dynamic_cast<const PotionItemData*>(&item)) return SlotType::PrimaryPotion;
    return std::nullopt;
}

/// Hands the hero an item, and wears it as the equipment screen would: `equip items/weapons/yew_bow`. An orb raises
/// its meter once.
void Equip(Playthrough&, const Words& words) {
    if (!PlayerReference::Inventory) throw Failure("there is no hero to hand anything to");
    const Ref<ItemData> item = Catalogue::Load<ItemData>(words.Text(0));
    // An orb is taken as a pickup gives it: it raises its meter and goes to no bag.
    if (dynamic_cast<const OrbItemData*>(item.Get())) {
        PlayerReference::GrantItem(item, 1);
        return;
    }
    auto& inventory = *PlayerReference::Inventory;
    inventory.AddItem(item, 10);
    if (const auto slot = SlotOf(*item)) {
        inventory.SetEquippedItem(dynamic_cast<EquipmentItemData*>(item.Get()), *slot);
        PlayerReference::InvokeUpdateArsenal();
    }
}

/// Brings the hero up to a level as fights would, by experience, and spends the points that come with it in turn on
/// the attributes named, or on strength and vitality as a fighter does: `level 22 Strength Vitality`. Its meters are
/// filled. A script that starts deep in the world plays with the hero the road would bring there.
void Level(Playthrough& game, const Words& words) {
    if (!PlayerReference::Attributes) throw Failure("there is no hero to raise");
    PlayerAttributes& hero = *PlayerReference::Attributes;
    const int wanted = static_cast<int>(words.Number(0));
    std::vector<BaseAttribute> spend;
    for (size_t i = 1; i < words.Count(); ++i) {
        const auto entries = EnumEntries<BaseAttribute>();
        const auto found = std::ranges::find(entries, words.Text(i), &EnumEntry::name);
        if (found == entries.end()) throw Failure(fmt::format("\"{}\" is not an attribute", words.Text(i)));
        spend.push_back(static_cast<BaseAttribute>(found->value));
    }
    if (spend.empty()) spend = {BaseAttribute::Strength, BaseAttribute::Vitality};
    for (int guard = 0; hero.Level < wanted && guard < 1000; ++guard) {
        PlayerReference::InvokeGiveXP(std::max(hero.NextLevelXP - hero.CurrentXP, 1));
        game.Step();
    }
    if (hero.Level < wanted) throw Failure(fmt::format("the hero stops at level {}", hero.Level));
    for (size_t next = 0; hero.AttributePoints > 0; ++next) {
        const BaseAttribute attribute = spend[next % spend.size()];
        if (hero.IsMaxAttribute(attribute)) break;
        hero.AddAttribute(attribute);
    }
    PlayerReference::InvokeUpdateAttributes();
    hero.CurrentHP = hero.MaxHP();
    hero.CurrentMP = static_cast<float>(hero.MaxMP());
    hero.CurrentSP = static_cast<float>(hero.MaxSP());
    game.Step();
}

/// The shape of a collider in its object's own units, as a closed line.
std::vector<Vector2> OutlineOf(const Collider& collider) {
    std::vector<Vector2> points;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector2 half = box->size / 2;
        for (const Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                                     Vector2{-half.x, half.y}, Vector2{-half.x, -half.y}}) {
            points.push_back(collider.offset + corner);
        }
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        constexpr int Sides = 24;
        for (int i = 0; i <= Sides; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / Sides;
            points.push_back(collider.offset + Vector2{std::cos(angle), std::sin(angle)} * circle->radius);
        }
    }
    return points;
}

/// Draws the colliders of the named layers, each layer in its own colour, so that a picture shows where blows land:
/// `outline PlayerAttack PlayerPiercing Shield`. The outlines ride with their objects and show while they are on;
/// colliders that appear later get theirs when the command runs again.
void Outline(Playthrough&, const Words& words) {
    static constexpr Color Palette[] = {{1, 0.25f, 0.2f, 1}, {1, 0.8f, 0.1f, 1}, {0.3f, 0.6f, 1, 1},
                                        {0.3f, 1, 0.4f, 1},  {1, 0.4f, 1, 1},    {0.3f, 1, 1, 1}};
    for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>(Inactive::Include)) {
        SceneObject& object = *collider->sceneObject;
        size_t index = 0;
        while (index < words.Count() && object.GetLayer() != Layer::Named(words.Text(index))) ++index;
        if (index == words.Count()) continue;
        const std::string name = fmt::format("[outline {}]", static_cast<const void*>(collider.Get()));
        bool drawn = false;
        for (const auto& child : collider->transform->Children()) drawn = drawn || child->sceneObject->name == name;
        const auto points = OutlineOf(*collider);
        if (drawn || points.empty()) continue;
        const auto line = SceneObject::Create(name, collider->transform)->AddComponent<LineRenderer>();
        line->useWorldSpace = false;
        line->points = points;
        line->width = 0.02f / std::max(0.01f, std::abs(collider->transform->LossyScale().x));
        const Color color = Palette[index % std::size(Palette)];
        line->gradient.colorKeys = {{color, 0}, {color, 1}};
        line->gradient.alphaKeys = {{0.9f, 0}, {0.9f, 1}};
        line->sortingLayer = *SortingLayer::Find("Foreground");
    }
}

/// Hangs a rope ring where the hero can reach it, DX ahead (the way that it faces) and DY above its feet:
/// `ring 1.6 2.9`.
void Ring(Playthrough& game, const Words& words) {
    const Ref<SceneObject> hero = Scenes::FindObject("Player");
    if (!hero) throw Failure("there is no hero to hang a ring for");
    const Vector2 feet = hero->transform->Position();
    const float ahead = words.Number(0) * (hero->transform->Right().x < 0 ? -1.f : 1.f);
    Instantiate(Catalogue::Load<Template>("world/objects/rope_ring"),
                {.position = Vector3{feet + Vector2{ahead, words.Number(1)}, 0}});
    game.Step();
}

}  // namespace

AT_STARTUP(AddCommand("equip ITEM", Equip));
AT_STARTUP(AddCommand("level LEVEL [ATTRIBUTE...]", Level));
AT_STARTUP(AddCommand("ring DX DY", Ring));
AT_STARTUP(AddCommand("outline LAYER...", Outline));

}  // namespace Morvaine::Play

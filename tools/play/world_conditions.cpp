#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/files.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/content/json.hpp"
#include "engine/host/application.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "playthrough.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Play {

namespace {

/// room ADDRESS: the hero is in that room, it has finished loading and play goes on. An address may have blanks.
Verdict RoomIs(const Words& words) {
    const std::string& current = Level::LevelManager::CurrentRoomInfo.Address;
    const bool settled = !Level::LevelManager::IsLoading() && Time::Scale() > 0;
    return {current == fmt::format("{}", fmt::join(words.list, " ")) && settled,
            fmt::format("the room is \"{}\"{}", current, settled ? "" : ", still loading")};
}

/// loading: a change of room is under way.
Verdict Loading(const Words&) {
    const bool loading = Level::LevelManager::IsLoading();
    return {loading, loading ? "a room is loading" : "no room is loading"};
}

/// saves: what the data folder holds reads back whole. Slot 0, where there is one, is a journey with a room; the
/// options are there and were not thrown away as damaged; the preferences are whole JSON.
Verdict SavesRead(const Words&) {
    const std::string slotPath = LocalStreamModule::GetPathFromKey("SaveSlot0");
    if (Files::Exists(slotPath)) {
        const auto slot = PersistenceManager::LoadDataFromSlot<std::shared_ptr<GameSlotData>>(0, nullptr);
        if (!Files::Exists(slotPath)) return {false, "slot 0 was damaged, and has been moved aside"};
        if (!slot || slot->roomAddress.empty()) return {false, "slot 0 holds no journey"};
    }
    if (!Files::Exists(LocalStreamModule::GetPathFromKey("Global"))) return {false, "the options file is missing"};
    const auto preferences = Files::Read(Application::DataFolder() + "/preferences.json");
    try {
        if (preferences) Json::Parse(*preferences);
    } catch (const std::exception& error) {
        return {false, fmt::format("the preferences are damaged: {}", error.what())};
    }
    return {true, "every file reads back"};
}

/// gold COMPARISON AMOUNT: the hero's purse, as in "gold > 0" or "gold == 12".
Verdict GoldIs(const Words& words) {
    if (!PlayerReference::Inventory) return {false, "there is no hero"};
    const int gold = PlayerReference::Inventory->Gold();
    const int amount = RoundToInt(words.Number(1));
    const std::string& comparison = words.Text(0);
    const bool holds = comparison == "=="   ? gold == amount
                       : comparison == "!=" ? gold != amount
                       : comparison == ">"  ? gold > amount
                       : comparison == ">=" ? gold >= amount
                       : comparison == "<"  ? gold < amount
                       : comparison == "<=" ? gold <= amount
                                            : false;
    return {holds, fmt::format("the hero has {} gold", gold)};
}

/// Where a thing of the world draws on screen: a sprite's bounds, or the line that a sign's words take up. Nothing
/// for what is inactive or faded out.
std::optional<Rect> DrawnOnScreen(const std::string& name) {
    const Ref<SceneObject> object = Scenes::FindObject(name);
    const Ref<Camera> camera = Camera::Main();
    if (!object || !camera) return std::nullopt;
    Rect world;
    if (Text* text = FindEnabled<Text>(*object)) {
        if (text->stateTint.a * text->color.a <= 0) return std::nullopt;
        RectTransform& rect = RectTransform::Of(*object);
        world = rect.WorldRect();
        const float local = rect.LocalRect().width;
        const float drawn = local > 0 ? text->PreferredSize(LayoutAxis::Horizontal) * world.width / local : 0;
        if (drawn < world.width) world = {world.Center().x - drawn / 2, world.y, drawn, world.height};
    } else if (const SpriteRenderer* sprite = FindEnabled<SpriteRenderer>(*object)) {
        if (sprite->color.a <= 0) return std::nullopt;
        world = sprite->WorldBounds();
    } else {
        return std::nullopt;
    }
    return Rect::FromCorners(camera->WorldToScreenPoint(world.Min()), camera->WorldToScreenPoint(world.Max()));
}

/// whole OBJECT: a thing of the world shows, and none of it is cut off by the screen's edges, nor so near one that its
/// outline touches it: a hundredth of the screen is kept clear.
Verdict IsWhole(const Words& words) {
    const auto drawn = DrawnOnScreen(words.Text(0));
    if (!drawn) return {false, "it does not show"};
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const float clearX = width / 100, clearY = height / 100;
    const bool whole = drawn->x >= clearX && drawn->y >= clearY && drawn->Max().x <= width - clearX &&
                       drawn->Max().y <= height - clearY;
    return {whole, fmt::format("it takes ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) of {:.0f}x{:.0f}", drawn->x, drawn->y,
                               drawn->Max().x, drawn->Max().y, width, height)};
}

/// clear OBJECT OBJECT: a thing of the world shows, and a piece of the interface or another thing of the world that
/// shows covers none of it.
Verdict IsClear(const Words& words) {
    const auto first = DrawnOnScreen(words.Text(0));
    if (!first) return {false, fmt::format("\"{}\" does not show", words.Text(0))};
    std::optional<Rect> second = DrawnOnScreen(words.Text(1));
    if (!second) {
        if (const auto shown = Canvases::FindVisible(words.Text(1))) second = Canvases::VisibleRect(*shown);
    }
    if (!second) return {true, fmt::format("\"{}\" does not show", words.Text(1))};
    if (!first->Overlaps(*second)) return {true, "they are apart"};
    const Rect shared = Intersection(*first, *second);
    return {false, fmt::format("they share {:.0f}x{:.0f} pixels at ({:.0f}, {:.0f})", shared.width, shared.height,
                               shared.x, shared.y)};
}

}  // namespace

AT_STARTUP(AddCondition("gold COMPARISON AMOUNT", GoldIs));
AT_STARTUP(AddCondition("saves", SavesRead));
AT_STARTUP(AddCondition("room ADDRESS...", RoomIs));
AT_STARTUP(AddCondition("loading", Loading));
AT_STARTUP(AddCondition("whole OBJECT", IsWhole));
AT_STARTUP(AddCondition("clear OBJECT OBJECT", IsClear));

}  // namespace Morvaine::Play

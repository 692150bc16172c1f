// Goals that a script gives the hero instead of key presses, so that a change of tuning or of a room's shape does
// not break the script: the driver turns each goal into the keys a player would press.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_attributes.hpp"
#include "data/player_model/player_reference.hpp"
#include "enemies/enemy.hpp"
#include "engine/base/time.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene.hpp"
#include "playthrough.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"
#include "world/level/level_manager.hpp"
#include "world/level/room.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine::Play {

namespace {

constexpr const char* Right = "d";
constexpr const char* Left = "a";
constexpr const char* Jump = "space";
constexpr const char* Strike = "k";
constexpr const char* Down = "s";
constexpr const char* Potion = "1";

std::string NameOf(const Words& words) { return fmt::format("{}", fmt::join(words.list, " ")); }

Transform& Hero() {
    const Ref<SceneObject> hero = Scenes::FindObject("Player");
    if (!hero) throw Failure("there is no hero");
    return *hero->transform;
}

/// The object of that name nearest the hero: the rooms beside the hero's are loaded too, with objects of the same
/// names. "Door 0 0 up/Spawn" is a Spawn under such a door.
Ref<SceneObject> Nearest(const std::string& name) {
    const size_t slash = name.rfind('/');
    const std::string parent = slash == std::string::npos ? "" : name.substr(0, slash);
    const std::string own = slash == std::string::npos ? name : name.substr(slash + 1);
    Ref<SceneObject> best;
    float bestDistance = Infinity;
    const Vector2 hero(Hero().Position());
    for (const Ref<Transform>& transform : Scenes::FindComponents<Transform>()) {
        if (transform->sceneObject->name != own) continue;
        if (!parent.empty() && (!transform->Parent() || transform->Parent()->sceneObject->name != parent)) continue;
        const float distance = Distance(Vector2(transform->Position()), hero);
        if (distance < bestDistance) best = transform->sceneObject, bestDistance = distance;
    }
    return best;
}

/// No ground within a step's drop just ahead of the hero: a gap, a pit or a pool.
bool GapAhead(float side) {
    // From above, so that a step up is ground and not a gap.
    const Vector2 feet(Hero().Position());
    const RaycastHit ground =
        Physics::Raycast(feet + Vector2(side * 0.6f, 1.5f), {0, -1}, 2.6f, LayerMask::Named({"Ground", "Platform"}));
    return !ground || ground.point.y < feet.y - 0.8f;
}

/// How far below the hero's feet lies the floor that a foe walks on; 0 when it stands level, higher, or on nothing.
float FloorBelow(const Vector3& foe) {
    const RaycastHit floor = Physics::Raycast(Vector2(foe), {0, -1}, 3, LayerMask::Named({"Ground", "Platform"}));
    return floor ? std::max(0.f, Hero().Position().y - floor.point.y) : 0;
}

/// Ground ahead of the hero, down at the depth of a floor that lies so far below it: a step or a ledge to go down to,
/// not a pit.
bool WayDown(float side, float depth) {
    const Vector2 feet(Hero().Position());
    return static_cast<bool>(Physics::Raycast(feet + Vector2(side * 0.6f, 0.1f), {0, -1}, depth + 0.5f,
                                              LayerMask::Named({"Ground", "Platform"})));
}

/// Another foe on foot close behind the hero, which faces `side` toward the one that it fights.
bool FoeBehind(const Enemy& fought, float side) {
    const Vector2 hero(Hero().Position() + Vector3(0, 0.5f, 0));
    for (const Ref<Enemy>& other : Scenes::FindComponents<Enemy>()) {
        if (other.Get() == &fought || other->IsDead() || !other->sceneObject->IsActiveInHierarchy()) continue;
        const Ref<Rigidbody> body = other->GetComponent<Rigidbody>();
        if (!body || body->gravityScale <= 0) continue;
        const Vector2 at(other->Center()->Position());
        if ((at.x - hero.x) * side < 0 && std::abs(at.x - hero.x) < 1.4f && std::abs(at.y - hero.y) < 1.1f) return true;
    }
    return false;
}

/// Set by `careful`: the fight goal keeps from the doors in a room's sides.
bool careful = false;

/// The hero stands on a ledge, which it can drop through.
bool OnLedge() {
    // Under either edge of the feet too: the hero may stand at the ledge's very end.
    const Vector2 feet(Hero().Position());
    for (const float side : {0.f, -0.25f, 0.25f}) {
        if (Physics::Raycast(feet + Vector2(side, 0.1f), {0, -1}, 0.3f, LayerMask::Named({"Platform"}))) return true;
    }
    return false;
}

/// Fails the goal once the hero has fallen: the journey goes on from a resting stone, not from here.
void CheckAlive(const std::string& goal) {
    const Ref<PlayerAttributes> hero = PlayerReference::Attributes;
    if (hero && hero->CurrentHP <= 0) throw Failure(fmt::format("the hero fell on the way to {}", goal));
}

/// The hero has less than a third of its health left.
bool Hurt() {
    const Ref<PlayerAttributes> hero = PlayerReference::Attributes;
    // Below two fifths: a heavy blow can take a third of the health at once.
    return hero && int64_t{hero->CurrentHP} * 5 < hero->MaxHP() * int64_t{2};
}

/// Holds one way at a time, and lets go at the end.
class Legs {
public:
    explicit Legs(Playthrough& game) : game(game) {}
    ~Legs() { Go(nullptr); }

    void Go(const char* way) {
        if (way == held) return;
        if (held) SimulatedInput::Release(held);
        held = way;
        if (held) SimulatedInput::Hold(held);
    }
    void Tap(const char* control, double seconds = 0.06) {
        SimulatedInput::Hold(control);
        game.Wait(seconds);
        SimulatedInput::Release(control);
    }
    /// Down through the ledge underfoot: a jump drops through a ledge only from a crouch.
    void Drop() {
        Go(nullptr);
        SimulatedInput::Hold(Down);
        game.Wait(0.2);
        Tap(Jump, 0.1);
        game.Wait(0.4);
        SimulatedInput::Release(Down);
    }
    /// A jump, and a second one in the air when the first is not enough; held longer, each goes higher.
    void Leap(bool twice, double hold = 0.3) {
        Tap(Jump, hold);
        if (twice) {
            game.Wait(0.05);
            Tap(Jump, hold);
        }
    }

private:
    Playthrough& game;
    const char* held = nullptr;
};

/// The hero's vertical speed; about 0 when it stands.
float Rise() {
    const Ref<Rigidbody> body = Hero().GetComponent<Rigidbody>();
    return body ? body->velocity.y : 0;
}

/// How high a jump held to its top lifts the hero's feet, and with the feather a second one in the air.
float FullJump() { return PlayerReference::Inventory && PlayerReference::Inventory->HasDoubleJump() ? 2.8f : 1.4f; }

/// A step on the way up to ground that a jump from beneath falls short of, as a player climbs a stair of ledges: of
/// the floors and ledges beside that ground (or under it), higher than the hero's feet, within a full jump below its
/// top and with room to stand, the one nearest its edge.
/// `stand` is the top of that ground when it is known.
std::optional<Vector2> StepUpTo(Vector2 goal, float feet, float stand) {
    const LayerMask ground = LayerMask::Named({"Ground", "Platform"}), rock = LayerMask::Named({"Ground"});
    const RaycastHit under = Physics::Raycast(goal + Vector2(0, 0.5f), {0, -1}, 3.5f, ground);
    if (!under && stand == Infinity) return std::nullopt;
    const float top = stand < Infinity ? stand : under.point.y;
    // How far the ground under the goal runs either way.
    const auto level = [&](float x) {
        const RaycastHit hit = Physics::Raycast({x, top + 0.3f}, {0, -1}, 0.6f, ground);
        return hit && std::abs(hit.point.y - top) < 0.3f;
    };
    float from = goal.x, to = goal.x;
    while (from > goal.x - 8 && level(from - 0.25f)) from -= 0.25f;
    while (to < goal.x + 8 && level(to + 0.25f)) to += 0.25f;
    std::optional<Vector2> best;
    float nearest = Infinity;
    for (float x = from - 2.5f; x <= to + 2.5f; x += 0.25f) {
        const Vector2 start(x, top - 0.4f);
        if (Physics::OverlapPoint(start, rock)) continue;
        const RaycastHit step = Physics::Raycast(start, {0, -1}, FullJump() - 0.4f, ground);
        if (!step || step.point.y < feet + 0.5f) continue;
        if (Physics::Raycast(step.point + Vector2(0, 0.1f), {0, 1}, 1.6f, rock)) continue;
        const float off = x < from ? from - x : x > to ? x - to : 0;
        if (off < nearest || (off == nearest && best && step.point.y > best->y)) best = step.point, nearest = off;
    }
    // Half a unit in from the step's end, where the hero stands on it whole, when the step runs so far.
    if (best && (best->x < from || best->x > to)) {
        const Vector2 in(best->x + (best->x < from ? -0.5f : 0.5f), best->y);
        const RaycastHit there = Physics::Raycast(in + Vector2(0, 0.3f), {0, -1}, 0.6f, ground);
        if (there && std::abs(there.point.y - best->y) < 0.1f) best = there.point;
    }
    return best;
}

/// Runs at the target, jumps at what stops it and climbs to what lies above, until the hero stands by it. What a jump
/// from beneath falls short of again and again is climbed to by the steps beside it, one at a time (`depth` counts
/// them; `stand` is the top of the ground that the target stands on, when it is a step).
bool Approach(Playthrough& game, Legs& legs, const std::function<Vector3()>& target, float near, double seconds,
              const std::function<bool()>& done, int depth = 0, float stand = Infinity) {
    float stuckFor = 0, lastX = Hero().Position().x;
    // Where the hero stood for its last jumps straight up at the goal, and how many came down there.
    float leaptFrom = Infinity;
    int fellShort = 0;
    for (double left = seconds; left > 0; left -= game.frameSeconds) {
        if (done()) return true;
        const Vector3 hero = Hero().Position(), goal = target();
        const float dx = goal.x - hero.x, dy = goal.y - hero.y;
        const bool below = std::abs(dx) <= near;
        if (below && dy < 1.2f) {
            legs.Go(nullptr);
            return true;
        }
        legs.Go(below ? nullptr : dx > 0 ? Right : Left);
        const bool standing = std::abs(Rise()) < 0.05f;
        const std::optional<Vector2> step =
            below && standing && depth < 4 && fellShort >= 3 && std::abs(hero.y - leaptFrom) < 0.2f
                ? StepUpTo(Vector2(goal), hero.y, stand)
                : std::nullopt;
        if (step) {
            // Three jumps fell short, each coming down where it began: up the step beside the goal first, then a
            // full jump across to it.
            const Vector2 on = *step;
            const auto there = [&] {
                return std::abs(Rise()) < 0.05f && std::abs(Hero().Position().y - on.y) < 0.15f &&
                       std::abs(Hero().Position().x - on.x) < 0.5f;
            };
            const double began = Time::UnscaledNow();
            Approach(
                game, legs, [&] { return Vector3(on.x, on.y + 1, 0); }, 0.3f, std::min(left, 15.0), there, depth + 1,
                on.y);
            // It may come there still landing; a jump is pressed only once it stands.
            for (double landing = 0; landing < 1 && std::abs(Rise()) >= 0.05f; landing += game.frameSeconds)
                game.Step();
            game.Wait(0.1);
            if (there()) {
                const float across = goal.x - Hero().Position().x;
                legs.Go(std::abs(across) < 0.3f ? nullptr : across > 0 ? Right : Left);
                legs.Leap(FullJump() > 2, 0.55);
            }
            left -= Time::UnscaledNow() - began;
            leaptFrom = Infinity, fellShort = 0;
            continue;
        }
        if (!below && dy > -0.6f && standing && GapAhead(dx > 0 ? 1.f : -1.f)) {
            // Over a gap to what lies beyond it, as high as the hero can.
            legs.Leap(PlayerReference::Inventory && PlayerReference::Inventory->HasDoubleJump());
            continue;
        }
        stuckFor = !below && std::abs(hero.x - lastX) < 0.01f ? stuckFor + static_cast<float>(game.frameSeconds) : 0;
        lastX = hero.x;
        if (stuckFor > 0.2f && dy < -1.0f && OnLedge()) {
            // Hemmed in on a ledge above the goal: down through it.
            legs.Drop();
            stuckFor = 0;
        } else if (stuckFor > 0.2f) {
            legs.Leap(stuckFor > 0.6f);
            stuckFor = 0;
        } else if (below && std::abs(Rise()) < 0.05f) {
            fellShort = std::abs(hero.y - leaptFrom) < 0.2f ? fellShort + 1 : 1;
            leaptFrom = hero.y;
            legs.Leap(dy > 1.4f);
        } else {
            game.Step();
        }
    }
    return done();
}

/// reach OBJECT: the hero runs and jumps to the object, and through it when it is a door.
void Reach(Playthrough& game, const Words& words) {
    const std::string name = NameOf(words);
    for (double wait = 10; wait > 0 && Level::LevelManager::IsLoading(); wait -= game.frameSeconds) game.Step();
    const Ref<SceneObject> goal = Nearest(name);
    if (!goal) {
        throw Failure(
            fmt::format("there is no {} to reach in \"{}\"", name, Level::LevelManager::CurrentRoomInfo.Address));
    }
    Legs legs(game);
    // A player low on health drinks before setting out, not halfway over the spikes.
    if (Hurt()) {
        legs.Tap(Potion);
        game.Wait(1);
    }
    const Ref<Transform> at = goal->transform;
    // A door in a roof or a floor spans its whole slot: the way through it is above or below its spawn point, which
    // is where a player would jump or drop.
    const Ref<Level::DoorMap> door = goal->GetComponent<Level::DoorMap>();
    const bool upOrDown =
        door && (door->doorDirection == Level::DoorDirection::Up || door->doorDirection == Level::DoorDirection::Down);
    const Ref<Transform> column = upOrDown && door->spawnPoint ? door->spawnPoint : at;
    const bool down = door && door->doorDirection == Level::DoorDirection::Down;
    const auto approach = [&] {
        return Approach(
            game, legs,
            [&] { return at && column ? Vector3(column->Position().x, at->Position().y, 0) : Hero().Position(); },
            upOrDown ? 0.15f : 0.4f, 40, [&] { return !at || !goal->IsActiveInHierarchy(); });
    };
    const auto failed = [&] {
        const Vector3 hero = Hero().Position(), there = at ? at->Position() : hero;
        return Failure(fmt::format("the hero did not reach {} at ({:.1f}, {:.1f}), and stands at ({:.1f}, {:.1f})",
                                   name, there.x, there.y, hero.x, hero.y));
    };
    // A door in a wall high above stands over a climb: up it from beneath the door first, rather than along the
    // foot of the wall, where a door below may open.
    if (door && !upOrDown && door->spawnPoint && door->spawnPoint->Position().y > Hero().Position().y + 2) {
        const Ref<Transform> landing = door->spawnPoint;
        Approach(
            game, legs, [&] { return landing ? landing->Position() : Hero().Position(); }, 0.4f, 40,
            [&] { return !landing || Hero().Position().y > landing->Position().y - 0.5f; });
    }
    if (!approach()) throw failed();
    // What lies below a ledge is reached by dropping through it. A door in a floor may lie under a ledge, or several
    // stacked: the hero drops through each in turn until the room below takes it.
    if (down) {
        const std::string room = Level::LevelManager::CurrentRoomInfo.Address;
        const auto still = [&] {
            return at && goal->IsActiveInHierarchy() && Level::LevelManager::CurrentRoomInfo.Address == room &&
                   !Level::LevelManager::IsLoading();
        };
        for (int ledge = 0; ledge < 8 && still(); ++ledge) {
            legs.Drop();
            game.Wait(0.4);
            if (still() && !approach()) throw Failure(fmt::format("the hero did not reach {}", name));
        }
    } else if (at && goal->IsActiveInHierarchy() && at->Position().y < Hero().Position().y - 0.5f) {
        legs.Drop();
    }
}

/// take GROUP: the hero takes every item lying under GROUP, nearest first, and closes the window that each opens. An
/// item that comes down at the hero's feet, or lies on the way to another, is taken as the hero meets it.
void Take(Playthrough& game, const Words& words) {
    const std::string name = NameOf(words);
    const Ref<SceneObject> group = Nearest(name);
    if (!group) throw Failure(fmt::format("there is no {} to take from", name));
    const auto windowOpen = [] {
        return UI::UIManager::Instance && UI::UIManager::FullPopup().sceneObject->IsActiveInHierarchy();
    };
    Legs legs(game);
    int taken = 0;
    for (int tries = 0; tries < 20; ++tries) {
        if (windowOpen()) {
            legs.Go(nullptr);
            game.Wait(1);
            legs.Tap("enter");
            game.Wait(0.5);
            ++taken;
            continue;
        }
        Ref<Transform> next;
        float nearest = Infinity;
        for (const Ref<SceneObjects::DropItem>& item : group->GetComponentsInChildren<SceneObjects::DropItem>()) {
            const float distance = Distance(Vector2(item->transform->Position()), Vector2(Hero().Position()));
            if (distance < nearest) next = item->transform, nearest = distance;
        }
        if (!next) {
            fmt::print("goal: take {} | {} items\n", name, taken);
            return;
        }
        const Ref<SceneObject> item = next->sceneObject;
        Approach(
            game, legs, [&] { return next ? next->Position() : Hero().Position(); }, 0.1f, 10,
            [&] { return !next || !item->IsActiveInHierarchy() || windowOpen(); });
        legs.Go(nullptr);
        game.Wait(0.3);
    }
    throw Failure(fmt::format("the hero could not take everything under {}", name));
}

/// fight OBJECT: the hero closes in on the enemy placed as OBJECT and strikes it until it is dead. It stays beneath
/// what flies out of reach until it comes down, rather than follow it out of the room. Prints how many blows it took.
void FightEnemy(Playthrough& game, const Ref<Enemy>& enemy, const std::string& name);

void Fight(Playthrough& game, const Words& words) {
    const std::string name = NameOf(words);
    const Ref<SceneObject> placed = Nearest(name);
    if (!placed) throw Failure(fmt::format("there is no {} to fight", name));
    const Ref<Enemy> enemy = placed->GetComponentInChildren<Enemy>(Inactive::Include);
    if (!enemy) throw Failure(fmt::format("{} is no enemy", name));
    FightEnemy(game, enemy, name);
}

/// clear OBJECT: fights each enemy that stands under OBJECT, nearest first, as waves of them come, until none has come
/// for a few seconds.
void Clear(Playthrough& game, const Words& words) {
    const std::string name = NameOf(words);
    const Ref<SceneObject> group = Nearest(name);
    if (!group) throw Failure(fmt::format("there is no {} to clear", name));
    int fought = 0;
    for (double quiet = 0; quiet < 5; quiet += game.frameSeconds) {
        Ref<Enemy> next;
        float nearest = Infinity;
        for (const Ref<Enemy>& enemy : group->GetComponentsInChildren<Enemy>()) {
            if (enemy->IsDead()) continue;
            const float distance = Distance(Vector2(enemy->transform->Position()), Vector2(Hero().Position()));
            if (distance < nearest) next = enemy, nearest = distance;
        }
        if (!next) {
            CheckAlive(name);
            game.Step();
            continue;
        }
        FightEnemy(game, next, next->transform->Parent() ? next->transform->Parent()->Name() : next->Name());
        ++fought;
        quiet = 0;
    }
    fmt::print("goal: clear {} | {} enemies\n", name, fought);
}

void FightEnemy(Playthrough& game, const Ref<Enemy>& enemy, const std::string& name) {
    Legs legs(game);
    const std::string room = Level::LevelManager::CurrentRoomInfo.Address;
    const auto dead = [&] { return !enemy || enemy->IsDead() || !enemy->sceneObject->IsActiveInHierarchy(); };
    const Ref<Rigidbody> body = enemy->GetComponent<Rigidbody>();
    const bool walker = body && body->gravityScale > 0;
    // How high above the hero a foe can be struck: with the feather, the hero jumps again in the air.
    const bool twice = PlayerReference::Inventory && PlayerReference::Inventory->HasDoubleJump();
    const float reach = twice ? 3.4f : 2.4f;
    const double began = Time::UnscaledNow();
    int blows = 0, health = enemy->CurrentHealth();
    const auto count = [&] {
        if (enemy && enemy->CurrentHealth() < health) ++blows;
        if (enemy) health = enemy->CurrentHealth();
    };
    // By a door, a blow taken in the air can throw the hero out of the room: there it strikes only from the ground,
    // and steps in toward the middle from what hovers.
    Bounds bounds{Vector2(Hero().Position()), Vector2(Infinity, Infinity)};
    for (const Ref<Collider>& box : Scenes::FindComponents<Collider>()) {
        if (box->sceneObject->name == "Room bounds" && box->GetBounds().Contains(Vector2(Hero().Position())))
            bounds = box->GetBounds();
    }
    std::vector<Bounds> sideDoors;
    for (const Ref<Level::DoorMap>& door : Scenes::FindComponents<Level::DoorMap>()) {
        const Ref<Collider> box = door->GetComponent<Collider>();
        if (box &&
            (door->doorDirection == Level::DoorDirection::Left || door->doorDirection == Level::DoorDirection::Right))
            sideDoors.push_back(box->GetBounds());
    }
    // How far the hero stands from a door on that side (-1 left, 1 right) at its height; far when there is none.
    const auto toDoor = [&](float side, Vector3 at) {
        for (const Bounds& door : sideDoors) {
            if (at.y < door.Min().y || at.y > door.Max().y) continue;
            if (side < 0 && door.center.x < bounds.center.x) return at.x - bounds.Min().x;
            if (side > 0 && door.center.x > bounds.center.x) return bounds.Max().x - at.x;
        }
        return Infinity;
    };
    // A boss may take three minutes.
    double steppedBack = 1000;
    // When the next potion may be drunk, on the game's clock: a turn of the loop below may take a blow's length.
    double nextDrink = 0, nextVault = 0;
    // Seconds spent keeping from a door; a foe that will not leave it is fought there after all.
    float wary = 0;
    float stuckFor = 0, lastX = Hero().Position().x;
    // Blows in a row that have not hurt the foe.
    int missed = 0;
    for (double left = 180; left > 0 && !dead(); left -= game.frameSeconds) {
        const Vector3 foe = enemy->Center()->Position(), hero = Hero().Position() + Vector3(0, 0.5f, 0);
        const float dx = foe.x - hero.x, dy = foe.y - hero.y;
        CheckAlive(name);
        if (Level::LevelManager::IsLoading() || Level::LevelManager::CurrentRoomInfo.Address != room) {
            throw Failure(fmt::format("the hero left \"{}\" while fighting {}", room, name));
        }
        if (Hurt() && Time::UnscaledNow() >= nextDrink) {
            // A potion when the hero is low, as a player would; a second one only once the first has worked.
            legs.Tap(Potion);
            nextDrink = Time::UnscaledNow() + 2;
        } else if (careful && dy < -1.5f && std::abs(Rise()) < 0.05f && (std::abs(dx) <= 1.1f || stuckFor > 0.3f) &&
                   OnLedge()) {
            // Down through the ledge to a foe below it.
            legs.Drop();
            stuckFor = 0;
        } else if (const float depth = walker ? FloorBelow(foe) : 0;
                   depth > 0.6f && std::abs(Rise()) < 0.05f && (std::abs(dx) <= 1.1f || stuckFor > 0.3f) &&
                   (OnLedge() || (GapAhead(dx > 0 ? 1.f : -1.f) && WayDown(dx > 0 ? 1.f : -1.f, depth)))) {
            // A blow from up here passes over a foe that walks below: down to it, through the ledge underfoot or
            // off the step's edge.
            if (OnLedge()) {
                legs.Drop();
            } else {
                legs.Go(dx > 0 ? Right : Left);
                game.Wait(0.2);
            }
            stuckFor = 0;
        } else if (careful && std::abs(dx) > 1.1f && toDoor(dx > 0 ? 1.f : -1.f, hero) < 1.f) {
            // Not out through the door after a foe that has strayed past it: it comes back.
            legs.Go(nullptr);
            game.Step();
        } else if (std::abs(dx) > 1.1f) {
            legs.Go(dx > 0 ? Right : Left);
            // Across a pit to a foe on its far side; down to one that waits in it.
            if (dy > -0.6f && std::abs(Rise()) < 0.05f && GapAhead(dx > 0 ? 1.f : -1.f))
                legs.Leap(twice);
            else
                game.Step();
        } else if (careful && !walker && wary < 6 && std::abs(dx) <= 1.1f && toDoor(dx < 0 ? -1.f : 1.f, hero) < 2.5f) {
            // A turn toward a side so close to it is a step toward its door: first in toward the middle.
            legs.Go(dx < 0 ? Right : Left);
            steppedBack = left;
            wary += static_cast<float>(game.frameSeconds);
            game.Step();
        } else if (careful && steppedBack - left < 0.8) {
            // Back, forward and a blow is the weapon's lunge, which would carry the hero out through the door: a
            // moment's pause after stepping back.
            legs.Go(nullptr);
            game.Step();
        } else if (dy > 1.1f && !walker &&
                   (careful ? wary < 6 && std::min(toDoor(-1, hero), toDoor(1, hero)) < 3.5f
                            : std::min(hero.x - bounds.Min().x, bounds.Max().x - hero.x) < 3.5f)) {
            legs.Go(hero.x < bounds.center.x ? Right : Left);
            steppedBack = left;
            wary += static_cast<float>(game.frameSeconds);
            game.Step();
        } else if (dy > reach) {
            legs.Go(nullptr);
            game.Step();
        } else if (dy > 1.1f && walker && std::abs(Rise()) < 0.05f) {
            // Up onto the ledge where it stands.
            legs.Go(dx > 0 ? Right : Left);
            legs.Leap(false);
        } else if (std::abs(dy) < 1.1f && std::abs(Rise()) < 0.05f && Time::UnscaledNow() >= nextVault &&
                   toDoor(dx > 0 ? 1.f : -1.f, hero) > 4 && FoeBehind(*enemy, dx > 0 ? 1.f : -1.f)) {
            // Caught between two, every blow is cut short by the one behind: over the one in front, so that both
            // stand on the same side.
            legs.Go(dx > 0 ? Right : Left);
            legs.Leap(twice);
            game.Wait(0.3);
            legs.Go(nullptr);
            nextVault = Time::UnscaledNow() + 3;
        } else if (!walker && dy > 1.1f && dy <= reach && std::abs(dx) < 0.4f && missed >= 2 &&
                   std::abs(Rise()) < 0.05f) {
            // The blade swings in front of the hero, so what hovers straight over its head is missed by every jump:
            // a step out from under it, toward the room's middle, to strike at it ahead.
            legs.Go(hero.x < bounds.center.x ? Right : Left);
            game.Wait(0.15);
            legs.Go(nullptr);
            missed = 0;
        } else if (std::abs(dx) > 0.15f && Hero().Right().x * dx < 0) {
            // The foe is behind the hero, as a push or a foe that slipped past leaves it: a tap does not turn the hero
            // in mid-blow, so the way is held until it faces the foe.
            legs.Go(dx > 0 ? Right : Left);
            game.Step();
        } else {
            legs.Go(nullptr);
            legs.Tap(dx > 0 ? Right : Left, 0.02);
            // A jump for what hovers over the hero's head, or just over a standing blow once two have missed, held
            // longer for what hovers higher so that the blow comes near its top; a second jump in the air, for what
            // hovers higher still.
            if (dy > 1.1f || (dy > 0.6f && missed % 4 >= 2)) legs.Tap(Jump, dy > 1.7f && dy <= 2.4f ? 0.4 : 0.2);
            if (dy > 2.4f) game.Wait(0.05), legs.Tap(Jump, 0.2);
            const int before = enemy->CurrentHealth();
            if (dy < -0.25f && missed % 4 >= 2 && std::abs(Rise()) < 0.05f) {
                // What keeps low at the hero's feet may pass under a standing blow: after two that do not land,
                // two from a crouch, and so on in turn.
                SimulatedInput::Hold(Down);
                game.Wait(0.05);
                legs.Tap(Strike);
                game.Wait(0.25);
                SimulatedInput::Release(Down);
            } else {
                legs.Tap(Strike);
                game.Wait(0.25);
            }
            missed = enemy && enemy->CurrentHealth() < before ? 0 : missed + 1;
        }
        count();
        const float x = Hero().Position().x;
        stuckFor =
            std::abs(dx) > 1.1f && std::abs(x - lastX) < 0.01f ? stuckFor + static_cast<float>(game.frameSeconds) : 0;
        lastX = x;
    }
    // Leaving the room switches its enemies off, which would otherwise read as a win.
    if (Level::LevelManager::IsLoading() || Level::LevelManager::CurrentRoomInfo.Address != room) {
        throw Failure(fmt::format("the hero left \"{}\" while fighting {}", room, name));
    }
    if (!dead()) {
        const Vector3 foe = enemy->Center()->Position(), hero = Hero().Position();
        throw Failure(fmt::format("{} still stands at ({:.1f}, {:.1f}), with the hero at ({:.1f}, {:.1f})", name, foe.x,
                                  foe.y, hero.x, hero.y));
    }
    count();
    fmt::print("goal: fight {} | {} blows | {:.1f} s\n", name, blows, Time::UnscaledNow() - began);
}

/// gather [RADIUS]: the hero runs over the coins and items lying within RADIUS (6 by default) and not far above,
/// nearest first, and takes them. One that it cannot reach in a few seconds is left where it lies.
void Gather(Playthrough& game, const Words& words) {
    const float radius = words.Number(0, 6);
    // What lies by a door is left there: a step further would leave the room.
    Bounds room{Vector2(Hero().Position()), Vector2(radius, radius)};
    for (const Ref<Collider>& bounds : Scenes::FindComponents<Collider>()) {
        if (bounds->sceneObject->name != "Room bounds") continue;
        const Bounds box = bounds->GetBounds();
        if (box.Contains(Vector2(Hero().Position()))) room = box;
    }
    const auto inside = [&](Vector3 at) { return at.x > room.Min().x + 1.3f && at.x < room.Max().x - 1.3f; };
    const int purse = PlayerReference::Inventory ? PlayerReference::Inventory->Gold() : 0;
    const auto report = [&] {
        const int now = PlayerReference::Inventory ? PlayerReference::Inventory->Gold() : 0;
        fmt::print("goal: gather | {} gold\n", now - purse);
    };
    std::vector<Ref<Transform>> givenUp;
    Legs legs(game);
    double waited = 0;
    for (;;) {
        // What lies about is judged from the ground, as a player sees it: not from the top of a jump, where what
        // lies at the hero's feet looks far below.
        for (double air = 0; air < 1.5 && std::abs(Rise()) >= 0.05f; air += game.frameSeconds) game.Step();
        const Vector2 hero(Hero().Position());
        Ref<Transform> best;
        float bestDistance = radius;
        bool settling = false;
        const auto consider = [&](Component& pickup, const Ref<Collider>& reach) {
            const Ref<Transform> at = pickup.transform;
            if (!pickup.sceneObject->IsActiveInHierarchy() || std::ranges::find(givenUp, at) != givenUp.end() ||
                at->Position().y > hero.y + 2.5f || at->Position().y < hero.y - 0.8f || !inside(at->Position()))
                return;
            const float distance = Distance(Vector2(at->Position()), hero);
            if (distance >= radius) return;
            // What has just flown out cannot be taken for a moment.
            if (reach && !reach->sceneObject->IsActiveInHierarchy())
                settling = true;
            else if (distance < bestDistance)
                best = at, bestDistance = distance;
        };
        for (const Ref<SceneObjects::Coin>& coin : Scenes::FindComponents<SceneObjects::Coin>())
            consider(*coin, coin->triggerCollider);
        for (const Ref<SceneObjects::DropItem>& drop : Scenes::FindComponents<SceneObjects::DropItem>())
            consider(*drop, drop->triggerCollider);
        // Seen from the top of a jump, what lies below is out of the search: look again from the ground.
        if (!best && (settling || std::abs(Rise()) > 0.05f) && waited < 2) {
            game.Step();
            waited += game.frameSeconds;
            continue;
        }
        if (!best) return report();
        const Ref<SceneObject> target = best->sceneObject;
        Approach(
            game, legs, [&] { return best ? best->Position() : Hero().Position(); }, 0.1f, 4,
            [&] { return !best || !target->IsActiveInHierarchy(); });
        legs.Go(nullptr);
        if (best && target->IsActiveInHierarchy()) givenUp.push_back(best);
    }
}

/// tally: prints where the journey stands, for the balance of the chapter: time played, the hero's level and
/// experience, and the purse.
void Tally(Playthrough&, const Words&) {
    const Ref<PlayerAttributes> hero = PlayerReference::Attributes;
    if (!hero || !PlayerReference::Inventory) throw Failure("there is no hero");
    fmt::print("goal: tally | {:.0f} s played | level {} ({} of {} experience) | health {} of {} | {} gold\n",
               Time::UnscaledNow(), hero->Level, hero->CurrentXP, hero->NextLevelXP, hero->CurrentHP, hero->MaxHP(),
               PlayerReference::Inventory->Gold());
}

/// unhurt SECONDS: the hero stands where it is and loses no health for so long, as after a fight won, when nothing
/// left in the room should still strike.
void Unhurt(Playthrough& game, const Words& words) {
    const Ref<PlayerAttributes> hero = PlayerReference::Attributes;
    if (!hero) throw Failure("there is no hero");
    const int before = hero->CurrentHP;
    const double end = Time::UnscaledNow() + words.Number(0);
    while (Time::UnscaledNow() < end) {
        game.Step();
        if (hero->CurrentHP < before) {
            throw Failure(fmt::format("the hero was hurt from {} to {} health with nothing left to fight", before,
                                      hero->CurrentHP));
        }
    }
}

/// careful: from here on the fight goal keeps from the doors in a room's sides, as a player would whose every room
/// has one at either end.
void Careful(Playthrough&, const Words&) { careful = true; }

/// walk LEFT|RIGHT SECONDS
void Walk(Playthrough& game, const Words& words) {
    Legs legs(game);
    legs.Go(words.Text(0) == "left" ? Left : Right);
    game.Wait(words.Number(1));
}

}  // namespace

AT_STARTUP(AddCommand("reach OBJECT...", Reach));
AT_STARTUP(AddCommand("take GROUP...", Take));
AT_STARTUP(AddCommand("fight OBJECT...", Fight));
AT_STARTUP(AddCommand("clear OBJECT...", Clear));
AT_STARTUP(AddCommand("walk WAY SECONDS", Walk));
AT_STARTUP(AddCommand("gather [RADIUS]", Gather));
AT_STARTUP(AddCommand("tally", Tally));
AT_STARTUP(AddCommand("careful", Careful));
AT_STARTUP(AddCommand("unhurt SECONDS", Unhurt));

}  // namespace Morvaine::Play

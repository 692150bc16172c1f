#pragma once

#include <algorithm>

#include "data/enemies/areas_settings.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::StartUp {

/// The record's T of this name, its first letter in either case; empty when it has none.
Place RecordField(Place record, std::string_view name, const Type& wanted);
/// The names of a FIELDS list, in order.
std::vector<std::string_view> Names(std::string_view listed);

/// A damage that goes out as the record holds it, without learning who sends it.
using Unsent = std::initializer_list<std::string_view>;

template <class T>
void CopyIfNamed(Place record, std::string_view name, Param<T>& parameter, Transform* sender, Unsent unsent) {
    const Place field = RecordField(record, name, TypeOf<T>());
    if (!field) return;
    T value = *static_cast<const T*>(field.address);
    // The record's own damage learns its sender, and every copy shares it.
    if constexpr (std::is_same_v<T, DamageData>) {
        if (std::ranges::find(unsent, name) == unsent.end()) value.Setup(sender);
    }
    parameter.Set(value);
}

template <class Field>
void CopyIfNamed(Place, std::string_view, Field&, Transform*, Unsent) {}

/// Writes each parameter of the task's own list from the record's field of the same name, where there is one.
template <class Task>
void CopyMatching(Task& task, Record& record, Transform* sender, Unsent unsent = {}) {
    const Place source = PlaceOf(record);
    const std::vector<std::string_view> names = Names(Task::listedNames);
    size_t next = 0;
    task.ListFields([&](auto&... fields) { (CopyIfNamed(source, names[next++], fields, sender, unsent), ...); });
}

/// Sets the damage up with the sender, and the hit box with it: each hit rolls anew.
void Arm(HitBox& hitBox, const DamageData& damage, Transform* sender);

}  // namespace Morvaine::StartUp

namespace Morvaine::Graphs::AI {

/// The first task of an enemy's graph: copies its record into the graph's variables, arms its hit boxes and effects,
/// and sets the enemy up. A member lists its parameters; those named as a field of its record are copied, and its
/// Init adds what is special.
class InitEnemy : public ActionOn<Enemy> {
public:
    /// Fills the parameters and returns the record to set the enemy up with.
    virtual EnemyData& Init() = 0;

    void OnExecute() final {
        agent->Setup(Init());
        EndAction(true);
    }

    FIELDS(InitEnemy, ActionOn<Enemy>)

protected:
    Transform* Sender() const { return agent->transform; }
    template <class Self>
    void Copy(Self& self, Record& record, StartUp::Unsent unsent = {}) {
        StartUp::CopyMatching(self, record, Sender(), unsent);
    }
};

/// A member over one record of the areas' containers.
template <class Settings, auto Container, auto Member>
class InitFrom : public InitEnemy {
public:
    static Settings& Record() {
        auto& area = *(GameSettings::Areas().*Container);
        const Ref<Settings>& record = area.*Member;
        if (!record) throw ContentError("The areas' settings have no record for this enemy");
        return *record;
    }
};

}  // namespace Morvaine::Graphs::AI

/*
 * Reuses instances of templates instead of creating and destroying them. Spawn finds the
 * template's pool and wakes a waiting instance or makes a copy; ReturnToPool switches the instance
 * off and parks it under the pool's container. The tables are shared by all callers: pools lists
 * the pools, and members leads from an object's key to its pool, for templates and instances
 * alike. Destroyed objects are swept out later, not at once, so a Ref in these tables may be
 * empty.
 */
#include "core/pool/object_pool.hpp"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(ObjectPool);
REGISTER(ObjectPoolContainer);

namespace {

constexpr const char* NullError = "Object Pool: Null object sent to pool";
constexpr const char* TwiceEnqueueError = "Object Pool: Trying to return object twice";

/// The instances of one template.
struct Pool {
    std::string name;
    /// What its instances are copies of. A template can go when no room needs it, and comes back as another.
    Ref<Component> original;
    Ref<Transform> container;
    std::vector<Ref<Component>> active;
    std::deque<Ref<Component>> waiting;
};

/// A template or an instance, and the component that stands for it.
struct Member {
    std::shared_ptr<Pool> pool;
    Ref<Component> component;
    bool isWaiting = false;
};

std::vector<std::shared_ptr<Pool>> pools;
std::unordered_map<uint64_t, Member> members;  // by the identity of their object
Ref<Transform> poolContainer;
Ref<ObjectPoolContainer> spawnContainer;
RESET_ON_SHUTDOWN(pools, members);

// The key belongs to the object and not the component, so any component of an instance leads to
// the same Member.
uint64_t KeyOf(const Component& component) { return component.sceneObject->Id().Key(); }

Transform* ContainerOf(Pool& pool) {
    // Made on first use, and made again if the old container has been destroyed.
    if (!pool.container)
        pool.container = SceneObject::Create("Container [" + pool.name + "]", poolContainer)->transform;
    return pool.container;
}

/// The waiting copies of what has gone would never be taken again.
void ForgetGonePools() {
    std::vector<Ref<Component>> unwanted;
    std::erase_if(pools, [&](const std::shared_ptr<Pool>& pool) {
        // Only waiting instances are collected. Active ones still share the pool through their
        // Member, and ReturnToPool destroys them when they come back.
        if (pool->original) return false;
        unwanted.insert(unwanted.end(), pool->waiting.begin(), pool->waiting.end());
        return true;
    });
    for (const Ref<Component>& instance : unwanted) {
        if (instance) members.erase(KeyOf(*instance));
    }
    std::erase_if(members, [](const auto& entry) { return !entry.second.component; });
    // Destroying comes last, when both tables are already in order, because it may run code that
    // calls back into the pools.
    for (const Ref<Component>& instance : unwanted) {
        if (instance) Destroy(instance->sceneObject);
    }
}

Member& MemberOf(const Component& component) {
    Member& member = members[KeyOf(component)];
    // Must be set before ForgetGonePools runs, which erases every member without a component and
    // would take this one too. Erasing other entries leaves this reference valid.
    if (!member.component) member.component = const_cast<Component*>(&component);
    if (!member.pool) {
        ForgetGonePools();
        // An object not seen before becomes the template of a new pool, even when it arrives
        // through ReturnToPool.
        member.pool = pools.emplace_back(std::make_shared<Pool>(component.Name(), const_cast<Component*>(&component)));
        ContainerOf(*member.pool);
    }
    return member;
}

Ref<Component> TakeWaiting(Pool& pool) {
    while (!pool.waiting.empty()) {
        const Ref<Component> instance = pool.waiting.front();
        pool.waiting.pop_front();
        // Instances destroyed while they waited are dropped here, until a live one turns up or the
        // queue is empty.
        if (!instance) continue;
        MemberOf(*instance).isWaiting = false;
        return instance;
    }
    return nullptr;
}

void Forget(Pool& pool, const Ref<Component>& instance) {
    // Compares identities and not pointers, so an instance that is already gone can be removed as
    // well.
    std::erase_if(pool.active, [&](const Ref<Component>& other) { return other.Id() == instance.Id(); });
}

}  // namespace

Ref<Component> ObjectPool::Spawn(const Component* original, Vector2 position, Quaternion rotation, Transform* parent) {
    if (!original) throw NullReferenceError("Object Pool: there is no template to spawn");
    if (!parent || !parent->IsAlive()) parent = SpawnContainer();
    // A copy of the pointer, so that the pool outlives any change to the tables made by code that
    // runs during creation.
    const std::shared_ptr<Pool> pool = MemberOf(*original).pool;

    Ref<Component> instance = TakeWaiting(*pool);
    if (instance) {
        instance->transform->SetPositionAndRotation(position, rotation);
        instance->transform->SetParent(parent);
    } else {
        instance = InstantiateComponent(original, {parent, Vector3(position), rotation});
        if (!instance) return nullptr;  // it destroyed itself as it was created
        members[KeyOf(*instance)] = {pool, instance};
        // The new instance is not yet counted, so numbering starts at 00; with two active and one
        // waiting it gets " - 03".
        instance->sceneObject->name += fmt::format(" - {:02}", pool->active.size() + pool->waiting.size());
    }
    pool->active.push_back(instance);
    // Comes after placing, parenting and listing, so code that runs on activation finds all of
    // that done.
    instance->sceneObject->SetActive(true);
    return instance;
}

void ObjectPool::ReturnToPool(Component* instance) {
    if (!instance || !instance->IsAlive()) return Log::Write(LogLevel::Error, NullError);
    Member& member = MemberOf(*instance);
    if (member.isWaiting) return Log::Write(LogLevel::Error, TwiceEnqueueError);
    // Set before anything can call back, so a second return from within a callback is refused.
    member.isWaiting = true;

    // The callbacks below may spawn, return or destroy anything, so nothing points into the tables from here on.
    const std::shared_ptr<Pool> pool = member.pool;
    const Ref<Component> registered = member.component;
    Forget(*pool, registered);
    // Without its template the pool takes nothing back, and the instance is destroyed.
    if (!pool->original) return Destroy(instance->sceneObject);
    instance->transform->SetParent(ContainerOf(*pool));
    instance->sceneObject->SetActive(false);
    // Queued only after it is switched off, so a Spawn from within a callback cannot take an
    // instance that is still being put away.
    pool->waiting.push_back(registered);
}

void ObjectPool::ReturnAllToPool() {
    // Both loops run over copies, since each return removes from active and callbacks may add or
    // remove pools.
    for (const std::shared_ptr<Pool>& pool : std::vector(pools)) {
        for (const Ref<Component>& instance : std::vector(pool->active)) {
            // ReturnToPool turns back at once for an instance that is gone, so its entry has to be
            // removed here.
            if (!instance) Forget(*pool, instance);
            ReturnToPool(instance);
        }
    }
    std::erase_if(members, [](const auto& entry) { return !entry.second.component; });
}

Ref<Transform> ObjectPool::SpawnContainer() { return ObjectPoolContainer::SpawnContainer(); }

ObjectPool::Counts ObjectPool::CountInstances(const Component& member) {
    // Uses find where MemberOf would register the object, so asking for counts never creates a
    // pool. The counts include destroyed instances that have not been swept yet.
    const auto found = members.find(KeyOf(member));
    if (found == members.end()) return {};
    const Pool& pool = *found->second.pool;
    return {static_cast<int>(pool.active.size()), static_cast<int>(pool.waiting.size())};
}

void ObjectPool::OnCreated() {
    if (poolContainer) return Destroy(sceneObject);
    poolContainer = transform;
}

void ObjectPool::OnDestroyed() {
    // A surplus ObjectPool, which OnCreated destroys, must not clear the tables of the one in use.
    if (poolContainer.Id() != transform->Id()) return;
    poolContainer = nullptr;
    pools.clear();
    members.clear();
}

Ref<ObjectPoolContainer> ObjectPoolContainer::Instance() {
    // Relies on OnCreated to set spawnContainer before AddComponent returns.
    if (!spawnContainer) SceneObject::Create("ObjectPoolContainer [Generated]")->AddComponent<ObjectPoolContainer>();
    return spawnContainer;
}

void ObjectPoolContainer::OnCreated() { spawnContainer = this; }

void ObjectPoolContainer::OnDestroyed() {
    if (!poolContainer) return;  // the pools have no home that would outlast this one
    // Returning a child moves it to another parent, which would change the list during the loop.
    const std::vector<Ref<Transform>> children(transform->Children().begin(), transform->Children().end());
    for (const Ref<Transform>& child : children) {
        // An earlier return may have destroyed or moved this child, so both are checked again.
        // Passing its Transform is enough, because members are found by object.
        if (child && child->Parent() == transform) ObjectPool::ReturnToPool(child);
    }
}

}  // namespace Morvaine

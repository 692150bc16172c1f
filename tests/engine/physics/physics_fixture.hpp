/*
 * Builds small physics scenes in a line or two, and records the contacts that happen in them. The
 * shape helpers create a scene object, place it and return its collider; Body and Diary then add
 * to the object of a component that already exists, so a shape has to come first. Contacts of
 * solids and of triggers end up in the same list of lines, so a test can compare them in one way
 * and in the order they came.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "support/game_test.hpp"

namespace Morvaine {

/// Writes down the contacts that its object hears of, as "enter Name" and "exit Name".
class ContactDiary : public Component {
public:
    std::vector<std::string> lines;
    int stays = 0;
    Vector2 normal;
    std::function<void(Collider&)> onEnter, onExit;

    FIELDS(ContactDiary, Component)

    void OnTriggerEnter(Collider& other) override {
        lines.push_back("enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        lines.push_back("exit " + other.Name());
        if (onExit) onExit(other);
    }
    void OnCollisionEnter(const Collision& collision) override {
        // The normal is stored before the call below, so an onEnter callback can already read it.
        normal = collision.normal;
        OnTriggerEnter(collision.collider);
    }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.collider); }
};

class PhysicsTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    static Ref<BoxCollider> Box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, Transform* parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        // The position is local: with a parent, the place given is relative to that parent.
        object->transform->SetLocalPosition(at);
        return object->AddComponent<BoxCollider>([&](BoxCollider& box) { box.size = size; });
    }
    static Ref<BoxCollider> Trigger(const std::string& name, Vector2 at, Vector2 size = {1, 1},
                                    Transform* parent = {}) {
        const Ref<BoxCollider> box = Box(name, at, size, parent);
        box->isTrigger = true;
        return box;
    }
    /// Its top is at height 0.
    static Ref<BoxCollider> Floor() { return Box("Floor", {0, -0.5f}, {40, 1}); }
    static Ref<PolygonCollider> Terrain(std::vector<Vector2> points) {
        const Ref<PolygonCollider> terrain = SceneObject::Create("Terrain")->AddComponent<PolygonCollider>();
        terrain->SetPoints(std::move(points));
        return terrain;
    }
    static Ref<Rigidbody> Body(Component* on, RigidbodyType type = RigidbodyType::Dynamic) {
        return on->sceneObject->AddComponent<Rigidbody>([&](Rigidbody& body) {
            body.bodyType = type;
            body.freezeRotation = true;
        });
    }
    /// Legs and a chest in one compound, 0.4 wide and 1 tall, with its pivot at the feet.
    static Ref<CompoundCollider> Walker(Vector2 at) {
        const Ref<SceneObject> root = SceneObject::Create("Walker");
        root->transform->SetPosition(at);
        const Ref<CompoundCollider> compound = root->AddComponent<CompoundCollider>();
        // Each box is 0.5 tall, so the centres 0.25 and 0.75 make them cover 0 to 0.5 and 0.5 to 1
        // without a gap. The legs are added first and the chest last, an order that tests use to
        // pick out the chest.
        for (const float height : {0.25f, 0.75f}) {
            root->AddComponent<BoxCollider>([&](BoxCollider& box) {
                box.inCompound = true;
                box.size = {0.4f, 0.5f};
                box.offset = {0, height};
            });
        }
        Body(compound);
        return compound;
    }
    static Ref<ContactDiary> Diary(Component* on) { return on->sceneObject->AddComponent<ContactDiary>(); }

    static constexpr LayerMask All = LayerMask::Everything();
    /// Resting solids keep a thin gap between them.
    static constexpr float Gap = 0.03f;
};

}  // namespace Morvaine

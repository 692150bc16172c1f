/*
 * Checks that ObjectPool hands out copies of a template's component, takes them back and reuses
 * them. Instances move between active use and a waiting queue, under containers that the pool
 * makes in the scene. The tests compare the references they get back to see which copy was reused,
 * and destroy instances, containers or templates midway to see that the pool never hands out a
 * dead one.
 */
#include "core/pool/object_pool.hpp"

#include "support/game_test.hpp"

namespace Morvaine {
namespace {

struct Spark : Component {
    // Keeps the position seen at the moment of enabling, so a copy that was activated first and
    // placed afterwards would show the wrong one.
    Vector2 enabledAt;
    void OnEnabled() override { enabledAt = transform->Position(); }
};
REGISTER(Spark);

struct Pooling : GameTest {
    Ref<SceneObject> home = Spawn(R"({"ObjectPool": {}})");
    Ref<Spark> original =
        static_cast<Template&>(BuildAsset(R"({"name": "Spark", "Spark": {}})")).root->GetComponent<Spark>();
};

TEST_F(Pooling, ReusesInTheOrderOfReturnAndPlacesBeforeActivating) {
    // The second call passes an instance and not the original, and still draws from the original's
    // pool.
    const auto first = ObjectPool::SpawnPooledObject(original), second = ObjectPool::SpawnPooledObject(first);
    EXPECT_TRUE(second->Name().ends_with(" - 01"));
    EXPECT_EQ(first->transform->Parent()->Name(), "ObjectPoolContainer [Generated]");

    ObjectPool::ReturnToPool(second->transform);
    ObjectPool::ReturnToPool(first);
    // This second return is logged and ignored. Were it queued again, three would be available and
    // one instance could be handed out twice.
    ObjectPool::ReturnToPool(second);
    EXPECT_EQ(Logged("Trying to return object twice"), 1);
    EXPECT_EQ(ObjectPool::CountInstances(*original).available, 2);
    EXPECT_EQ(first->transform->Parent(), home->transform->Find("Container [Spark]"));

    // The instance returned first comes out first.
    EXPECT_EQ(ObjectPool::SpawnPooledObject(original, {3, 4}), second);
    EXPECT_EQ(second->enabledAt, (Vector2{3, 4}));
    // Here first is still waiting in the pool, so the next spawn has to pass over the dead entry.
    Destroy(first->sceneObject);
    EXPECT_TRUE(ObjectPool::SpawnPooledObject(original)->IsActiveAndEnabled());
}

TEST_F(Pooling, ReturningAllSurvivesADeadInstanceAndADuplicatePool) {
    const auto dead = ObjectPool::SpawnPooledObject(original), live = ObjectPool::SpawnPooledObject(original);
    Destroy(dead->sceneObject);
    SceneObject::Create("Duplicate")->AddComponent<ObjectPool>();
    EXPECT_FALSE(Scenes::FindObject("Duplicate"));

    ObjectPool::ReturnAllToPool();
    // The dead instance is logged by the first call alone, so its entry was dropped there.
    ObjectPool::ReturnAllToPool();
    EXPECT_EQ(Logged("Null object sent to pool"), 1);
    EXPECT_FALSE(live->sceneObject->IsActiveSelf());
}

TEST_F(Pooling, InstancesOutliveTheirContainer) {
    const auto first = ObjectPool::SpawnPooledObject(original), second = ObjectPool::SpawnPooledObject(original);
    Destroy(ObjectPool::SpawnContainer()->sceneObject);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ObjectPool::SpawnPooledObject(original), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
}

TEST_F(Pooling, TheCopiesOfATemplateThatHasGoneAreNotKept) {
    AddContent("spark.json", R"({"Spark": {}})");
    AssetHandle spark = Catalogue::Acquire("spark");
    // The handle is taken by reference, since a copy kept here could hold the template loaded past
    // the reset below.
    const auto copyOf = [](const AssetHandle& handle) {
        return ObjectPool::SpawnPooledObject<Spark>(dynamic_cast<const Template*>(handle.get()));
    };
    const auto waiting = copyOf(spark), active = copyOf(spark);
    ObjectPool::ReturnToPool(waiting);
    spark.reset();
    ASSERT_FALSE(Catalogue::IsLoaded("spark"));

    // The same template read again is another, with a pool of its own.
    spark = Catalogue::Acquire("spark");
    const auto fresh = copyOf(spark);
    EXPECT_NE(fresh, waiting);
    // An instance still in use when its template went is not kept on return, and the one that was
    // waiting is gone by the next frame too.
    ObjectPool::ReturnToPool(active);
    Frames();
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(active);
    ObjectPool::ReturnToPool(fresh);
    EXPECT_EQ(copyOf(spark), fresh);
}

}  // namespace
}  // namespace Morvaine

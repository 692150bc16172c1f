/*
 * Follows a cave spider that has climbed to the roof and makes it turn there, for a hero or for a
 * wall. The constructor builds the floor and roof, PlaceSpider fills the three references that the
 * test and OnCeiling use, and each case clears its objects away before the next. While the graph
 * says that the spider is on the roof, its collider has to stay below the roof's edge and its body
 * upside down.
 */
#include "data/data_test.hpp"
#include "enemies/enemy.hpp"
#include "engine/graph/graph.hpp"
#include "engine/host/preferences.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

namespace {

/// A cave spider between a floor and a roof drawn as the Cave's rooms draw theirs: a polygon of ground.
class SpiderCeiling : public DataTest {
protected:
    // The lower edge of the roof polygon built in the constructor, which repeats the number 2.8;
    // the two have to change together.
    static constexpr float Roof = 2.8f;

    SpiderCeiling() {
        Preferences::SetInt("difficulty", 0);
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [40, 1]}})", {.position = Vector2{0, -0.5f}});
        Spawn(R"({"layer": "Ground", "PolygonCollider": {"points": [[-8, 5.5], [-8, 2.8], [14, 2.8], [14, 5.5]]}})");
    }

    void PlaceSpider() {
        placed = Instantiate(Catalogue::Load<Template>("enemies/cave/spider").Get(), {.position = Vector3{}});
        spider = placed->GetComponentInChildren<Enemy>();
        owner = spider->GetComponent<GraphOwner>();
    }

    // Reads the graph's own variable, so PlaceSpider must have run first. The value is converted
    // into a local bool through its place.
    bool OnCeiling() const {
        bool value = false;
        GraphTypes::Convert(owner->GetVariable("isOnCeiling")->Get(), PlaceOfValue(value));
        return value;
    }

    Ref<SceneObject> placed;
    Ref<Enemy> spider;
    Ref<GraphOwner> owner;
};

TEST_F(SpiderCeiling, HangsUnderTheRoofWhileItTurnsAboutOnIt) {
    const struct {
        const char* what;
        float heroFromSpider;  // 0: no hero, and the spider turns at a wall instead
    } cases[] = {{"turning to a hero below", 1.5f}, {"turning to a hero behind", -2}, {"turning at a wall", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<SceneObject> hero, wall;
        PlaceSpider();
        ASSERT_TRUE(RunUntil([&] { return OnCeiling(); }, 30)) << "the spider reaches the roof";
        const float x = spider->transform->Position().x;
        if (c.heroFromSpider != 0) {
            hero = Spawn(R"({"name": "Hero", "layer": "PlayerHurt", "Rigidbody": {"bodyType": "Kinematic"},
                "BoxCollider": {"isTrigger": true, "size": [0.5, 1], "offset": [0, 0.5]}})",
                         {.position = Vector2{x + c.heroFromSpider, 0}});
            hero->AddComponent<Fighter>();
        } else {
            // The wall goes 1.5 ahead on the side the spider faces. It is 2.8 high around 1.4, so
            // it fills the whole height from floor to roof.
            const float side = spider->transform->Right().x > 0 ? 1.f : -1.f;
            wall = Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [0.5, 2.8]}})",
                         {.position = Vector2{x + side * 1.5f, 1.4f}});
        }
        float highest = -100;
        bool upright = false;
        // Ends early if the spider leaves the roof, since neither rule applies to it after that.
        for (int frame = 0; frame < 150 && OnCeiling(); ++frame) {
            Frames(1);
            highest = std::max(highest, spider->GetComponent<Collider>()->GetBounds().Max().y);
            // Asked again after the frame has run, because the spider may have let go during it,
            // and off the roof it may rightly be upright.
            if (OnCeiling() && spider->transform->Up().y > 0) upright = true;
        }
        EXPECT_LE(highest, Roof + 0.05f) << "the spider stays below the roof";
        EXPECT_FALSE(upright) << "on the roof it hangs upside down";
        if (c.heroFromSpider == 0) {
            EXPECT_TRUE(RunUntil([&] { return !OnCeiling(); }, 30)) << "the spider drops to the floor again";
            EXPECT_TRUE(RunUntil([&] { return spider->transform->Position().y < 0.1f; }, 5));
        }
        for (const auto& gone : {placed, hero, wall}) {
            if (gone) Destroy(gone.Get());
        }
        // Gives the destroyed objects a frame to go, so the next spider does not meet the old hero
        // or wall.
        Frames(1);
    }
}

}  // namespace

}  // namespace Morvaine

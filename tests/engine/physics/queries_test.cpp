/*
 * Asks the physics queries about small scenes whose answers can be worked out by hand: rays, box
 * casts, overlaps and closest points. Most scenes are queried right after they are built or
 * changed, with no frame run in between, so the queries must take up new, moved and disabled
 * colliders by themselves. Expected values follow from the outlines and offsets given in each
 * test, so a change to a shape means working out its points again.
 */
#include "engine/physics/physics_fixture.hpp"

#include <ranges>

namespace Morvaine {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RaysSeeANewRoomBeforeAnyStep) {
    // Flat ground at height 0 up to x = 0, a slope of 45 degrees up to (4, 4), then a plateau. The
    // slope's outward normal is therefore (-0.707, 0.707), the diagonal below.
    Terrain({{-10, 0}, {0, 0}, {4, 4}, {10, 4}, {10, -2}, {-10, -2}});
    Walker({-5, 0});
    SceneObject::Create("Ball")->AddComponent<CircleCollider>()->transform->SetPosition({-8, 3});
    const float far = std::numeric_limits<float>::max(), diagonal = std::sqrt(0.5f);
    // Rows that end after the length expect a miss: the name is then empty, and point and normal
    // stay zero, which the same checks compare.
    const struct {
        const char* what;
        Vector2 origin, direction;
        float length;
        std::string hits;
        Vector2 point, normal;
    } rays[] = {
        {"endless", {-2, 5}, {0, -3}, far, "Terrain", {-2, 0}, {0, 1}},
        {"at a slope", {2, 5}, {0, -1}, Infinity, "Terrain", {2, 2}, {-diagonal, diagonal}},
        {"at a circle", {-8, 9}, {0, -1}, 9, "Ball", {-8, 3.5f}, {0, 1}},
        {"from the surface", {-2, 0}, {0, -1}, 0.1f, "Terrain", {-2, 0}, {0, 1}},
        {"out of a compound", {-5, 0.9f}, {0, -1}, 2, "Terrain", {-5, 0}, {0, 1}},
        {"at a compound", {-7, 0.7f}, {1, 0}, 20, "Walker", {-5.2f, 0.7f}, {-1, 0}},
        {"out of the ground", {-2, -1}, {0, 1}, 5},
        {"too short", {-2, 5}, {0, -1}, 4.9f},
        {"no length", {-2, 5}, {0, -1}, 0},
        {"no direction", {-2, 5}, {0, 0}, 9},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.what);
        const RaycastHit hit = Physics::Raycast(ray.origin, ray.direction, ray.length, All);
        EXPECT_EQ(hit ? hit.collider->Name() : "", ray.hits);
        EXPECT_LT(Distance(hit.point, ray.point) + Distance(hit.normal, ray.normal), 0.001f);
        // The distance is in world units and not in multiples of the direction: the endless ray
        // has a direction of length 3 and must still report 5.
        EXPECT_NEAR(hit.distance, hit ? Distance(ray.origin, ray.point) : 0, 0.001f);
    }
    EXPECT_FALSE(Physics::Raycast({-2, 5}, {0, -1}, 9, LayerMask::Named({"Enemy"})));
}

TEST_F(Queries, ASidewaysBoxCastFindsTheWallAndNotTheFloor) {
    Terrain({{-10, 0}, {3, 0}, {3, 4}, {4, 4}, {4, -2}, {-10, -2}});
    // The box stands just above the floor, on it, and 0.03 deep in it. Its right side is at x +
    // 0.5, so the starts 2.5 and 2.52 touch the wall at 3 and reach 0.02 into it.
    for (const float feet : {0.015f, 0.f, -0.03f}) {
        for (const float x : {0.f, 2.5f, 2.52f}) {
            SCOPED_TRACE(fmt::format("feet {} x {}", feet, x));
            const RaycastHit hit = Physics::BoxCast({x, feet + 0.5f}, {1, 1}, {1, 0}, 5, All);
            EXPECT_NEAR(hit.point.x, 3, 0.002f);
            EXPECT_NEAR(hit.distance, 2.5f - x, Gap);
            EXPECT_FALSE(Physics::BoxCast({x, feet + 0.5f}, {1, 1}, {-1, 0}, 5, All));
        }
    }
    // The wall is 2.5 away, so a cast of 2.4 ends 0.1 short, which is more than the gap allows
    // for.
    EXPECT_FALSE(Physics::BoxCast({0, 0.5f}, {1, 1}, {1, 0}, 2.4f, All));
}

TEST_F(Queries, OverlapsRespectAConcaveOutline) {
    // Walls from x = 0 to 3 and from 6 to 9 stand on a base 3 high. The hollow between them is
    // empty, though it lies within the outline's bounds.
    const Ref<PolygonCollider> cup = Terrain({{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}});
    const Ref<BoxCollider> tea = Trigger("Tea", {4.5f, 5});
    EXPECT_EQ(Physics::OverlapPoint({1, 5}, All), cup.Get());
    EXPECT_FALSE(Physics::OverlapPoint({4.5f, 8}, All));
    EXPECT_LT(Distance(cup->ClosestPoint({4, 8}), {3, 8}), 0.001f);
    EXPECT_EQ(cup->ClosestPoint({1, 5}), (Vector2{1, 5}));

    using Found = std::vector<Collider*>;
    Found found;
    // The circle reaches down to 5, into the trigger that ends at 5.5, but the walls are 1.5 away.
    // Radius 2 reaches them too. The same vector serves all three queries, so each must replace
    // what the one before left in it.
    Physics::OverlapCircle({4.5f, 6}, 1, All, found);
    EXPECT_EQ(found, Found{tea});
    Physics::OverlapCircle({4.5f, 6}, 2, All, found);
    EXPECT_EQ(found, (Found{cup, tea}));
    Physics::OverlapBox({1.5f, 1.5f}, {1, 1}, All, found);
    EXPECT_EQ(found, Found{cup});
}

TEST_F(Queries, ACompoundShrinksWhenAPartIsDisabled) {
    const Ref<CompoundCollider> walker = Walker({0, 0});
    const Ref<BoxCollider> chest = walker->GetComponents<BoxCollider>().back();
    for (const bool standing : {true, false, true}) {
        chest->SetEnabled(standing);
        EXPECT_FLOAT_EQ(walker->GetBounds().Max().y, standing ? 1 : 0.5f);
        // The point is inside the chest, but the compound is what the query reports, not the box
        // that is part of it.
        EXPECT_EQ(Physics::OverlapPoint({0, 0.8f}, All), standing ? walker.Get() : nullptr);
    }
}

TEST_F(Queries, EveryColliderOfAnObjectFollowsItsMovesWhicheverIsDisabled) {
    // Three shapes on one object; each in turn is switched off while the object moves away and back, the one added
    // last first.
    const Ref<BoxCollider> box = Box("Crate", {0, 0});
    const Ref<CircleCollider> circle = box->sceneObject->AddComponent<CircleCollider>();
    circle->offset = {3, 0};
    const Ref<BoxCollider> lid = box->sceneObject->AddComponent<BoxCollider>();
    lid->offset = {0, 3};
    const std::pair<Ref<Collider>, Vector2> parts[] = {{box, {0, 0}}, {circle, {3, 0}}, {lid, {0, 3}}};
    for (const auto& [off, offOffset] : std::views::reverse(parts)) {
        SCOPED_TRACE(off->Describe());
        off->SetEnabled(false);
        for (const Vector2 at : {Vector2{20, 0}, Vector2{0, 0}, Vector2{20, 0}}) {
            // The place that the object has just left, where none of its parts may still be found.
            const Vector2 left = at.x == 0 ? Vector2{20, 0} : Vector2{0, 0};
            box->transform->SetPosition(at);
            for (const auto& [part, offset] : parts) {
                EXPECT_EQ(Physics::OverlapPoint(at + offset, All), part == off ? nullptr : part.Get());
                EXPECT_FALSE(Physics::OverlapPoint(left + offset, All));
            }
        }
        off->SetEnabled(true);
        box->transform->SetPosition({0, 0});
        EXPECT_EQ(Physics::OverlapPoint(offOffset, All), off.Get());
    }
}

TEST_F(Queries, ACrateFoundAtItsEdgesAsItCreepsGrowsAndShrinks) {
    // A collider keeps its place among the queries' candidates while it moves a little: each nudge, size and jump
    // must still show it at its own edges and nowhere past them.
    const Ref<BoxCollider> crate = Box("Crate", {0, 0});
    const auto expectEdges = [&](const std::string& what) {
        SCOPED_TRACE(what);
        const Vector2 at = crate->transform->Position().XY(), half = crate->size / 2;
        for (const Vector2 side : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            const Vector2 edge = at + Vector2{side.x * half.x, side.y * half.y};
            EXPECT_EQ(Physics::OverlapPoint(edge - side * 0.01f, All), crate.Get());
            EXPECT_FALSE(Physics::OverlapPoint(edge + side * 0.01f, All));
            // The ray starts 3 outside the edge and comes back at it, so it must stop on the edge
            // itself.
            const RaycastHit hit = Physics::Raycast(edge + side * 3, -side, 5, All);
            EXPECT_LT(Distance(hit.point, edge), 0.001f);
        }
    };
    for (int step = 1; step <= 40; ++step) {
        crate->transform->SetPosition({0.03f * static_cast<float>(step), -0.02f * static_cast<float>(step)});
        expectEdges(fmt::format("nudge {}", step));
    }
    for (const Vector2 size : {Vector2{1.6f, 1}, Vector2{0.2f, 0.2f}, Vector2{3, 0.5f}}) {
        crate->size = size;
        // The size is a plain field, and a frame runs before the queries are asked about it; the
        // moves in this test are checked with no frame between.
        Frames();
        expectEdges(fmt::format("size {} by {}", size.x, size.y));
    }
    crate->transform->SetPosition({0.4f, 0.4f});
    expectEdges("a short jump");
}

}  // namespace
}  // namespace Morvaine

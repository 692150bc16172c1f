/*
 * Pins down the small helpers for numbers, texts, collections, layers, throws, child search,
 * animation and delayed calls. Pure functions are mostly checked through tables of actual and
 * expected values, and many rows hold an edge case: a wrap, a reversed range, an empty input or a
 * rounding. Helpers that need objects, physics or a clock run in the game fixture, where time
 * advances only as the test runs it.
 */
#include "core/shared/enums.hpp"
#include "core/utils/animator_extensions.hpp"
#include "core/utils/collection_utils.hpp"
#include "core/utils/color_utils.hpp"
#include "core/utils/coroutine_utils.hpp"
#include "core/utils/layer_mask_extensions.hpp"
#include "core/utils/math_utils.hpp"
#include "core/utils/morvaine_extensions.hpp"
#include "core/utils/string_utils.hpp"
#include "core/utils/transform_extensions.hpp"
#include "core/utils/vector_utils.hpp"
#include "engine/physics/physics.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using Utilities = GameTest;

TEST(Arithmetic, KeepsItsRangesAndRounding) {
    // The MathUtils version adds a single turn to a negative angle, so -400 gives -40, while the
    // FloatExtensions one brings 270 down to -90 but leaves -270 alone. Rebase from the empty
    // range 3 to 3 gives the target's lower end, the integer Remap turns 2.5 into 2, and Clamp
    // with the reversed y range 7 to 2 lets the first bound win.
    const std::pair<float, float> cases[] = {{MathUtils::NormalizeAngle(-30), 330},
                                             {MathUtils::NormalizeAngle(-400), -40},
                                             {FloatExtensions::NormalizeAngle(270), -90},
                                             {FloatExtensions::NormalizeAngle(-270), -270},
                                             {MathUtils::AngleDiference(350, 10), 20},
                                             {MathUtils::TargetAngle360({}, {0, -1}), 270},
                                             {MathUtils::Secant(90), 1},
                                             {MathUtils::GetCirclePosition(90, 2).x, 2},
                                             {MathUtils::Rebase(9, {3, 3}, {5, 6}), 5},
                                             {IntExtensions::Remap(5, 0, 10, 0, 5), 2},
                                             {VectorUtils::Clamp({5, 5}, {0, 9}, {7, 2}).y, 7}};
    for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-4);
}

TEST(Texts, AreFormattedForDisplay) {
    using namespace StringExtensions;
    using namespace StringFormaterExtensions;
    // The lowest int must survive losing its sign, and half a millisecond rounds up to one. Hours
    // run past a day: 90125 s is 25 h and 125 s. The underscore becomes a space and the capital
    // after it gains another, hence the double gap. Limits count characters rather than bytes, so
    // "año" fits in three although it takes four bytes in UTF-8. A channel of 0.5 is 127.5 of 255
    // and rounds to hex 80.
    const std::pair<std::string, std::string> cases[] = {
        {FormatToThousands(5), "05"},
        {FormatToThousands(INT32_MIN), "-2.147.483.648"},
        {FormatToStopwatch(61.5f), "01:01:500"},
        {FormatToStopwatch(0.0005f), "00:00:001"},
        {FormatToHours(90125), "25h:02m:05s"},
        {GetNiceString("fireBall_ABCWord2"), "Fire Ball  ABCWord2"},
        {LimitMaxCharacters("montaña", 3), "...aña"},
        {LimitMaxCharacters("año", 3), "año"},
        {UnderscoreByReduction("Audio_Music_Boss"), "Music_Boss"},
        {AddRichTextColor("Gold", {1, 0.5f, 0}), "<color=#FF8000>Gold</color>"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Texts, AreParsedOrRefused) {
    // Digits are gathered from the whole text, and what lies between them, dash included, is
    // skipped.
    EXPECT_EQ(StringUtils::GetNumberPart("Slot-12b3"), 123);
    EXPECT_THROW(StringUtils::GetNumberPart("99999999999"), std::overflow_error);
    // Reads six hex digits and ignores the seventh character; a leading "#" is refused.
    EXPECT_EQ(ColorUtils::GetColorFromString("00ff008"), Color(0, 1, 0));
    EXPECT_THROW(ColorUtils::GetColorFromString("#00FF00"), std::invalid_argument);
    EXPECT_EQ(StringExtensions::ConvertToEnum<GameArea>("2"), GameArea::City);
    EXPECT_THROW(StringExtensions::ConvertToEnum<GameArea>("city"), std::invalid_argument);
}

TEST(Collections, KeepTheirElementsWhenResizedOrShuffled) {
    using namespace CollectionExtensions;
    const std::vector cells{1, 2, 3, 4, 5, 6};
    // The flat list is read as 2 rows of 3 and rewritten as 3 rows of 2: each row loses its third
    // cell and the new row is zeros.
    EXPECT_EQ(Resize2D(cells, {2, 3}, {3, 2}), (std::vector{1, 2, 4, 5, 0, 0}));
    EXPECT_TRUE(std::ranges::is_permutation(Shuffle(cells), cells));
    EXPECT_THROW(GetRandom(std::vector<int>()), std::out_of_range);

    Object kept, filler;
    std::vector<Ref<Object>> list{&kept, nullptr};
    // The filler replaces the null entry as well as filling the added place.
    SetSize(list, 3, Ref(&filler));
    EXPECT_EQ(list, (std::vector<Ref<Object>>{&kept, &filler, &filler}));

    EXPECT_EQ(Resize(cells, 3), (std::vector{1, 2, 3}));
    EXPECT_EQ(Resize(cells, 8), (std::vector{1, 2, 3, 4, 5, 6, 0, 0}));
    const Grid<int> grid = ConvertTo2D(cells, 2, 3);
    EXPECT_EQ(grid, (Grid<int>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(Resize(grid, 1, 4), (Grid<int>{{1, 2, 3, 0}}));
    EXPECT_EQ(Flatten(grid), cells);
    // Nine cells are asked of six; a short source is refused rather than padded.
    EXPECT_THROW(ConvertTo2D(cells, 3, 3), std::out_of_range);

    EXPECT_EQ(CollectionUtils::CreateRepeatedArray(3, 7), (std::vector{7, 7, 7}));
    EXPECT_TRUE(CollectionUtils::CreateRepeatedArray(-1, 7).empty());
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty<int>(nullptr));
    const std::vector<int> none;
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(&none));
    EXPECT_FALSE(CollectionUtils::IsNullOrEmpty(&cells));
}

TEST_F(Utilities, LayersAreComparedWithMasksInEveryForm) {
    const auto box = Spawn(R"({"layer": "Enemy", "BoxCollider": {}})");
    const int enemy = box->GetLayer();
    const LayerMask enemies = LayerMask::Of(enemy), others = LayerMask::Named({"Ground"});
    using LayerMaskExtensions::CompareLayer;
    EXPECT_TRUE(CompareLayer(*box->GetComponent<Collider>(), enemies));
    EXPECT_FALSE(CompareLayer(*box->GetComponent<Collider>(), others));
    EXPECT_TRUE(CompareLayer(*box, enemies));
    // A layer number wraps at 32, so adding 32 meets the same bit of the mask.
    EXPECT_TRUE(CompareLayer(enemies, enemy + 32)) << "modulo 32";
    EXPECT_FALSE(CompareLayer(enemy, others));
    EXPECT_TRUE(CompareLayer(enemy, static_cast<int>(enemies.bits)));
    EXPECT_EQ(VectorExtensions::ToVector3({2, 3}), (Vector3{2, 3, 0}));
}

TEST_F(Utilities, ThrowsMeetTheirTargetOrAreZero) {
    // The gravity scale that makes the pull exactly 10 downwards, whatever the world's gravity is,
    // so the expected speeds come out whole.
    const float tenDown = -10 / Physics::Gravity().y;
    // Four units at speed 2 take 2 s, which needs a rise of 10 x 2 / 2 = 10; the range 0 to 6 cuts
    // that to 6. Given the time instead, climbing 2 adds 2 / 2, making 11. No distance, no speed
    // or no time gives zero instead of a division by zero.
    const std::pair<Vector2, Vector2> cases[] = {{MathUtils::ObliqueThrowX({-4, 0}, tenDown, 2), {-2, 10}},
                                                 {MathUtils::ObliqueThrowX({4, 0}, tenDown, 2, {0, 6}), {2, 6}},
                                                 {MathUtils::ObliqueThrowTime({4, 2}, tenDown, 2), {2, 11}},
                                                 {MathUtils::ObliqueThrowX({0, 3}, 1, 2), {}},
                                                 {MathUtils::ObliqueThrowX({4, 0}, 1, 0), {}},
                                                 {MathUtils::ObliqueThrowTime({4, 2}, 1, 0), {}}};
    for (const auto& [actual, expected] : cases) EXPECT_LT(Distance(actual, expected), 1e-4);
}

TEST_F(Utilities, KnockbackStopsAtAWall) {
    Spawn(R"({"position": [-2, 0], "layer": "Ground", "BoxCollider": {"size": [1, 4]}})");
    const auto body = Spawn(R"({"Rigidbody": {}, "BoxCollider": {"size": [1, 1]}})")->GetComponent<Collider>();
    const auto knock = [&](float xDirection) {
        MorvaineExtensions::Knockback(*body, 2, LayerMask::Named({"Ground"}), xDirection);
        return body->transform->Position().x;
    };
    // A positive direction pushes to the left. The full 2 units would end at -2, but the wall's
    // face is at -1.5 and the body is half a unit wide on that side, so it rests at -1. The next
    // push starts from there and has free room.
    EXPECT_NEAR(knock(1), -1, 0.03);
    EXPECT_NEAR(knock(-1), 1, 0.03);
}

TEST_F(Utilities, ChildrenAreSearchedDepthFirst) {
    const auto rig = Spawn(R"({"children": {"Body": {"children": {"Head_Bone": {}}}, "head": {}}})");
    // The match ignores case and accepts part of a name, so the bone nested under the first child
    // is found before the second child, whose name fits exactly.
    EXPECT_EQ(TransformExtensions::SearchChildren(*rig->transform, "head")->Name(), "Head_Bone");
}

TEST_F(Utilities, AnAnimationCanBeAwaitedAndTurnedBack) {
    using namespace AnimatorExtensions;
    const auto door = Spawn(R"({"children": {"Leaf": {}}, "Animator": {"controller": {"states": {
        "Close": {"1": {"Leaf.scale": 1}}, "OpenWide": {"2": {"Leaf.scale": 2}}}}}})")
                          ->GetComponent<Animator>();
    // Part of a clip's name is enough; the clip lasts until its last key, at 2 s.
    EXPECT_EQ(GetClipDuration(*door, "Open"), 2);
    const RoutineHandle opening = door->StartRoutine(PlayCoroutine(door, "OpenWide"));
    RunFor(0.5);
    PlayOppositeAnimation(*door, "Close", 0);
    // After 0.5 s of a 2 s clip a quarter has played, so the opposite one starts at 1 - 0.25.
    EXPECT_NEAR(door->CurrentState().normalizedTime, 0.75, 0.02);
    RunFor(1.4);
    // The awaited routine runs for the first clip's full 2 s even though another state has taken
    // over: it still runs at 1.9 s and is done by 2.1.
    EXPECT_TRUE(opening.IsRunning());
    RunFor(0.2);
    EXPECT_FALSE(opening.IsRunning());
}

TEST_F(Utilities, ADelayedCallIgnoresAPause) {
    bool called = false;
    Time::SetScale(0);
    CoroutineUtils::DoAfterSeconds(*Spawn("{}")->transform, [&] { called = true; }, 1);
    // Time is frozen throughout, so the one second is measured on the unscaled clock.
    RunFor(0.9);
    EXPECT_FALSE(called);
    RunFor(0.2);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace Morvaine

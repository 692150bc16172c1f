/*
 * Tests single widgets on a bare canvas, built from short scene descriptions, without starting the
 * whole game. Input comes from pointers, the event system, simulated keys or direct calls, and the
 * checks read reported values, texts, animator states and row positions. Frames have to run
 * between an input and a check wherever layout or animation must catch up. Reported values are
 * gathered in order, so one comparison shows both what was reported and what was not.
 */
#include <algorithm>

#include "data/settings/game_settings.hpp"
#include "engine/audio/audio.hpp"
#include "engine/canvas/canvas_test.hpp"
#include "engine/canvas/pointers.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/widgets/list_item.hpp"
#include "ui/widgets/navigator.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI {
namespace {

using namespace UIElements;

class Widgets : public CanvasTest {
protected:
    // Press and release come without a frame between them. The 20 frames afterwards let the
    // arrows' animators settle, so StateOf reads the final state and not a passing one.
    void Click(std::string_view name) {
        Pointers::Press(0, RectOf(name).Center());
        Pointers::Release(0, RectOf(name).Center());
        Frames(20);
    }
    static std::string_view StateOf(std::string_view arrow) { return Get<Animator>(arrow)->CurrentState().name; }

    /// A list that shows two and a half of its five rows, "Row0" to "Row4".
    void ShowList() {
        // The bottom edge lies at 100, which is the height the scroll checks compare with; two and
        // a half rows in 140 make about 56 for each.
        Show(R"("List": {"extends": "ui/widgets/list", "Rect": {"left": 0, "bottom": 100, "size": [300, 140]}})");
        for (int i = 0; i < 5; ++i) {
            const auto row = Instantiate(Catalogue::Load<Template>("ui/widgets/button"), {Get<Transform>("Rows")});
            row->name = fmt::format("Row{}", i);
        }
    }

    std::vector<int> values;
};

TEST_F(Widgets, APlatformSelectorShowsTheTouchObjectsAndHidesTheDesktopOnes) {
    Show(R"("Prompts": {"PlatformItemSelector": {"platforms": [
        {"platform": "PC", "platformObjects": ["#Keys", "#Mouse"]}, {"platform": "Mobile", "platformObjects": ["#Finger"]}]},
        "children": {"Keys": {}, "Mouse": {}, "Finger": {"active": false}}})");
    // The two desktop objects start active and the finger inactive, so the selector has to change
    // all three to pass.
    EXPECT_FALSE(Get<Transform>("Keys")->sceneObject->IsActiveSelf());
    EXPECT_FALSE(Get<Transform>("Mouse")->sceneObject->IsActiveSelf());
    EXPECT_TRUE(Get<Transform>("Finger")->sceneObject->IsActiveSelf());
}

TEST_F(Widgets, AnOptionSelectorStepsBetweenItsEndsAndKeepsTheSelection) {
    Show(R"("Panel": {"Rect": {"width": 640, "height": "fit"}, "Image": {"sprite": "ui/widgets/art/panel"},
        "VerticalLayout": {"padding": 32}, "children": {
            "Mode": {"extends": "ui/widgets/stepper", "children": {"Label": {"Text": {"text": "Difficulty"}}}},
            "Back": {"extends": "ui/widgets/button", "children": {"Label": {"Text": {"text": "Back"}}}}}})");
    const auto selector = Get<Navigator>("Mode");
    // Subscribed before Init, so a report made by Init itself would appear among the values; none
    // is expected.
    selector->onValueChange.Subscribe([&](int index) { values.push_back(index); });
    selector->Init({"Easy", "Normal", "Hard"}, 0);

    // Already at index 0: the click selects the widget but changes and reports nothing.
    Click("Left");
    EXPECT_TRUE(selector->IsSelected());
    EXPECT_EQ(StateOf("Left"), "Disabled");
    Click("Right");
    // The click went from 0 to 1. The first move reaches 2, the last index, and the second has
    // nowhere to go, so the reports are 1 and 2.
    for (int i = 0; i < 2; ++i) EventSystem::Move(MoveDirection::Right);
    Frames(20);
    EXPECT_EQ(values, (std::vector{1, 2}));
    EXPECT_EQ(StateOf("Left"), "Selected");
    EXPECT_EQ(StateOf("Right"), "Disabled");
    SavePicture("widgets");

    // New texts keep the index, here 2, and report no change. Two texts for three options are
    // refused, as is index 3, and the shown value survives both refusals.
    selector->UpdateTexts({"Fácil", "Normal", "Difícil"});
    EXPECT_THROW(selector->UpdateTexts({"Fácil", "Normal"}), std::out_of_range);
    EXPECT_THROW(selector->SetIndex(3), std::out_of_range);
    EXPECT_EQ(selector->value->GetText(), "Difícil");
    EXPECT_EQ(values.size(), 2u);

    // Only left and right step through the options; down moves on to the next control.
    EventSystem::Move(MoveDirection::Down);
    EXPECT_TRUE(Get<Button>("Back")->IsSelected());
}

TEST_F(Widgets, AQuantitySelectorStaysInItsRangeAndSubmitsItsValue) {
    // Swaps the stepper's Navigator for the number version, which works the same arrows and value
    // text.
    Show(R"("Amount": {"extends": "ui/widgets/stepper", "Navigator": null,
        "NavigatorInt": {"valueText": "#Value", "leftArrow": "#Left", "rightArrow": "#Right"}})");
    const auto selector = Get<NavigatorInt>("Amount");
    selector->onSubmit.Subscribe([&](int value) { values.push_back(value); });
    selector->Init({1, 3}, 2);
    EXPECT_THROW(selector->SetValue(0), std::out_of_range);

    // From 2 the first click reaches 3, the top of the range, and the second changes nothing.
    for (int i = 0; i < 2; ++i) Click("Right");
    EXPECT_FALSE(selector->IsSelected());
    // Clicking the arrows does not select this widget, so it is selected here for Submit and Move
    // to reach it.
    selector->Select();
    EventSystem::Submit();
    // Four moves from 3 stop at 1, so the second submit reports 1.
    for (int i = 0; i < 4; ++i) EventSystem::Move(MoveDirection::Left);
    EventSystem::Submit();
    EXPECT_EQ(values, (std::vector{3, 1}));
    EXPECT_EQ(selector->valueText->GetText(), "1");
}

TEST_F(Widgets, AListScrollsJustFarEnoughToShowTheSelectedRow) {
    ShowList();
    for (Transform* row : Get<Transform>("Rows")->Children()) {
        row->sceneObject->AddComponent<AutoScrollItem>()->Setup(Get<AutoScroll>("List"));
    }

    Get<Button>("Row4")->Select();  // before the rows have been laid out
    Frames(2);
    EXPECT_FLOAT_EQ(RectOf("Row4").y, 100);
    // Row3 is already in full view above Row4, so the list must not move.
    EventSystem::Move(MoveDirection::Up);
    EXPECT_FLOAT_EQ(RectOf("Row4").y, 100);

    // Changes the canvas scale before the last scroll, so the distance must also come out right at
    // another scale.
    Scenes::FindComponent<Canvas>()->referenceResolution = {640, 360};
    Frames();
    EventSystem::Move(MoveDirection::Up);
    // Row2 was cut off at the top; the list moves only until its upper edge meets the viewport's.
    EXPECT_FLOAT_EQ(RectOf("Row2").Max().y, RectOf("Viewport").Max().y);
}

TEST_F(Widgets, TheScrollKeysMoveAListWhileHeldAndStopAtItsEnd) {
    Catalogue::Load<GameSettings>("settings/game")->Initialize();
    ShowList();
    Frames(2);
    const float top = RectOf("Row0").y;
    SimulatedInput::Hold("n");
    RunFor(0.5);
    const float scrolled = RectOf("Row0").y;
    // Heights grow upwards, so going down the list lifts the first row.
    EXPECT_GT(scrolled, top + 5) << "down the list";
    // Held far longer than the list needs, so the stop comes from the end of the list and not from
    // letting go.
    RunFor(30);
    SimulatedInput::Release("n");
    Frames(2);
    EXPECT_FLOAT_EQ(RectOf("Row4").y, RectOf("Viewport").y) << "no further than the last row";
    const float end = RectOf("Row0").y;
    Frames(20);
    EXPECT_FLOAT_EQ(RectOf("Row0").y, end) << "still once released";
}

TEST_F(Widgets, ARowComesIntoViewBeforeItTellsItsScreen) {
    struct Row : ListItem<Row, int> {};
    struct Shelf : Object, IListController<Row> {
        void SelectListItem(Row& row) override {
            // Notes where Row3 is at the moment of the call, so the text proves that the scrolling
            // was done before the screen was told.
            heard += fmt::format("select {} at {}, ", row.Item, RectOf("Row3").y);
        }
        void SubmitListItem(Row& row) override { heard += fmt::format("submit {}, ", row.Item); }
        void CancelListItem() override { heard += "cancel"; }
        std::string heard;
    } shelf;
    ShowList();
    // Back to the top first, where Row3 is out of view and selecting it has to scroll.
    Get<AutoScroll>("List")->SelectItem(*Get<RectTransform>("Row0"));
    Frames();

    const auto row = Scenes::FindObject("Row3")->AddComponent<Row>();
    row->Setup(&shelf, 7, Get<AutoScroll>("List"));
    row->OnSelect();
    row->OnSubmit();
    row->OnCancel();
    // Row3 stands at 100, the lower edge of the list: just far enough to show it whole.
    EXPECT_EQ(shelf.heard, "select 7 at 100, submit 7, cancel");
}

TEST_F(Widgets, TheSelectionAfterOpeningOrAfterASubmitIsSilent) {
    Spawn(R"({"AudioController": {"submit": "sounds/interface/submit", "select": "sounds/interface/select"}})");
    const auto sounds = Spawn(R"({"UISounds": {"ignoreCancel": true}})")->GetComponent<UISounds>();
    // The order matters, since one UISounds takes all six presses and remembers the last. A
    // selection is silent when it comes first or right after a submit. The cancel is silent
    // because of ignoreCancel, and it does not silence the selection after it.
    const struct {
        void (UISounds::*press)();
        bool heard;
    } presses[] = {{&UISounds::OnSelect, false}, {&UISounds::OnSelect, true},  {&UISounds::OnSubmit, true},
                   {&UISounds::OnSelect, false}, {&UISounds::OnCancel, false}, {&UISounds::OnSelect, true}};
    for (const auto& c : presses) {
        // Opened again for each press, so that a sound from the one before is not counted.
        Audio::Open(Audio::Output::Loopback);
        (*sounds.*c.press)();
        Frames();
        // A single sample above the threshold counts as heard; on failure the message gives the
        // index of the press.
        EXPECT_EQ(std::ranges::any_of(Audio::Capture(0.1f), [](float sample) { return sample > 0.001f; }), c.heard)
            << &c - presses;
    }
}

}  // namespace
}  // namespace Morvaine::UI

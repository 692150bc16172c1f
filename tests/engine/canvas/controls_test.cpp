/*
 * Works buttons, sliders, popups and lists through simulated keys, pad, mouse and fingers.
 * ShowMenu builds a standard menu and RecordClicks makes each button add its name to one string,
 * so a test can compare the whole series of clicks with a single text. Press and Swipe feed input
 * and then run the frames in which the canvas reacts. Coordinates are pixels with y pointing up,
 * as one canvas unit is one pixel here.
 */
#include "engine/canvas/canvas_test.hpp"
#include "engine/canvas/event_trigger.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/input/actions.hpp"
#include "engine/input/simulated_input.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

class CanvasControls : public CanvasTest {
protected:
    /// Four buttons in a column from (0, 0) to (200, 400), of which the third is out of use.
    void ShowMenu() {
        Show(R"("Menu": {"MenuRoot": {}, "children": {
            "A": {"Rect": {"left": 0, "bottom": 300, "size": [200, 100]}, "Button": {}},
            "B": {"Rect": {"left": 0, "bottom": 200, "size": [200, 100]}, "Button": {}},
            "C": {"Rect": {"left": 0, "bottom": 100, "size": [200, 100]}, "Button": {"interactable": false}},
            "D": {"Rect": {"left": 0, "bottom": 0, "size": [200, 100]}, "Button": {}},
            "Side": {"Rect": {"left": 260, "bottom": 140, "size": [200, 100]}, "Button": {}}}})");
        RecordClicks();
    }
    // Must run after the buttons are shown, since it subscribes to those it finds. Clearing first
    // keeps a button from being recorded twice when this is called again.
    void RecordClicks() {
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            button->onClick.Clear();
            button->onClick.Subscribe([this, name = button->Name()] { heard += name; });
        }
    }

    // Pressed and released before a frame runs, so a tap shorter than a frame has to count.
    void Press(std::string_view control) {
        Hold(control);
        Release(control);
        Frames();
    }
    // With equal points this is a tap. The frames before the release let the drag take full
    // effect.
    void Swipe(Vector2 from, Vector2 to) {
        FingerDown(0, from);
        Frames();
        FingerMove(0, to);
        Frames(20);
        FingerUp(0);
        Frames();
    }
    static std::string Selected() { return EventSystem::Selected() ? EventSystem::Selected()->name : ""; }

    std::string heard;
};

TEST_F(CanvasControls, KeysAndPadsWorkAMenuFromAnEmptySelection) {
    ShowMenu();
    const struct {
        // With nothing selected, enter does nothing and a direction picks the first button. Up
        // from A has nowhere to go, and down from B passes over C, which is out of use, to D.
        const char *control, *selected;
    } presses[] = {{"enter", ""},      {"downArrow", "A"},       {"upArrow", "A"}, {"pad/dpad/down", "B"},
                   {"downArrow", "D"}, {"pad/buttonSouth", "D"}, {"d", "Side"},    {"enter", "Side"}};
    for (const auto& press : presses) {
        Press(press.control);
        EXPECT_EQ(Selected(), press.selected) << press.control;
    }
    EXPECT_EQ(heard, "DSide");

    Scenes::FindObject("Side")->SetActive(false);
    // No frame runs in between: hiding the selected button must clear the selection at once.
    EXPECT_EQ(Selected(), "");
}

TEST_F(CanvasControls, AHeldDirectionAsksOnceAndThenRepeats) {
    struct Stepper : Selectable {
        int steps = 0;
        // Counts how often it is asked and offers no neighbour, so the selection stays here and
        // the held key goes on asking.
        Ref<Selectable> FindSelectableOnRight() override { return ++steps, nullptr; }
    };
    const auto stepper = Show("")->AddComponent<Stepper>();
    stepper->Select();
    Hold("rightArrow");
    RunFor(0.3);
    // After 0.3 seconds just the first step has been made, and by 0.6 the repeats are under way.
    EXPECT_EQ(stepper->steps, 1);
    RunFor(0.3);
    EXPECT_GT(stepper->steps, 2);

    Release("rightArrow");
    const int steps = stepper->steps;
    RunFor(1);
    EXPECT_EQ(stepper->steps, steps);
}

TEST_F(CanvasControls, SelectionEventsFireAtOnceAndNotOnReselection) {
    ShowMenu();
    const auto trigger = Scenes::FindObject("A")->AddComponent<EventTrigger>();
    trigger->onSelect.Subscribe(this, [&] { heard += "+"; });
    trigger->onDeselect.Subscribe(this, [&] { heard += "-"; });
    for (const char* name : {"A", "A", "B", "A"}) Get<Button>(name)->Select();
    // The second A is no change and stays silent. B gives the "-" of A leaving, and the return
    // gives the last "+".
    EXPECT_EQ(heard, "+-+");
}

TEST_F(CanvasControls, APressWhoseHandlerMovesTheSelectionIsSpent) {
    ShowMenu();
    const ActionDefinition definition{.bindings = {{.path = "<Keyboard>/enter"}}};
    InputAction handler(definition);
    handler.performed.Subscribe([] { Get<Button>("B")->Select(); });
    handler.SetEnabled(true);

    Get<Button>("A")->Select();
    Press("enter");
    // The handler moves the selection from A to B during the press. That press may click neither,
    // or a key would confirm a button its user had not yet seen selected. The second press finds B
    // already selected and clicks it.
    EXPECT_EQ(heard, "");
    Press("enter");
    EXPECT_EQ(heard, "B");
}

TEST_F(CanvasControls, APopupKeepsKeysAndPointersToItself) {
    Show(R"("Popup": {"MenuRoot": {"onCancel": ["#.SetActive", false]}, "children": {
        "Yes": {"Rect": {"size": 100}, "Button": {}}}})",
         R"({"sortingOrder": 1})");
    ShowMenu();
    Get<MenuRoot>("Menu")->onCancel.Subscribe([&] { heard += "back"; });

    // A tap on the menu's D, which lies outside the popup's button. It must not get through,
    // although the menu was shown later, because the popup's canvas sorts higher.
    Swipe({50, 50}, {50, 50});
    Press("leftArrow");
    Press("leftArrow");
    EXPECT_EQ(Selected(), "Yes");
    // The popup takes the first escape and closes itself, so the second reaches the menu.
    Press("escape");
    EXPECT_EQ(heard, "");
    Press("escape");
    EXPECT_EQ(heard, "back");
}

TEST_F(CanvasControls, EachFingerClicksOnlyWhatItPressedAndLeftOn) {
    ShowMenu();
    FingerDown(0, {50, 350});
    FingerDown(1, {50, 50});
    Frames();
    // Finger 0 pressed A but lets go over B, so neither is clicked, while finger 1 stays on D. The
    // tap that follows hits C, which is out of use.
    FingerMove(0, {50, 250});
    FingerUp(0);
    FingerUp(1);
    Frames();
    Swipe({50, 150}, {50, 150});
    EXPECT_EQ(heard, "D");

    MoveMouse({50, 250});
    Press("mouse/leftButton");
    EXPECT_EQ(heard, "DB");
    EXPECT_EQ(Selected(), "B");
}

TEST_F(CanvasControls, ASliderFollowsFingerAndKeysAndTellsOnlyOfChanges) {
    Show(R"("Volume": {"Rect": {"left": 100, "bottom": 0, "size": [200, 50]},
        "Slider": {"maxValue": 10, "wholeNumbers": true, "fill": "#Fill"}, "children": {"Fill": {"Rect": {}, "Image": {}}}})");
    const auto slider = Get<Slider>("Volume");
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float value) { values.push_back(value); });

    slider->SetValueWithoutNotify(5);
    // 10 steps over 200 pixels make 20 each: 163 is 63 from the left edge, or 3.15, rounded to 3.
    // The drag past the end stops at 10.
    Swipe({163, 20}, {900, 600});
    Press("rightArrow");
    Press("leftArrow");
    // The silent 5 is missing, and so is the press to the right at 10, which changed nothing. The
    // fill then covers 9 tenths of 200, which is 180.
    EXPECT_EQ(values, (std::vector<float>{3, 10, 9}));
    ExpectRect("Fill", {100, 0, 180, 50});
}

TEST_F(CanvasControls, DraggingAListScrollsItToItsEndWithoutClickingARow) {
    Show(R"("List": {"Rect": {"left": 0, "bottom": 200, "size": 200}, "Mask": {}, "ScrollView": {"content": "#Rows"},
        "children": {"Rows": {"Rect": {"top": 0, "height": "fit"}, "VerticalLayout": {}, "children": {
            "A": {"Rect": {"height": 100}, "Button": {}},
            "B": {"Rect": {"height": 100}, "Button": {}},
            "C": {"Rect": {"height": 100}, "Button": {}}}}}})");
    RecordClicks();
    Swipe({50, 150}, {50, 150});  // on the third row, where the mask hides it
    // A slip of 4 pixels still counts as a click and not as a drag.
    Swipe({50, 350}, {50, 354});
    EXPECT_EQ(heard, "A");

    // The rows are 300 high in a window of 200, so of the 180 pixels dragged just 100 can be used.
    // That puts C on the window's bottom edge at 200.
    Swipe({50, 210}, {50, 390});
    EXPECT_EQ(heard, "A");
    ExpectRect("C", {0, 200, 200, 100});

    MoveMouse({50, 300});
    // One notch of the wheel moves the rows back down by 60, from 200 to 140.
    Scroll(1);
    Frames();
    ExpectRect("C", {0, 140, 200, 100});
}

}  // namespace
}  // namespace Morvaine

/*
 * Drives the action maps of Controls with simulated key presses and checks what their listeners
 * are told. The listeners append what they hear to a string, so one comparison covers the order,
 * the phase and the number of notifications. A press gets through only if its map is enabled and
 * frames run after the control has changed. The last two tests leave presses aside and check
 * lookups, schemes and maps against the action table, and then the errors raised for a malformed
 * table.
 */
#include "input/controls.hpp"

#include <fmt/format.h>

#include "engine/base/errors.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

/// Writes down every notification of the UI map as "Action:phase", phase s, p or c.
class UIListener : public Controls::IUIActions {
public:
    std::string heard;

private:
    void Note(const char* action, const InputCallbackContext& context) {
        const char phase = context.started() ? 's' : context.performed() ? 'p' : 'c';
        heard += fmt::format("{}:{} ", action, phase);
        // The context names the action that it comes from.
        EXPECT_EQ(context.action.definition.name, fmt::format("UI/{}", action));
    }

// An action X becomes an override OnX that hands the text "X" to Note, so the method, the text
// written down and the name checked against "UI/X" cannot drift apart.
#define NOTE(action) \
    void On##action(const InputCallbackContext& context) override { Note(#action, context); }
    MORVAINE_UI_ACTIONS(NOTE)
#undef NOTE
};

/// The same, for a listener that is a scene's object and may die while still listed.
class CameraListener : public Object, public Controls::ICameraActions {
public:
    // The string belongs to the test and not to the listener, because the test still reads it
    // after the listener has been destroyed.
    explicit CameraListener(std::string& heard) : heard(heard) {}
    // Started and performed both give 'V', so one full press reads "VVv".
    void OnView(const InputCallbackContext& context) override { heard += context.canceled() ? 'v' : 'V'; }
    std::string& heard;
};

class ControlsCallbacks : public GameTest {
protected:
    void Tap(std::string_view control) {
        Hold(control);
        Frames();
        Release(control);
        Frames();
    }
};

TEST_F(ControlsCallbacks, AListenerHearsEachActionOfItsMapInEveryPhaseOnceAndOnlyWhileListed) {
    Controls controls;
    controls.UI.Enable();
    Frames();  // the pointer's first reading
    EXPECT_TRUE(controls.UI.enabled());
    EXPECT_FALSE(controls.Player.enabled()) << "one group switches its own map alone";

    UIListener first, second;
    controls.UI.AddCallbacks(&first);
    // The second call must not list the listener again, or each phase below would appear twice.
    // The null after it has to be ignored, not called when the press arrives.
    controls.UI.AddCallbacks(&first);
    controls.UI.AddCallbacks(nullptr);
    Tap("enter");
    EXPECT_EQ(first.heard, "Submit:s Submit:p Submit:c ") << "added twice, heard once";

    first.heard.clear();
    // Escape is bound to three UI actions, and each one starts and performs before the next is
    // told. SkipCutscene performs a second time on the release, just before it is cancelled, while
    // the other two only cancel.
    Tap("escape");
    EXPECT_EQ(first.heard,
              "Cancel:s Cancel:p Pause:s Pause:p SkipCutscene:s SkipCutscene:p Cancel:c Pause:c "
              "SkipCutscene:p SkipCutscene:c ");

    first.heard.clear();
    // This replaces the whole list instead of adding to it, so the first listener falls silent
    // without having been removed.
    controls.UI.SetCallbacks(&second);
    controls.UI.RemoveCallbacks(&first);  // no longer listed: harmless
    Tap("tab");
    EXPECT_EQ(first.heard, "");
    EXPECT_EQ(second.heard, "Map:s Map:p Map:c ");

    second.heard.clear();
    controls.UI.RemoveCallbacks(&second);
    Tap("tab");
    controls.UI.Disable();
    controls.UI.AddCallbacks(&second);
    Tap("tab");
    EXPECT_EQ(second.heard, "") << "removed, then listed on a switched-off map";
}

TEST_F(ControlsCallbacks, ADeadListenerIsSkippedAndADisposedCopyLeavesNoSubscription) {
    std::string heard;
    auto controls = std::make_unique<Controls>();
    controls->Camera.Enable();
    auto listener = std::make_unique<CameraListener>(heard);
    // Stays alive to the end of the test, so it is still valid when the copy is disposed of and
    // finally destroyed.
    CameraListener survivor(heard);
    controls->Camera.AddCallbacks(listener.get());
    Tap("c");
    EXPECT_EQ(heard, "VVv");
    // Destroyed without RemoveCallbacks, so its entry is still listed when the next tap comes.
    // That tap must pass over the dead entry and add exactly one more "VVv".
    listener.reset();
    controls->Camera.AddCallbacks(&survivor);
    Tap("c");
    EXPECT_EQ(heard, "VVvVVv") << "only the survivor hears";

    // Once the copy is disposed of, looking up an action throws. Enable, enabled and
    // RemoveCallbacks must still return normally, and so must the destructor that runs at the end.
    controls->Dispose();
    EXPECT_THROW(controls->Camera.View(), NullReferenceError);
    EXPECT_THROW((*controls)["Camera/View"], NullReferenceError);
    controls->Enable();
    EXPECT_FALSE(controls->Camera.enabled());
    controls->Camera.RemoveCallbacks(&survivor);
    controls.reset();
}

// Both listeners dispose of the same copy as soon as they are called. The first hears the started
// phase and disposes, and from then on nothing may follow: no performed phase for itself and no
// phase at all for the second, hence the counts 1 and 0.
TEST_F(ControlsCallbacks, AListenerMayDisposeOfTheCopyWhileAPressIsOnItsWayToAnother) {
    struct Disposer : Controls::ICameraActions {
        Controls* controls = nullptr;
        int heard = 0;
        void OnView(const InputCallbackContext&) override {
            ++heard;
            controls->Dispose();
        }
    };
    Controls controls;
    controls.Camera.Enable();
    Disposer first, second;
    first.controls = second.controls = &controls;
    controls.Camera.AddCallbacks(&first);
    controls.Camera.AddCallbacks(&second);
    Tap("c");
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 0);
}

TEST_F(ControlsCallbacks, GroupsSchemesAndMapsAreTheTablesOwn) {
    Controls controls;
    // Addresses are compared, not names, so the accessor and the lookup by text must return the
    // very same action object.
    EXPECT_EQ(&controls.Player.Jump(), &controls["Player/Jump"]);
    EXPECT_EQ(&controls.Player.KeyboardArrowsDirection(), &controls["Player/KeyboardArrowsDirection"]);
    EXPECT_EQ(&controls.UI.SwitchWeapon(), &controls["UI/SwitchWeapon"]);
    EXPECT_EQ(&controls.Debug.ShortcutF12(), &controls["Debug/ShortcutF12"]);
    EXPECT_EQ(controls.Debug.Get().size(), 18u);
    EXPECT_TRUE(controls.Contains(controls.Camera.View()));
    // A fresh copy has a Camera/View of the same name, so Contains has to go by the object and not
    // by its name.
    EXPECT_FALSE(Controls().Contains(controls.Camera.View())) << "another copy's action";
    EXPECT_EQ(controls.FindAction(controls.Player.Dash().definition.id), &controls.Player.Dash());
    EXPECT_EQ(controls.FindAction("Player/Fly"), nullptr);
    // The second argument turns a failed lookup into an error where the call above returns null.
    EXPECT_THROW(controls.FindAction("Player/Fly", true), ContentError);

    const ControlScheme& pc = controls.PCScheme();
    EXPECT_EQ(pc.bindingGroup, "PC");
    ASSERT_EQ(pc.devices.size(), 2u);
    EXPECT_EQ(pc.devices[1].devicePath, "<Mouse>");
    EXPECT_FALSE(pc.devices[1].isOptional || pc.devices[1].isOR);
    EXPECT_EQ(&controls.GamepadScheme(), &controls.controlSchemes()[1]);

    const ActionTable& table = Controls::Table();
    ASSERT_EQ(table.maps.size(), 4u);
    EXPECT_EQ(table.FindMap(table.maps[2].id)->name, "UI");
    EXPECT_NE(table.maps[0].id, table.maps[1].id);
}

TEST_F(ControlsCallbacks, ATableWhoseActionHasNoListedMapIsRefused) {
    // In the first case the action UI/Submit names a map that is not in the list. The other two do
    // list UI, but there the id is either shared with Player or missing, so only the id is at
    // fault.
    const struct {
        const char* maps;
        const char* expected;
    } cases[] = {{R"([{"name": "Player", "id": "m1"}])", "there is no map \"UI\""},
                 {R"([{"name": "Player", "id": "m1"}, {"name": "UI", "id": "m1"}])", "an id of its own"},
                 {R"([{"name": "UI"}])", "an id of its own"}};
    for (const auto& c : cases) {
        try {
            BuildAsset(
                fmt::format(R"({{"type": "ActionTable", "maps": {}, "actions": [{{"name": "UI/Submit"}}]}})", c.maps));
            // Reached only when BuildAsset returns, so a table that is accepted by mistake fails
            // the test.
            ADD_FAILURE() << c.maps;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Morvaine

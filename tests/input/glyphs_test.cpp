/*
 * Checks which picture stands for an action on each device family, and that prompts on screen
 * follow the device and the bindings. The fixture spawns an InputManager with a glyph map; the
 * tests then ask it for icons or read the sprite from a prompt's Image. A test that wants the
 * touch pictures sets the option, restarts and opens again, in that order.
 */
#include "engine/canvas/image.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/render/sprite.hpp"
#include "input/input_sprites.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;
using enum DeviceController;

class Glyphs : public GameTest {
protected:
    Glyphs() { Open(); }

    // Kept apart from the constructor because a restart leaves no manager behind, so tests that
    // restart have to call this again.
    void Open() {
        Spawn(R"({"InputManager": {"map": "ui/input/glyphs"}})");
        Frames();
    }

    // A null sprite reads "none", so a missing picture shows up as a plain mismatch in the
    // comparison and not as a crash.
    static std::string Address(const Sprite* sprite) { return sprite ? sprite->address : "none"; }
    static std::string Of(const char* action, DeviceController family) {
        return Address(InputManager::GetActionIcon(action, family));
    }
};

TEST_F(Glyphs, FollowTheFamilyAndTheInterfaceSet) {
    // Xbox and Playstation share the control name buttonSouth and differ only in the folder. While
    // touch is off, Mobile has key pictures.
    const struct {
        const char* action;
        DeviceController family;
        const char* glyph;
    } cases[] = {
        {"Player/Jump", PC, "art/glyphs/keys/space"},
        {"Player/Jump", Xbox, "art/glyphs/pad/buttonSouth"},
        {"Player/Jump", Playstation, "art/glyphs/dualshock/buttonSouth"},
        {"Player/Jump", Mobile, "art/glyphs/keys/space"},  // keys under the pad's names
        {"Player/Dash", Mobile, "art/glyphs/keys/shift"},
        {"Player/Rope", Xbox, "art/glyphs/pad/leftTrigger"},
        {"UI/Map", Playstation, "art/glyphs/dualshock/select"},
        {"Camera/View", Xbox, "art/glyphs/pad/rightStick_down"},
    };
    for (const auto& c : cases) EXPECT_EQ(Of(c.action, c.family), c.glyph) << c.action << " " << EnumName(c.family);

    EXPECT_EQ(Address(InputManager::GetPlayerIcon("", Xbox)), "art/glyphs/pad/undefined");
    // The pointer's position has no picture in the map, so the family's unregistered picture
    // stands in for it.
    EXPECT_EQ(Address(InputManager::GetPlayerIcon("<Mouse>/position", PC)), "art/glyphs/keys/unregistered");
    EXPECT_EQ(Address(InputManager::GetPlayerIcon("<Keyboard>/leftShift", Mobile)), "art/glyphs/keys/leftShift");

    options.touch = true;
    Restart();
    Open();
    EXPECT_EQ(Of("Player/Jump", Mobile), "art/glyphs/touch/jump") << "the touch buttons' own pictures";
    EXPECT_EQ(Of("Player/PrimaryPotion", Mobile), "art/glyphs/touch/primary_potion");
    EXPECT_EQ(Of("Player/Jump", Xbox), "art/glyphs/pad/buttonSouth");
}

TEST_F(Glyphs, APromptRedrawsAsTheDeviceOrTheBindingChanges) {
    // The Jump prompt takes its picture from the bindings of an action, so it follows both the
    // device and the overrides. The Pause prompt has fixed pictures for mobile and xbox alone,
    // which leaves Playstation as the family without one.
    const auto prompt = Spawn(R"({
      "Canvas": {},
      "children": {
        "Jump": {"Image": {}, "InputSpriteAdapter": {"image": "#", "inputSpriteData": {"type": "InputSpriteDynamicData", "inputActionReference": "Player/Jump"}}},
        "Pause": {"Image": {}, "InputSpriteAdapter": {"image": "#", "inputSpriteData": {"type": "InputSpriteStaticData", "mobile": "art/glyphs/keys/escape", "xbox": "art/glyphs/pad/start"}}}
      }
    })");
    Frames();
    // Asks about the prompt's own object first, so a prompt that has switched itself off reads
    // "hidden" whatever sprite its Image still holds.
    const auto shown = [&](const char* name) {
        const Ref<Transform> child = prompt->transform->Find(name);
        return child->sceneObject->IsActiveSelf() ? Address(child->GetComponent<Image>()->sprite) : "hidden";
    };
    EXPECT_EQ(shown("Jump"), "art/glyphs/keys/space");
    EXPECT_EQ(shown("Pause"), "art/glyphs/keys/escape");

    PlugPad(DeviceKind::DualShockGamepad);
    // The press is what moves the manager to the pad's family, since plugging in alone does not
    // count as input.
    Hold("pad/buttonEast");
    Frames();
    EXPECT_EQ(shown("Jump"), "art/glyphs/dualshock/buttonSouth");
    EXPECT_EQ(shown("Pause"), "hidden") << "no picture for this family";

    const InputAction& jump = InputManager::Controls()["Player/Jump"];
    InputManager::Controls()["Player/Jump"].SetOverride(0, "<Gamepad>/buttonNorth");
    // The saved overrides go back in through UpdateBindings, and the prompt must show the new
    // button at once: no frame runs before the check.
    InputManager::UpdateBindings(InputManager::Controls().asset->SaveOverrides());
    EXPECT_EQ(shown("Jump"), "art/glyphs/dualshock/buttonNorth") << jump.EffectivePath(0);

    // The new pad takes the place of the DualShock one, and it too needs a press before its family
    // counts.
    PlugPad();
    Hold("pad/buttonEast");
    Frames();
    EXPECT_EQ(shown("Pause"), "art/glyphs/pad/start") << "a hidden prompt comes back";
}

TEST_F(Glyphs, TheKeyboardShowsItsOwnKeyAsBoundAndAPointerTheButtons) {
    options.touch = true;
    Restart();
    Open();
    const auto prompt = Spawn(R"({"Canvas": {}, "Image": {}, "InputSpriteAdapter": {"image": "#",
        "inputSpriteData": {"type": "InputSpriteDynamicData", "inputActionReference": "Player/Jump"}}})");
    Frames();
    const auto shown = [&] { return Address(prompt->GetComponent<Image>()->sprite); };
    // A key press must bring up the key pictures even though the touch pictures are in use.
    Hold("k");
    Frames(2);
    Release("k");
    Frames();
    EXPECT_EQ(shown(), "art/glyphs/keys/space");
    // Binding 1 is Jump's keyboard key and binding 0 its pad button. Only the key is changed here,
    // so the picture tells which of the two bindings the prompt reads.
    InputManager::Controls()["Player/Jump"].SetOverride(1, "<Keyboard>/j");
    InputManager::UpdateBindings(InputManager::Controls().asset->SaveOverrides());
    EXPECT_EQ(shown(), "art/glyphs/keys/j") << "the key as rebound, not the pad's button drawn as a key";
    FingerDown(0, {300, 300});
    Frames(2);
    FingerUp(0);
    Frames();
    EXPECT_EQ(shown(), "art/glyphs/touch/jump") << "a finger has the touch button's picture";
}

TEST_F(Glyphs, EveryPictureOfTheTablesExists) {
    // The touch option changes which pictures the map holds, so both sets are walked, each after a
    // restart of its own.
    for (const bool touch : {false, true}) {
        options.touch = touch;
        Restart();
        const auto& map = *Catalogue::Load<InputSpriteMapData>("ui/input/glyphs");
        for (const DeviceController family : {PC, Playstation, Xbox, Nintendo, Mobile}) {
            const InputSpriteDeviceMap& list = map.For(family);
            // These two stand in wherever no entry of the list applies, so a family that lacked
            // either could leave a prompt without a picture.
            EXPECT_TRUE(list.undefined && list.unregistered);
            for (const InputSpriteActionMap& entry : list.inputs) {
                EXPECT_TRUE(entry.image && entry.image->Size().x > 0) << touch << " " << entry.path;
            }
        }
    }
}

}  // namespace
}  // namespace Morvaine

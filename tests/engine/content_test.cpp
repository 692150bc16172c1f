/*
 * Loads small JSON assets into test types and checks the values, references, wiring, lifetimes and
 * error messages that come out. The types at the top list their fields with FIELDS and are made
 * known to the reader with REGISTER. The fixture then adds two files that most tests build on:
 * lamps.json with two records that refer to each other, and lamp.json with a template that uses
 * one of them. Records, templates and copies made from them live by different rules, which the
 * tests on unloading spell out.
 */
#include "engine/base/curve.hpp"
#include "engine/base/files.hpp"
#include "engine/content/asset_release.hpp"
#include "engine/content/reader.hpp"
#include "engine/content/wired_event.hpp"
#include "engine/host/preferences.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

// Content may give a list of names, whose values are combined: Oil and Spirit make 257. Spirit
// lies beyond one byte, so a reader that kept only eight bits would lose it.
enum class Fuel { None = -1, Oil = 1, Wax = 2, Spirit = 256 };

// It is not registered, yet a wick written as {} loads: an entry that names no class becomes the
// declared type itself. The virtual destructor makes the type polymorphic, which the dynamic casts
// in the tests need.
struct Wick {
    float length = 1;
    virtual ~Wick() = default;
    FIELDS(Wick, void, length)
};
struct BraidedWick : Wick {
    int strands = 3;
    FIELDS(BraidedWick, Wick, strands)
};
REGISTER(BraidedWick);
/// Its own "type" is a field like any other, so content names its class with "$type".
struct OiledWick : Wick {
    Fuel type = Fuel::Oil;
    FIELDS(OiledWick, Wick, type)
};
REGISTER(OiledWick);

struct LampSettings : Record {
    // Four different defaults show which parts a file has replaced: a lone width of 9 must leave
    // 1, 2 and 4 as they are.
    Rect shade{1, 2, 3, 4};
    Fuel fuel = Fuel::None;
    OrderedMap<Fuel, Color> colors;
    Curve flicker;
    Gradient glow;
    LayerMask lights;
    // A reference to its own kind lets two records point at each other, which can only load if
    // references are followed late.
    Ref<LampSettings> spare;
    FIELDS(LampSettings, Record, shade, fuel, colors, flicker, glow, lights, spare)
};
REGISTER(LampSettings);

struct Lamp : Component {
    int brightness = 0;
    Ref<Transform> flame;
    Ref<LampSettings> settings;
    // The elements are held by pointer so that one list can mix kinds of Wick and hold null.
    std::vector<std::shared_ptr<Wick>> wicks;
    WiredEvent<int> onLit;

    void Brighten(int amount) { brightness += amount; }
    FIELDS(Lamp, Component, brightness, flame, settings, wicks, onLit)
};
// Wired events find a method by its name, and only if it is listed here; a name that is not, such
// as Explode, is an error at load.
REGISTER(Lamp, &Lamp::Brighten);

struct Beacon : Component {
    Ref<Template> lamp;
    FIELDS(Beacon, Component, lamp)
};
REGISTER(Beacon);

struct Content : GameTest {
    Content() {
        // The fields outside "assets" are defaults shared by both records, which are addressed as
        // lamps/small and lamps/great.
        AddContent("lamps.json", R"({"type": "LampSettings", "shade": {"width": 9}, "assets": {
            "small": {"fuel": ["Oil", "Spirit"], "colors": {"Wax": "#ff000080"}, "spare": "lamps/great",
                      "flicker": [[0, 0], [2, 4]], "glow": ["#000000", "#ffffff"], "lights": ["Ground", "Default"]},
            "great": {"spare": "lamps/small"}}})");
        // In the wiring, "#" is the object itself and "#Flame" a descendant found at any depth,
        // here below Glass. A bare method receives the invoked value, while a list brings its own
        // argument.
        AddContent("lamp.json", R"({"parameters": {"level": 1},
            "Lamp": {"brightness": "{level}", "flame": "#Flame", "settings": "lamps/small",
                     "wicks": [{"type": "BraidedWick", "strands": 5}, null],
                     "onLit": ["#.Brighten", ["#.Brighten", 10], ["#Flame.SetActive", false]]},
            "children": {"Glass": {"children": {"Flame": {}}}}})");
    }
};

TEST_F(Content, EveryFileLoadsAndEveryReferenceResolves) {
    for (const bool touch : {false, true}) {
        options.touch = touch;
        // The option is changed on a running game, so a restart is needed for the content to be
        // read under it.
        Restart();
        EXPECT_EQ(Catalogue::CheckEverything(), std::vector<std::string>{});
    }
}

TEST_F(Content, ARecordIsLaidOverItsDefaultsAndItsReferencesLoadOnFirstUse) {
    const Ref<LampSettings> small = Catalogue::Load<LampSettings>("lamps/small");
    EXPECT_EQ(small->shade, (Rect{1, 2, 9, 4}));
    EXPECT_EQ(static_cast<int>(small->fuel), 257);
    EXPECT_EQ(small->colors.At(Fuel::Wax).ToHex(), "#FF000080");
    // The keys (0, 0) and (2, 4) are joined by a straight line, so 0.5 gives 1; a smoothed curve
    // would give less. Past the last key the value stays at 4.
    EXPECT_FLOAT_EQ(small->flicker.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(small->flicker.Evaluate(9), 4);
    EXPECT_EQ(small->glow.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(small->lights.bits, 0b1000001u);
    // This must come before the next line, which loads great by following the reference and then
    // arrives back at the same small.
    EXPECT_FALSE(Catalogue::IsLoaded("lamps/great"));
    EXPECT_EQ(small->spare->spare.Get(), small.Get());
}

TEST_F(Content, NestedTemplatesKeepTheirReferencesAndWiringToThemselves) {
    const auto lamps = Spawn(R"({"children": {
        "Left": {"extends": "lamp"},
        "Right": {"extends": "lamp", "with": {"level": 7}, "children": {"Glass/Flame": {"position": [0, 3]}}}}})")
                           ->GetComponentsInChildren<Lamp>();
    // The override reaches the inner Flame by its path, and only in Right.
    EXPECT_EQ(lamps[1]->flame->Position(), Vector3(0, 3));
    lamps[1]->onLit.Invoke(100);
    EXPECT_EQ(lamps[0]->brightness, 1);
    // The parameter 7, the invoked 100 and the wired 10. Left keeps its own level of 1, which
    // shows that the two copies do not share their wiring.
    EXPECT_EQ(lamps[1]->brightness, 117);
    EXPECT_TRUE(lamps[0]->flame->sceneObject->IsActiveInHierarchy());
    EXPECT_FALSE(lamps[1]->flame->sceneObject->IsActiveInHierarchy());

    const Ref<Lamp> copy = Instantiate(lamps[0]);
    EXPECT_EQ(copy->Name(), "Left(Clone)");
    // References inside the copied object are turned to the copy's own parts, and the wicks are
    // cloned rather than shared; the null entry stays null.
    EXPECT_TRUE(copy->flame->IsChildOf(copy->transform));
    EXPECT_NE(copy->wicks[0], lamps[0]->wicks[0]);
    EXPECT_EQ(dynamic_cast<BraidedWick&>(*copy->wicks[0]).strands, 5);
    EXPECT_EQ(copy->wicks[1], nullptr);
}

TEST_F(Content, AClassWithAFieldNamedTypeIsNamedByDollarType) {
    const auto wicks = Spawn(R"({"Lamp": {"wicks": [
        {"$type": "OiledWick", "type": "Wax", "length": 2},
        {"type": "OiledWick"},
        {"$type": "BraidedWick", "strands": 7}]}})")
                           ->GetComponent<Lamp>()
                           ->wicks;
    // An assertion, since the lines below index the list.
    ASSERT_EQ(wicks.size(), 3u);
    const auto* oiled = dynamic_cast<OiledWick*>(wicks[0].get());
    ASSERT_TRUE(oiled);
    EXPECT_EQ(oiled->type, Fuel::Wax);
    EXPECT_EQ(oiled->length, 2);
    // The older form still names the class, and the field keeps its default.
    ASSERT_TRUE(dynamic_cast<OiledWick*>(wicks[1].get()));
    EXPECT_EQ(dynamic_cast<OiledWick&>(*wicks[1]).type, Fuel::Oil);
    EXPECT_EQ(dynamic_cast<BraidedWick&>(*wicks[2]).strands, 7);

    // The class exists but is no Wick. The message must point at the $type key itself, not just at
    // the entry.
    AddContent("bad.json", R"({"Lamp": {"wicks": [{"$type": "Lamp", "type": "Wax"}]}})");
    try {
        Catalogue::Load<Lamp>("bad");
        ADD_FAILURE() << "a lamp was taken for a wick";
    } catch (const ContentError& error) {
        EXPECT_TRUE(
            std::string_view(error.what()).starts_with("bad.json: Lamp.wicks[0].$type: expected a kind of Wick"))
            << error.what();
    }
}

TEST_F(Content, AnAssetIsUnloadedWithItsLastHandle) {
    const Async<AssetHandle> loading = Catalogue::AcquireAsync("lamp");
    // An asynchronous load is not finished by the call that asks for it; running a frame completes
    // it.
    EXPECT_FALSE(loading.IsDone());
    Frames();
    EXPECT_EQ(loading.Result()->name, "lamp");
    AssetHandle handle = Catalogue::Acquire("lamps/great");
    // The last handle unloads the record at once, with no frame or call to ReleaseUnheld in
    // between.
    handle.reset();
    EXPECT_FALSE(Catalogue::IsLoaded("lamps/great"));
}

TEST_F(Content, ATemplateGoesWhenNothingAliveHoldsItAndItsReferenceReadsItAgain) {
    AddContent("lantern.json", R"({"Lamp": {"settings": {"fuel": ["Wax"]}}, "children": {"Flame": {}}})");
    AddContent("beacon.json", R"({"Beacon": {"lamp": "lantern"}})");
    // The handle on beacon is a temporary and ends with the statement, so afterwards only the
    // spawned object can keep anything loaded.
    const auto light = [] { return Instantiate(dynamic_cast<const Template*>(Catalogue::Acquire("beacon").get())); };
    Ref<SceneObject> beacon = light();
    const Ref<Template> first = beacon->GetComponent<Beacon>()->lamp.Get();
    // A copy points into the template, at the settings written in place there: that holds it.
    const Ref<Lamp> copy = Instantiate(first->root->GetComponent<Lamp>());
    const Ref<LampSettings> settings = copy->settings;
    Destroy(beacon);
    Frames();
    Catalogue::ReleaseUnheld();
    // The beacon is gone, but the copy still uses settings that belong to the template, so the
    // template has to stay.
    EXPECT_TRUE(first);

    Destroy(copy->sceneObject);
    Frames();
    EXPECT_GE(Catalogue::ReleaseUnheld(), 1);
    EXPECT_FALSE(Catalogue::IsLoaded("lantern"));
    // A Ref does not keep its target alive: both were held by this test throughout and now read as
    // empty. Only the number of the old one is still used below, to tell it from the template read
    // anew.
    EXPECT_FALSE(first);
    EXPECT_FALSE(settings) << "what was written in place went with it";

    // A record stays: play may have changed it.
    const Ref<LampSettings> small = Catalogue::Load<LampSettings>("lamps/small");
    EXPECT_EQ(small->spare->name, "great");
    Catalogue::ReleaseUnheld();
    EXPECT_TRUE(Catalogue::IsLoaded("lamps/great"));

    // The next one to ask reads it again, whole.
    beacon = light();
    const Ref<Template> again = beacon->GetComponent<Beacon>()->lamp.Get();
    EXPECT_NE(again.Id(), first.Id());
    EXPECT_EQ(again->root->GetComponent<Lamp>()->settings->fuel, Fuel::Wax);
    // The living beacon refers to the template, so this time the release must pass it over.
    Catalogue::ReleaseUnheld();
    EXPECT_TRUE(Catalogue::IsLoaded("lantern"));
}

TEST_F(Content, ABadFileNamesTheFileThePlaceAndWhatWasExpected) {
    // The expected text has to follow the file name directly, so it pins down the place as well as
    // the reason. Entries count from 0: the faulty second wick is wicks[1].
    const struct {
        std::string text, message;
    } cases[] = {
        {"{\n\"Lamp\" 1}", "parse error at line 2"},
        {std::string(5000, '['), "the JSON is nested too deeply"},
        {R"({"Lump": {}})", "Lump: there is no such component"},
        {R"({"Lamp": {"shine": 1}})", "Lamp.shine: Lamp has no such field"},
        {R"({"Lamp": {"wicks": [{}, {"length": "long"}]}})", "Lamp.wicks[1].length: expected a number"},
        {R"({"Lamp": {"wicks": ["Lamp"]}})", "Lamp.wicks[0]: expected a kind of Wick"},
        {R"({"Lamp": {"flame": "#Nowhere"}})", "Lamp.flame: there is no \"#Nowhere\""},
        {R"({"Lamp": {"settings": "../lamps"}})", "Lamp.settings: there is no asset at"},
        {R"({"Lamp": {"settings": "lamp"}})", "Lamp.settings: expected a LampSettings"},
        {R"({"Lamp": {"onLit": "#.Explode"}})", "Lamp.onLit: \"#\" has no registered method Explode"},
        {R"({"type": "LampSettings", "fuel": "Coal"})", "fuel: expected one of None, Oil, Wax, Spirit"},
        {R"({"extends": "bad"})", "\"bad\" extends itself"},
        {R"({"extends": "lamp", "with": {"height": 2}})", "[\"lamp\"] has no parameter \"height\""},
    };
    for (const auto& c : cases) {
        AddContent("bad.json", c.text);
        try {
            // References load on first use, so the settings are fetched here to bring out a wrong
            // one inside the try.
            Catalogue::Load<Lamp>("bad")->settings.Get();
            ADD_FAILURE() << "Accepted: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.json: " + c.message)) << error.what();
        }
    }
}

TEST_F(Content, PreferencesOutlastARestartAndADamagedFileReadsAsEmpty) {
    Preferences::SetInt("slot", 2);
    Preferences::SetFloat("x", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("slot"), 2);
    EXPECT_EQ(Preferences::GetFloat("x"), 1);

    // JSON cut off in the middle of a value. The next start has to log it and go on without the
    // stored slot, so the fallback of -1 comes back.
    Files::WriteSafely(options.dataFolder + "/preferences.json", "{\"slot\": ");
    Restart();
    EXPECT_EQ(Preferences::GetInt("slot", -1), -1);
    EXPECT_EQ(Logged("Ignoring the preferences"), 1);
}

}  // namespace
}  // namespace Morvaine

/*
 * Drives PersistenceManager through save, restart and load, and checks both the values that come
 * back and the bytes on disk. The fixture reads slot 0 as decoded text or plants text of its own
 * there, and Restart separates one run of the game from the next. Keyed values and whole records
 * go to a slot's file, global records to a file of their own. Content that cannot be decoded is
 * kept aside under a new name while the caller gets its default. Later tests cover scene states,
 * asset loading and a plain JSON form without type names.
 */
#include <sys/stat.h>

#include <filesystem>

#include "core/achievements/achievement_data.hpp"
#include "core/assets/asset_manager.hpp"
#include "core/assets/asset_serialize.hpp"
#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/persistent_state.hpp"
#include "core/persistence/quest_counter.hpp"
#include "core/persistence/save_encoding.hpp"
#include "core/persistence/typed_json.hpp"
#include "core/shared/date_time.hpp"
#include "core/shared/enums.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/files.hpp"
#include "engine/graph/variables.hpp"
#include "engine/physics/physics.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using Saves = PersistenceManager;

// Its label matches the one in the test catalogue, so the assets can be loaded together by label
// as well as singly by address.
struct Trinket : Record, IAssetSerialize {
    std::vector<std::string> AssetLabels() const override { return {"Trinket"}; }
};
REGISTER(Trinket);

// Brings together the member kinds that need conversions of their own: a date, an enumeration as a
// map key, asset references as list items and as map keys, and a nested record that may be null
// or, wrongly linked, contain itself.
struct Journal {
    float hours = 0;
    DateTime written;
    OrderedMap<GameArea, float> perArea;
    std::vector<Vector2> visited;
    std::vector<Ref<Trinket>> found;
    OrderedMap<Ref<Trinket>, int> counts;
    std::shared_ptr<Journal> earlier;

    FIELDS(Journal, void, hours, written, perArea, visited, found, counts, earlier)
};
// Saved text carries this name in $type, and the texts written by hand below must use it exactly.
// The record's own key is the shorter "Journal".
REGISTER_SAVED(Journal, "Tests.Journal, Tests");

struct Persistence : GameTest {
    static std::string SlotFile() { return LocalStreamModule::GetPathFromKey("SaveSlot0"); }
    // A missing slot file makes value() throw, so a test that expects a file fails here and does
    // not compare against empty text.
    static std::string SlotText() { return SaveEncoding::DecodeText(Files::Read(SlotFile()).value()); }
    static void WriteSlot(const std::string& text) { Files::WriteSafely(SlotFile(), SaveEncoding::EncodeText(text)); }

    // Uses the waiting form of the save, so the file is complete before the restart drops what is
    // in memory.
    void SaveAndRelaunch() {
        Saves::SaveSlot(0);
        Restart();
        Saves::LoadSlot(0);
    }
    void AddTrinkets() {
        AddContent("trinkets/all.json", R"({"type": "Trinket", "assets": {"bell": {}, "key": {}}})");
        // Two assets are now called bell, at trinkets/all/bell and trinkets/spare/bell. Tests that
        // look an asset up by its name alone depend on this pair.
        AddContent("trinkets/spare/bell.json", R"({"type": "Trinket"})");
        AddContent("catalogue.json", R"({"trinkets": {"label": "Trinket"}})");
    }
    static Ref<Trinket> TrinketAt(const std::string& name) {
        return AssetManager::LoadAssetSync<Trinket>("trinkets/" + name);
    }
};

TEST_F(Persistence, WritesSortedTypedJsonInUtf16) {
    // The keys are saved as b, c, a and must come out sorted. The 0.1f must be written as 0.1,
    // without the further digits it would gain as a double, and the area as its number.
    Saves::Save("b", Vector2Data(Vector2{1, 0.1f}));
    Saves::Save("c", std::vector<std::string>{});
    Saves::Save("a", GameArea::City);
    Saves::SaveSlot(0);

    std::string bytes;
    for (const char c : std::string_view(R"({
  "$type": "Dictionary<String, Object>",
  "a": 2,
  "b": {
    "$type": "Morvaine.Persistence.Converters.Vector2Data, Morvaine.Persistence",
    "x": 1.0,
    "y": 0.1
  },
  "c": {
    "$type": "List<String>",
    "$values": []
  }
})")) {
        // In little-endian UTF-16 each of these ASCII characters is its own byte followed by a
        // zero. The expected bytes have no byte order mark in front.
        bytes += {c, '\0'};
    }
    EXPECT_EQ(Files::Read(SlotFile()), bytes) << SlotText();
}

TEST_F(Persistence, ACountAndTheRitualsAreWrittenMemberByMemberWithoutWhatIsWorkedOut) {
    Saves::Save("Achievement/IntAchievementData/bells", 12);
    Saves::Save(RitualAchievement::Key, RitualAchievement{.BloodRitualCompleted = true});
    Saves::SaveSlot(0);
    EXPECT_EQ(SlotText(), R"({
  "$type": "Dictionary<String, Object>",
  "Achievement/IntAchievementData/bells": 12,
  "Achievement/Ritual": {
    "$type": "Morvaine.Graphs.Rituals.RitualAchievement, Morvaine.Persistence",
    "BloodRitualCompleted": true,
    "WheelRitualCompleted": false,
    "StoneRitualCompleted": false,
    "CultistRitualCompleted": false
  }
})");
    Restart();
    Saves::LoadSlot(0);
    EXPECT_EQ(Saves::Load("Achievement/IntAchievementData/bells", 0), 12);
    // A stored int is not converted to float on request; the type asked for has to match.
    EXPECT_THROW(Saves::Load("Achievement/IntAchievementData/bells", 0.0f), InvalidCastError);
    EXPECT_TRUE(Saves::Load(RitualAchievement::Key, RitualAchievement()).BloodRitualCompleted);
}

TEST_F(Persistence, ValuesComeBackAsExactlyTheirType) {
    // A whole number such as 1 has to come back as a float and not an int. The others cover very
    // small values that need an exponent, the largest float and an infinity.
    const float floats[] = {1, 1e-30f, 7.038531e-26f, std::numeric_limits<float>::max(), -Infinity};
    for (const float value : floats) Saves::Save(fmt::format("{}", value), value);
    // Holds a quote and a line break that JSON must escape, and a last character beyond 16 bits,
    // which UTF-16 stores as a pair of units.
    const std::string text = "a\"\n ñ € 🗝";
    Saves::Save("text", text);
    Saves::Save("nan", std::nanf(""));
    Saves::Save("area", GameArea::Temple);
    // One more than the largest 32-bit int. Asking for it as an int below must throw and not wrap
    // round to a negative number.
    Saves::Save("wide", int64_t{2147483648});
    Saves::Save("mask", LayerMask::Everything());
    Saves::Save("tint", Color(1, 0.5f, 0, 0.25f));
    Saves::Save("key", Keyframe{1, 2, 3, 4});
    Saves::Save("none", std::shared_ptr<Journal>());
    SaveAndRelaunch();

    for (const float value : floats) EXPECT_EQ(Saves::Load(fmt::format("{}", value), 0.0f), value);
    EXPECT_EQ(Saves::Load("text", std::string()), text);
    EXPECT_TRUE(std::isnan(Saves::Load("nan", 0.0f)));
    EXPECT_EQ(Saves::Load("area", GameArea::Cave), GameArea::Temple);
    EXPECT_EQ(Saves::Load("mask", LayerMask()), LayerMask::Everything());
    EXPECT_EQ(Saves::Load("tint", Color()), Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(Saves::Load("key", Keyframe()), (Keyframe{1, 2, 3, 4}));
    // A stored null is a value in its own right, so it wins over the default. Asked for as an int,
    // which cannot be null, it throws.
    EXPECT_EQ(Saves::Load("none", std::make_shared<Journal>()), nullptr);
    EXPECT_THROW(Saves::Load("none", 0), NullReferenceError);
    EXPECT_THROW(Saves::Load("area", 0.0f), InvalidCastError);
    EXPECT_THROW(Saves::Load("wide", 0), InvalidCastError);
}

TEST_F(Persistence, RecordsAreLiveAndReferToAssetsByAddress) {
    AddTrinkets();
    // The fraction counts ten-millionths of a second, so 2500000 is written as .25, and the offset
    // counts minutes, so -210 becomes -03:30.
    const DateTime written{2024, 2, 29, 18, 5, 7, 2500000, DateTime::Kind::Local, -210};
    const auto journal = std::make_shared<Journal>();
    // Saved while still empty and filled in afterwards. The manager shares the object, so the slot
    // save below writes the later contents.
    Saves::Save(journal);
    // Not a catalogue asset itself, it can only be matched by its name, which two assets bear. The
    // list entry resolves to trinkets/all/bell and the map key to trinkets/spare/bell, and the
    // checks below hold both results fixed.
    Trinket copy;
    copy.name = "bell";
    *journal = {Infinity,     written, {{GameArea::Forest, 2}}, {{-1, 3}}, {TrinketAt("all/key"), nullptr, &copy},
                {{&copy, 12}}};
    journal->earlier = std::make_shared<Journal>();
    SaveAndRelaunch();

    for (const char* piece :
         {R"("2024-02-29T18:05:07.25-03:30")", R"("Forest": 2.0)", R"("trinkets/spare/bell": "12")"}) {
        EXPECT_NE(SlotText().find(piece), std::string::npos) << piece;
    }
    const auto loaded = Saves::Load<Journal>();
    EXPECT_EQ(loaded.hours, Infinity);
    EXPECT_EQ(loaded.written, written);
    EXPECT_EQ(loaded.perArea.At(GameArea::Forest), 2);
    EXPECT_EQ(loaded.visited, (std::vector<Vector2>{{-1, 3}}));
    EXPECT_EQ(loaded.found, (std::vector<Ref<Trinket>>{TrinketAt("all/key"), nullptr, TrinketAt("all/bell")}));
    EXPECT_EQ(loaded.counts.At(TrinketAt("spare/bell")), 12);
    EXPECT_TRUE(loaded.earlier && !loaded.earlier->earlier);
}

TEST_F(Persistence, VanishedAssetsAndUnknownMembersCostNothingElse) {
    AddTrinkets();
    // The unknown member is skipped. An address that leads nowhere leaves a null in the list, so
    // later entries keep their places, but in the map it drops the entry, since counts ends with
    // the one key that still exists.
    WriteSlot(
        R"({"Journal": {"$type": "Tests.Journal, Tests", "old": [1], "hours": 3, "found": ["../../x", "trinkets/all/key"],
                              "counts": {"trinkets/gone": "1", "trinkets/all/key": "2"}}})");
    const auto loaded = Saves::LoadDataFromSlot<Journal>(0);
    EXPECT_EQ(loaded.hours, 3);
    EXPECT_EQ(loaded.found, (std::vector<Ref<Trinket>>{nullptr, TrinketAt("all/key")}));
    EXPECT_EQ(loaded.counts.size(), 1u);
    // Reading straight from a slot does not put the record among the current data.
    EXPECT_FALSE(Saves::Contains<Journal>());
}

TEST_F(Persistence, UndecodableFilesAreReportedAndKeptAside) {
    using SaveEncoding::EncodeText;
    // An opened Journal that several cases below complete, so their mistake lies inside a member:
    // a wrong nested type, 29 February in a common year, an area name that does not exist, and a
    // flag where a number belongs.
    const std::string journal = R"({"a": {"$type": "Tests.Journal, Tests", )";
    // The other cases break the text itself: it ends early, is a list at the top, gives $type
    // after another member, nests a hundred thousand deep, has an odd byte at the end, or is half
    // of a surrogate pair.
    const std::string files[] = {EncodeText(R"({"a": )"),
                                 EncodeText("[]"),
                                 EncodeText(R"({"a": {"x": 1, "$type": "Vector2"}})"),
                                 EncodeText(journal + R"("earlier": {"$type": "Vector2"}}})"),
                                 EncodeText(journal + R"("written": "2023-02-29T00:00:00"}})"),
                                 EncodeText(journal + R"("perArea": {"Moon": 1.0}}})"),
                                 EncodeText(journal + R"("hours": true}})"),
                                 EncodeText(R"({"a": )" + std::string(100000, '[')),
                                 EncodeText("{}") + "x",
                                 std::string("\x00\xD8", 2)};
    int reports = 0;
    for (const std::string& bytes : files) {
        Files::WriteSafely(SlotFile(), bytes);
        EXPECT_EQ(Saves::LoadDataFromSlot("a", 0, 7), 7);
        EXPECT_FALSE(Files::Exists(SlotFile()));
        // The first copy ends in .corrupt and the second in .corrupt.2, so no earlier copy is
        // overwritten.
        const std::string kept =
            SlotFile() + ".corrupt" + (reports == 0 ? std::string() : fmt::format(".{}", reports + 1));
        EXPECT_EQ(Files::Read(kept), bytes) << kept;
        // Logged counts all matches so far, so the total must grow by exactly one for each file.
        // The line after relies on reports being raised here first.
        EXPECT_EQ(Logged("The Path 'SaveSlot0' was corrupted and is being deleted \nMessage: "), ++reports);
        EXPECT_EQ(Logged("The Path 'SaveSlot0' is kept as SaveSlot0.morvaine.corrupt"), reports);
    }
    // The text null holds nothing to keep.
    WriteSlot("null");
    Saves::LoadSlot(0);
    EXPECT_FALSE(Files::Exists(SlotFile()) || Files::Exists(SlotFile() + fmt::format(".corrupt.{}", reports + 1)));
    EXPECT_EQ(Logged("corrupted"), reports);
}

TEST_F(Persistence, AFileFarLargerThanAnySaveIsRefusedAndLeftAsItIs) {
    Files::WriteSafely(SlotFile(), std::string(LocalStreamModule::LargestFile + 2, ' '));
    // Unlike undecodable text, excessive size throws and does not give the default 7, and the file
    // is not moved aside.
    EXPECT_THROW(Saves::LoadDataFromSlot("a", 0, 7), FileError);
    EXPECT_EQ(std::filesystem::file_size(SlotFile()), LocalStreamModule::LargestFile + 2);
}

TEST_F(Persistence, ARecordOfATypeThisGameDoesNotKnowCostsThatRecordAlone) {
    WriteSlot(R"({"gold": 5, "later": {"$type": "Morvaine.Later.Mount, Morvaine.Later", "speed": 3},
                  "Achievement/Ritual": {"$type": "Morvaine.Graphs.Rituals.RitualAchievement, Morvaine.Persistence",
                                         "WheelRitualCompleted": true}})");
    Saves::LoadSlot(0);
    EXPECT_EQ(Saves::Load("gold", 0), 5);
    EXPECT_TRUE(Saves::Load(RitualAchievement::Key, RitualAchievement()).WheelRitualCompleted);
    EXPECT_FALSE(Saves::Contains("later"));
    // The log names both the key and the type. The slot's file also stays in place, so the record
    // that was left out of memory is still on disk after the load.
    EXPECT_EQ(Logged("\"later\" holds a \"Morvaine.Later.Mount, Morvaine.Later\", which this version"), 1);
    EXPECT_EQ(Logged("corrupted"), 0);
    EXPECT_TRUE(Files::Exists(SlotFile()));
}

TEST(SaveEncoding, AByteOrderMarkChoosesTheEncoding) {
    using namespace std::string_view_literals;
    // The sv literals keep the zero bytes, where a plain C string would end at the first one. The
    // last row begins with the same two bytes as the UTF-16 mark in the second, so a decoder has
    // to test for the longer UTF-32 mark first.
    for (const auto bytes :
         {"\xF1\0"sv, "\xFF\xFE\xF1\0"sv, "\xFE\xFF\0\xF1"sv, "\xEF\xBB\xBFñ"sv, "\xFF\xFE\0\0\xF1\0\0\0"sv}) {
        EXPECT_EQ(SaveEncoding::DecodeText(bytes), "ñ");
    }
}

TEST_F(Persistence, SavesTakeTheirSnapshotAtOnceAndReachTheFileInOrder) {
    int count = 0;
    // Runs before each save, so the twenty saves below hold the counts 1 to 20.
    Saves::onBeforeSaveSlot.Subscribe(this, [&] { Saves::Save("count", ++count); });
    for (int i = 0; i < 20; ++i) Saves::SaveSlotAsync(0);
    // Changes the data after the saves were asked for but perhaps before they are written. A save
    // that looked at the data late could pick up -1.
    Saves::Save("count", -1);
    const Async<int> read = Saves::LoadDataFromSlotAsync("count", 0, 0);
    Saves::SaveSlotAsync(0);
    Saves::ClearSlot(0);

    ASSERT_TRUE(RunUntil([&] { return read.IsDone(); }));
    // The read stands in line after the twentieth save and before the next save and the clearing.
    // It would give 21 if that save overtook it, and the default 0 if the clearing did.
    EXPECT_EQ(read.Result(), 20);
    EXPECT_FALSE(Files::Exists(SlotFile()));
}

TEST_F(Persistence, AFailedSaveLeavesTheOldFileWhole) {
    Saves::Save("gold", 5);
    Saves::SaveSlot(0);
    const std::string before = SlotText();

    const auto journal = std::make_shared<Journal>();
    Saves::Save(journal);
    Trinket stray;
    // This trinket has no name and belongs to no catalogue entry, so there is no address to write
    // for it.
    journal->found = {&stray};
    EXPECT_THROW(Saves::SaveSlot(0), SerializationError);
    journal->found.clear();
    // The record now contains itself and could never be written out in full. Setting the member
    // back to null also breaks the ownership loop, which would otherwise keep the Journal alive
    // for good.
    journal->earlier = journal;
    EXPECT_THROW(Saves::SaveSlot(0), SerializationError);
    journal->earlier = nullptr;
    // A vector of int is not a type the saves can write, so the whole save is refused and the file
    // from before stays as it was.
    Saves::Save("unknown", std::vector<int>{1});
    EXPECT_THROW(Saves::SaveSlot(0), SerializationError);
    EXPECT_EQ(SlotText(), before);

    // Drops the value that cannot be written, without which the final save to slot 0 would be
    // refused again.
    Saves::NewSlot();
    // A directory with something in it now stands at slot 1's path, so the finished file cannot
    // take its place.
    std::filesystem::create_directories(LocalStreamModule::GetPathFromKey("SaveSlot1") + "/in the way");
    Saves::SaveSlotAsync(1);
    Frames(3);
    // Nobody waits for the asynchronous save, so its failure turns up among the uncaught errors.
    EXPECT_EQ(TakeUncaught().size(), 1u);

    // Waited for, the refusal reaches the caller.
    EXPECT_FALSE(Saves::SaveSlot(1));
    EXPECT_TRUE(Saves::SaveSlot(0));
}

TEST_F(Persistence, GlobalDataIsWrittenAtOnce) {
    Saves::SaveGlobalFile(Journal{.hours = 4});
    // No slot was saved before this, so the record can come only from the global file. Global
    // records also stay apart from the slot's data, as Contains shows.
    Restart();
    EXPECT_EQ(Saves::LoadGlobalFile<Journal>().hours, 4);
    EXPECT_FALSE(Saves::Contains<Journal>());
}

TEST_F(Persistence, ABadRecordOfTheGlobalFileCostsThatRecordAlone) {
    const std::string global = LocalStreamModule::GetPathFromKey("Global");
    // One record has a flag for its hours, one is sound, and one is a number where an object
    // belongs. The first fault shows while the file is decoded, the last only when that type is
    // requested, which is why the reports come one after the other.
    const std::string bytes = SaveEncoding::EncodeText(R"({
  "$type": "Dictionary<String, Object>",
  "Journal": {"$type": "Tests.Journal, Tests", "hours": true},
  "Vector2Data": {"$type": "Morvaine.Persistence.Converters.Vector2Data, Morvaine.Persistence", "x": 1.0, "y": 2.0},
  "RitualAchievement": 5
})");
    Files::WriteSafely(global, bytes);
    EXPECT_EQ(Saves::LoadGlobalFile<Vector2Data>().y, 2);
    EXPECT_EQ(Saves::LoadGlobalFile(Journal{.hours = 9}).hours, 9);
    EXPECT_EQ(Logged("The Path 'Global' was corrupted and is being deleted \nMessage: \"Journal\": "), 1);
    EXPECT_EQ(Files::Read(global + ".corrupt"), bytes);
    // A record of another kind altogether is found only as it is asked for.
    EXPECT_FALSE(Saves::LoadGlobalFile<RitualAchievement>().WheelRitualCompleted);
    EXPECT_EQ(Logged("was corrupted"), 2);
    EXPECT_TRUE(Files::Exists(global + ".corrupt.2"));

    // What was kept is on disk, without the bad records, before anything else is saved.
    Restart();
    EXPECT_EQ(Saves::LoadGlobalFile<Vector2Data>().x, 1);
    EXPECT_FALSE(Saves::ContainsGlobalFile<Journal>() || Saves::ContainsGlobalFile<RitualAchievement>());
    // The count has not moved since before the restart: the rewritten file raises no new report,
    // and the two bad records are simply absent.
    EXPECT_EQ(Logged("was corrupted"), 2);
}

TEST_F(Persistence, WhatStandsInTheGlobalFilesPlaceIsMovedAside) {
    const std::string global = LocalStreamModule::GetPathFromKey("Global");
    // The first pass puts a directory with contents at the path, the second a named pipe. They end
    // up as .corrupt and .corrupt.2.
    for (const bool pipe : {false, true}) {
        if (pipe) {
            // Opening a pipe to read normally waits for a writer, and none exists here, so loading
            // has to notice what stands at the path or the test would hang.
            ASSERT_EQ(mkfifo(global.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directories(global + "/inside");
        }
        Restart();
        EXPECT_EQ(Saves::LoadGlobalFile(Journal{.hours = 2}).hours, 2);
        Saves::SaveGlobalFile(Journal{.hours = 3});
        Restart();
        EXPECT_EQ(Saves::LoadGlobalFile<Journal>().hours, 3);
        // Removes the file this pass has saved, so that mkfifo finds the path free in the next
        // one.
        std::filesystem::remove(global);
    }
    EXPECT_TRUE(std::filesystem::is_directory(global + ".corrupt/inside"));
    EXPECT_TRUE(std::filesystem::is_fifo(global + ".corrupt.2"));
}

TEST_F(Persistence, APoseFollowsItsRoomButNeverEntersAnotherRun) {
    // Builds the same room at a chosen place and lets frames run, so the box has taken up its
    // stored pose before it is returned.
    const auto enter = [this](Vector3 position) {
        const auto room =
            Spawn(R"({"name": "Hall", "children": {"Box": {"OrientationState": {"saveOnDestroy": true}}}})",
                  {.position = position});
        Frames();
        return room->transform->GetChild(0);
    };
    const auto leave = [](Transform* box) { Destroy(box->Root().sceneObject); };

    Ref<Transform> box = enter({10, 0});
    box->SetLocalPosition({2, 1});
    // The pose is stored when the box is destroyed, so the room has to go before the slot is
    // saved.
    leave(box);
    SaveAndRelaunch();
    box = enter({-5, 5});
    // The stored pose is relative to the room: (2, 1) in a room at (-5, 5) gives (-3, 6).
    EXPECT_EQ(box->Position(), Vector3(-3, 6));

    box->SetLocalPosition({9, 9});
    // The reload comes between the move and the destruction. The box still belongs to the run
    // before it, so its (9, 9) must not be stored, and the next entry finds (2, 1) again.
    Saves::ReloadCurrentSlot();
    leave(box);
    EXPECT_EQ(enter({})->Position(), Vector3(2, 1));
}

TEST_F(Persistence, StatesAndQuestsStoreNothingUntilAsked) {
    const auto lever = Spawn(R"({"name": "Lever", "BoolState": {"defaultState": true}})")->GetComponent<BoolState>();
    // No frame has run since the lever was spawned, and this call stores nothing. The same call
    // after a frame writes the state under the object's path.
    lever->SaveState();
    Frames();
    EXPECT_TRUE(lever->CurrentState);
    EXPECT_FALSE(Saves::Contains("") || Saves::Contains("Lever/Lever"));
    lever->SaveState();
    EXPECT_TRUE(Saves::Load("Lever/Lever", false));

    QuestCounter quest;
    quest.name = "Bell";
    // Asking whether a quest is complete must not create its entry. A single Tick is enough to
    // complete this counter.
    EXPECT_FALSE(quest.QuestIsCompleted() || Saves::Contains("Quest/Bell"));
    quest.Tick();
    EXPECT_TRUE(Saves::Load("Quest/Bell", false));
}

TEST_F(Persistence, TheAssetManagerKeepsWhatItLoadsUntilItIsReleased) {
    AddTrinkets();
    // The label is given twice, yet each of the three trinkets comes back once. Releasing it once,
    // further down, is also enough to unload them.
    const auto loading = AssetManager::LoadAssetsFromKeyAsync({"Trinket", "Trinket"});
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    EXPECT_EQ(loading.Result().size(), 3u);
    // The asset exists but is of another type, and the result is null and not an exception.
    EXPECT_FALSE(AssetManager::LoadAssetSync<QuestCounter>("trinkets/all/key"));
    AssetManager::ReleaseAssetsFromKey({"Trinket"});
    Frames();
    EXPECT_FALSE(Catalogue::IsLoaded("trinkets/all/key"));

    const auto missing = AssetManager::LoadAssetAsync("nowhere");
    ASSERT_TRUE(RunUntil([&] { return missing.IsDone(); }));
    // The asynchronous form keeps the failure until the result is read, whereas the immediate form
    // gives null for the same missing address.
    EXPECT_THROW(missing.Result(), ContentError);
    EXPECT_FALSE(AssetManager::LoadAssetSync("nowhere"));
}

TEST_F(Persistence, RaysHitsAndContactsKeepWhereTheyWereButNotWhatTheyMet) {
    for (const char* kind : {"Ray", "RaycastHit", "ContactPoint2D"}) EXPECT_TRUE(GraphTypes::Parse(kind)) << kind;
    const Ref<SceneObject> wall = Spawn(R"({"BoxCollider": {"size": [1, 4]}})", {.position = Vector3(3, 0)});
    Frames();
    // The ray starts at x 0 and runs right into a wall one unit wide around x 3.
    const RaycastHit hit = Physics::Raycast({0, 0.5f}, {1, 0}, 10, LayerMask::Everything());
    ASSERT_TRUE(hit);
    ContactPoint2D contact;
    contact.point = {2.5f, 1};
    contact.normal = {-1, 0};
    contact.collider = wall->GetComponent<Collider>();
    Saves::Save("ray", Ray{{1, 2, 3}, {0, -1, 0}});
    Saves::Save("hit", hit);
    Saves::Save("contact", contact);
    Saves::SaveSlot(0);
    EXPECT_EQ(SlotText().find("collider"), std::string::npos) << SlotText();
    Restart();
    Saves::LoadSlot(0);

    const Ray ray = Saves::Load("ray", Ray());
    EXPECT_EQ(ray.origin, Vector3(1, 2, 3));
    EXPECT_EQ(ray.direction, Vector3(0, -1, 0));
    const RaycastHit read = Saves::Load("hit", RaycastHit());
    EXPECT_EQ(read.point, hit.point);
    EXPECT_EQ(read.normal, Vector2(-1, 0));
    EXPECT_EQ(read.distance, hit.distance);
    // A hit converts to true only while it has a collider. The collider is not written, so the hit
    // read back is false even though its point, normal and distance are intact.
    EXPECT_FALSE(read) << "the wall was in the last run";
    const ContactPoint2D touched = Saves::Load("contact", ContactPoint2D());
    EXPECT_EQ(touched.point, Vector2(2.5f, 1));
    EXPECT_EQ(touched.normal, Vector2(-1, 0));
    EXPECT_FALSE(touched.collider);
}

TEST_F(Persistence, ThePlainFormCarriesFlagsNumbersAndTextsAndRefusesTheRest) {
    // Used directly on a SaveData, without a slot or a file, so only the conversion to text and
    // back is under test.
    const EngineJsonEncryptModule plain;
    SaveData data;
    data["flag"] = Value::Of(true);
    data["count"] = Value::Of(12);
    data["wide"] = Value::Of(int64_t{2147483648});
    data["tenth"] = Value::Of(0.1f);
    data["area"] = Value::Of(GameArea::City);
    data["name"] = Value::Of(std::string("Ilse"));
    data["none"] = Value();
    const std::string text = plain.Encrypt(data);
    EXPECT_EQ(text.find("$type"), std::string::npos) << text;

    const SaveData read = plain.Decrypt(text).value();
    ASSERT_EQ(read.size(), data.size());
    EXPECT_TRUE(read.At("flag").Get<bool>());
    EXPECT_EQ(read.At("count").Get<int>(), 12);
    EXPECT_EQ(read.At("wide").Get<int64_t>(), 2147483648);
    EXPECT_EQ(read.At("tenth").Get<float>(), 0.1f);
    // With no type names in the text, City comes back as the plain int 2. The other numbers are
    // told apart by how they are written and how large they are.
    EXPECT_EQ(read.At("area").Get<int>(), 2) << "an enumeration by its number";
    EXPECT_EQ(read.At("name").Get<std::string>(), "Ilse");
    EXPECT_TRUE(read.At("none").IsEmpty());
    // The text null means no data at all, which is not an error, unlike the list and the nested
    // object refused at the end.
    EXPECT_EQ(plain.Decrypt("null"), std::nullopt);

    const struct {
        const char* key;
        Value value;
    } refused[] = {{"point", Value::Of(Vector2Data(Vector2{1, 2}))},
                   {"list", Value::Of(std::make_shared<std::vector<std::string>>())},
                   {"nan", Value::Of(std::nanf(""))}};
    for (const auto& [key, value] : refused) {
        SaveData one;
        one[key] = value;
        // The exception is caught by hand because its message matters too: it must name the key
        // whose value could not be written.
        try {
            plain.Encrypt(one);
            ADD_FAILURE() << key << " was written";
        } catch (const SerializationError& error) {
            EXPECT_NE(std::string(error.what()).find(key), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(plain.Decrypt(R"({"point": {"x": 1, "y": 2}})"), SerializationError);
    EXPECT_THROW(plain.Decrypt("[1, 2]"), SerializationError);
}

TEST_F(Persistence, TheCallbackFormsDeliverOnceTheWorkIsDoneAndLogWhatFails) {
    AddTrinkets();
    Ref<Trinket> loaded;
    AssetManager::LoadAsset<Trinket>("trinkets/all/bell", [&](Ref<Trinket> asset) { loaded = asset; });
    Ref<Transform> made;
    AssetManager::InstantiateAsset("effects/skills/red_pulse", [&](Ref<Transform> instance) { made = instance; });
    // Both callbacks run some time after the calls return, so the variables they fill by reference
    // must outlive this wait.
    ASSERT_TRUE(RunUntil([&] { return loaded && made; }));
    EXPECT_EQ(loaded, TrinketAt("all/bell")) << "the callback's asset is the cached one";
    EXPECT_TRUE(made->Name().starts_with("red_pulse")) << made->Name();
    AssetManager::LoadAsset("trinkets/all/key");  // with nobody to tell
    // Nothing earlier in this test has asked for trinkets/spare/bell, so finding it loaded shows
    // that the preload did it.
    Spawn(R"({"PreloadAssetLabel": {"label": "Trinket"}})");
    EXPECT_TRUE(RunUntil([] { return Catalogue::IsLoaded("trinkets/spare/bell"); })) << "a placed preload";

    int calls = 0;
    AssetManager::LoadAsset("nowhere", [&](Ref<Asset>) { ++calls; });
    AssetManager::InstantiateAsset("nowhere/either", [&](Ref<Transform>) { ++calls; });
    // Gives both failures time to arrive. Their callbacks must stay uncalled, without even a null
    // being passed, and each error ends up among the uncaught ones.
    RunFor(0.2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TakeUncaught().size(), 2u) << "each failure reaches the log";
}

}  // namespace
}  // namespace Morvaine

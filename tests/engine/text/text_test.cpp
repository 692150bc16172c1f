/*
 * Checks text from markup to screen: which tags are read, where lines break, how far the size
 * shrinks, how letters appear and how labels follow the language. The layout tests work on a bare
 * TextLayout through Parse and Spell, without a scene. The others spawn Text components from JSON
 * and read their state after changes or frames.
 */
#include "engine/canvas/text.hpp"

#include "engine/canvas/text_effect_player.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

class TextTest : public GameTest {
protected:
    TextLayout Parse(std::string_view text) {
        TextLayout layout;
        layout.Parse(text, {.font = TextSettings::Get().font});
        // An unlimited width leaves only the breaks written in the text. It also gives the natural
        // width, which the wrapping test uses as its measure.
        layout.Wrap(Infinity);
        return layout;
    }

    /// The lines, with a bar between them.
    static std::u32string Spell(const TextLayout& layout) {
        // Characters that no line covers, such as blanks at a break and the newlines themselves,
        // do not show up here.
        std::u32string spelt;
        for (const TextLayout::Line& line : layout.Lines()) {
            // The address tells the first line from the rest, so empty lines still get their bar:
            // "a", an empty line and "b" give "a||b".
            if (&line != layout.Lines().data()) spelt += U'|';
            for (size_t i = line.first; i < line.end; ++i) spelt += layout.Characters()[i].code;
        }
        return spelt;
    }
};

TEST_F(TextTest, ShowsEverythingButTheTagsThatItKnows) {
    // Closing tags vanish even without an opening one, while unknown tags, a colour not written in
    // hex and an unfinished tag stay as text. Broken UTF-8 turns into replacement characters
    // without swallowing the bracket after it; the cut-off sequence of two bytes gives two.
    const struct {
        const char* text;
        std::u32string shown;
    } cases[] = {
        {"<b>Sí</b>, <color=#ff0000>año</color>", U"Sí, año"},
        {"1 < 2 <i>x</i> <color=red>", U"1 < 2 <i>x</i> <color=red>"},
        {"</b></color>stray<b", U"stray<b"},
        {"a\xC3(\xE2\x82", U"a\uFFFD(\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Spell(Parse(c.text)), c.shown) << c.text;
}

TEST_F(TextTest, TagsNest) {
    const auto letters = Parse("<color=#ff0000>a<color=#0000ff><b>b</b></color>c</color>d").Characters();
    // The letters a to d have the indices 0 to 3. Closing the inner colour brings back the outer
    // red for c, and d, outside both, has no colour of its own.
    EXPECT_EQ(letters[1].color, Color(0, 0, 1));
    EXPECT_EQ(letters[2].color, Color(1, 0, 0));
    EXPECT_FALSE(letters[3].color);
    EXPECT_NE(letters[1].face, letters[0].face);
    EXPECT_EQ(letters[2].face, letters[0].face);
}

TEST_F(TextTest, WrapsAtBlanksAndHyphensBeforeItBreaksAWord) {
    // Both blanks at a break are dropped, but a hyphen stays at the end of its line. The hyphen
    // before a number is no place to break, so "-15" moves down whole. A word is split only if it
    // is too wide for a line by itself.
    const struct {
        const char *text, *asWideAs;
        std::u32string lines;
    } cases[] = {
        {"the old  gate", "the old", U"the old|gate"},
        {"half-moon", "half-mo", U"half-|moon"},
        {"armour -15", "armour -1", U"armour|-15"},
        {"mmmmm", "mm", U"mm|mm|m"},
        {"a\n\nb", "mmmm", U"a||b"},
        {"ab", "", U"a|b"},
    };
    for (const auto& c : cases) {
        TextLayout layout = Parse(c.text);
        layout.Wrap(Parse(c.asWideAs).Width());
        EXPECT_EQ(Spell(layout), c.lines) << c.text;
    }
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    const auto text =
        Spawn(R"({"Rect": {"size": [200, 40]}, "Text": {"size": 30, "minSize": 12}})")->GetComponent<Text>();
    text->SetText("Short");
    EXPECT_EQ(text->FittedSize(), 30);

    text->SetText("A rather longer label");
    EXPECT_LT(text->FittedSize(), 30);
    // Half the size would fit too; the lower bound makes sure the text does not shrink further
    // than it needs to.
    EXPECT_GT(text->FittedSize(), 15);
    EXPECT_FALSE(text->Overflows());

    // Too long even at the minimum size, so the text stops at 12 and reports that it overflows.
    text->SetText(std::string(400, 'm'));
    EXPECT_EQ(text->FittedSize(), 12);
    EXPECT_TRUE(text->Overflows());
}

TEST_F(TextTest, AppearsAndDisappearsWithOneEventEach) {
    const auto object = Spawn(R"({"Text": {"text": "<b>añade</b>"},
        "TextEffectPlayer": {"text": "#", "charactersPerSecond": 10, "fadeLength": 5}})");
    const auto player = object->GetComponent<TextEffectPlayer>();
    std::string heard;
    player->onTextShowed.Subscribe([&] { heard += "shown "; });
    player->onTextDisappeared.Subscribe([&] { heard += "gone"; });

    player->StartShowingText();
    // Five letters and a fade five letters long, at ten a second, take 1 s: the event must fall
    // between 0.9 s and 1.1 s. Counting the tags or the two bytes of the accented letter would
    // make it late.
    RunFor(0.9);
    EXPECT_EQ(heard, "");
    RunFor(0.2);
    EXPECT_EQ(heard, "shown ");
    player->StartDisappearingText();
    RunFor(3);
    EXPECT_EQ(heard, "shown gone");
}

TEST_F(TextTest, ALabelFollowsTheLanguageWhichOutlastsARestart) {
    // A list holds one text per language, English first and Spanish second; a single string serves
    // for both.
    AddContent("terms/trial.json", R"({"type": "Terms", "terms": {"yes": ["Yes", "Sí"], "name": "Morvaine"}})");
    const auto label = Spawn(R"({"Text": {"term": "trial/yes"}})")->GetComponent<Text>();
    int changes = 0;
    Localization::OnLanguageChanged().Subscribe([&] { ++changes; });
    EXPECT_EQ(label->GetText(), "Yes");

    Localization::SetLanguage("es");
    // Choosing the current language again raises no event, and neither does the unknown one, which
    // throws and leaves Spanish in place. Hence one change in all.
    Localization::SetLanguage("es");
    EXPECT_THROW(Localization::SetLanguage("xx"), std::invalid_argument);
    EXPECT_EQ(label->GetText(), "Sí");
    // Counts letters, not bytes: the accented one takes two bytes in UTF-8.
    EXPECT_EQ(label->CharacterCount(), 2);
    EXPECT_EQ(Localization::Translate("trial/name"), "Morvaine");
    EXPECT_EQ(changes, 1);

    Restart();
    EXPECT_EQ(Localization::Translate("trial/yes"), "Sí");
}

TEST_F(TextTest, AMissingTermTranslationOrFontIsAContentError) {
    AddContent("terms/trial.json", R"({"type": "Terms", "terms": {"yes": ["Yes", "Sí"]}})");
    // In turn: a term absent from an existing table, an absent table, a list with one translation
    // too few, and a font whose file does not exist.
    for (const char* json :
         {R"({"Text": {"term": "trial/no"}})", R"({"Text": {"term": "absent/yes"}})",
          R"({"type": "Terms", "terms": {"no": ["No"]}})", R"({"type": "Font", "regular": "absent.ttf"})"}) {
        EXPECT_THROW(BuildAsset(json), ContentError) << json;
    }
}

}  // namespace
}  // namespace Morvaine

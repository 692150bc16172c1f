/*
 * Turns term paths into texts in the chosen language. A lookup splits the term into a file and a
 * member, loads that file through the catalogue and remembers the result in knownTerms; the index
 * of the chosen language then picks one text from the term's list. That index is worked out on
 * first use from the saved preference and changed by SetLanguage. Both rest on TextSettings, whose
 * list of languages fixes the order and number of texts.
 */
#include "engine/text/localization.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/reader.hpp"
#include "engine/host/preferences.hpp"
#include "engine/text/font.hpp"

namespace Morvaine::inline Engine {
namespace {

constexpr std::string_view TermsFolder = "terms/";
constexpr const char* LanguagePreference = "Language";

/// One term's texts: a list with one for each language, or a single one for them all.
struct Translations {
    std::vector<std::string> texts;

    void Read(const Reader& reader) {
        const size_t count = Localization::Languages().size();
        if (reader.json.IsString()) return texts.assign(count, reader.json.AsString());
        reader.Read(texts);
        // Translate indexes the list without checking it, so a list of another length must be
        // refused here.
        if (texts.size() != count) reader.Fail(fmt::format("expected {} texts, one for each language", count));
    }

    FIELDS(Translations, void, texts)
};

/// A file of the terms folder.
struct Terms : Record {
    OrderedMap<std::string, Translations> terms;

    FIELDS(Terms, Record, terms)
};

std::optional<size_t> language;
// Borrowed pointers into loaded Terms records; they are usable only while those records live.
std::map<std::string, const Translations*, std::less<>> knownTerms;
Event<> languageChanged;

std::optional<size_t> IndexOf(std::string_view code) {
    const auto& languages = Localization::Languages();
    const auto found = std::ranges::find(languages, code);
    if (found == languages.end()) return std::nullopt;
    return found - languages.begin();
}

size_t CurrentIndex() {
    // A saved code that is not in the list falls back to index 0.
    if (!language) language = IndexOf(Preferences::GetString(LanguagePreference)).value_or(0);
    return *language;
}

const Translations* FindTerm(std::string_view term) {
    if (const auto known = knownTerms.find(term); known != knownTerms.end()) return known->second;

    // The last slash divides file from member: "menus/yes" gives the file "terms/menus" and the
    // member "yes", and "a/b/c" gives "terms/a/b" and "c".
    const size_t slash = term.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string file = fmt::format("{}{}", TermsFolder, term.substr(0, slash));
    if (!Catalogue::Contains(file)) return nullptr;
    const Translations* found = Catalogue::Load<Terms>(file)->terms.Find(term.substr(slash + 1));
    // Misses are not remembered, so an unknown term is looked up afresh each time.
    if (found) knownTerms.emplace(term, found);
    return found;
}

}  // namespace

REGISTER(Terms);
RESET_ON_SHUTDOWN(language, knownTerms, languageChanged);

const std::string& LocalizedString::ToString() const { return IsEmpty() ? term : Localization::Translate(term); }

void LocalizedString::Read(const Reader& reader) {
    reader.Read(term);
    if (!IsEmpty() && !Localization::HasTerm(term)) reader.Fail(fmt::format("there is no term \"{}\"", term));
}

const std::vector<std::string>& Localization::Languages() { return TextSettings::Get().languages; }

const std::string& Localization::CurrentLanguage() { return Languages()[CurrentIndex()]; }

void Localization::SetLanguage(std::string_view code) {
    const auto index = IndexOf(code);
    if (!index) throw std::invalid_argument(fmt::format("There is no language \"{}\"", code));
    if (*index == CurrentIndex()) return;
    // Set before the save and the event: CurrentLanguage then returns the new code, and listeners
    // that translate get the new texts.
    language = index;
    Preferences::SetString(LanguagePreference, CurrentLanguage());
    languageChanged.Invoke();
}

Event<>& Localization::OnLanguageChanged() { return languageChanged; }

bool Localization::HasTerm(std::string_view term) { return FindTerm(term) != nullptr; }

const std::string& Localization::Translate(std::string_view term) {
    const Translations* found = FindTerm(term);
    if (!found) throw ContentError(fmt::format("There is no term \"{}\"", term));
    return found->texts[CurrentIndex()];
}

}  // namespace Morvaine::inline Engine

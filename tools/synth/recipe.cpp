/*
 * Reads a folder of text recipes into one Library and gives typed access to the settings of each
 * line. Files are taken in sorted order and split into headings, indented layers and continued
 * notes, with the words after the name sorted into settings and notes. Values stay text until a
 * caller asks for numbers, so a malformed number is reported only when its setting is used. Errors
 * carry the file and line number and leave as a RecipeError.
 */
#include "recipe.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Morvaine::Synth {
namespace {

const std::set<std::string, std::less<>> headingKeys = {"level", "reverb", "loop", "stereo",
                                                        "tempo", "meter",  "bars", "takes"};
const std::set<std::string, std::less<>> layerKeys = {
    "at",      "len", "gain", "pan",     "pitch",   "stretch", "times",    "every",  "scatter",   "attack",
    "release", "env", "freq", "vibrato", "tremolo", "fm",      "rough",    "unison", "vowel",     "rate",
    "lp",      "hp",  "bp",   "q",       "drive",   "bar",     "arpeggio", "step",   "transpose", "ring"};

// Splits on white space, so the colon before the notes must stand alone. After it, words are kept
// as they are, which lets a note such as `C4:2` hold a colon of its own.
void ReadWords(std::istream& words, Line& line, const std::set<std::string, std::less<>>& allowed) {
    bool inNotes = false;
    for (std::string word; words >> word;) {
        if (inNotes) {
            line.notes.push_back(word);
        } else if (word == ":") {
            inNotes = true;
        } else {
            const size_t equals = word.find('=');
            const std::string key = word.substr(0, equals);
            if (!allowed.contains(key)) line.Fail("unknown setting \"" + key + "\"");
            // `reverb=0.3,2` stores "0.3,2", while a bare `stereo` stores "1". A key given twice
            // keeps its last value.
            line.settings[key] = equals == std::string::npos ? "1" : word.substr(equals + 1);
        }
    }
}

void ReadBook(const std::filesystem::path& file, Library& library) {
    std::ifstream in(file);
    // `open` collects layers and `last` is the line that a leading `|` continues. Both point into
    // containers that may move their elements when they grow, so they are set anew after each
    // insertion.
    Recipe* open = nullptr;
    Line* last = nullptr;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        Line line;
        line.place = file.filename().string() + ":" + std::to_string(++number);
        std::istringstream words(text);
        std::string first;
        // Blank lines and remarks are skipped after counting, which keeps the reported line
        // numbers true.
        if (!(words >> first) || first.starts_with('#')) continue;

        if (first == "|") {
            if (!last || last->notes.empty()) line.Fail("there are no notes to continue");
            // The bar line itself is kept, so the score reader checks the beat at the join.
            last->notes.push_back(first);
            for (std::string note; words >> note;) last->notes.push_back(note);
        } else if (text.starts_with(' ')) {
            if (!open) line.Fail("a layer needs a sound or a patch above it");
            line.name = first;
            ReadWords(words, line, layerKeys);
            last = &open->layers.emplace_back(line);
        } else {
            if (!(words >> line.name)) line.Fail("a name is missing");
            ReadWords(words, line, headingKeys);
            // Patches and phrases share one set of names across the whole folder; sounds are
            // exempt.
            if (first != "sound" && (library.patches.contains(line.name) || library.phrases.contains(line.name)))
                line.Fail("\"" + line.name + "\" is already defined");
            const Recipe recipe{line, {}, file.stem().string()};
            open = nullptr;
            last = nullptr;
            if (first == "sound")
                open = &library.sounds.emplace_back(recipe);
            else if (first == "patch")
                open = &(library.patches[line.name] = recipe);
            else if (first == "phrase")
                last = &(library.phrases[line.name] = line);
            else
                line.Fail("expected sound, patch or phrase");
        }
    }
}

}  // namespace

std::string Line::Text(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? "" : found->second;
}

std::vector<double> Line::Numbers(std::string_view key) const {
    const std::string text = Text(key);
    std::vector<double> numbers;
    for (size_t start = 0; start < text.size();) {
        // Comma and `>` split alike: `440>220` gives 440 and 220. One trailing separator is
        // ignored, but an empty piece between two fails as a number.
        const size_t end = std::min(text.find_first_of(",>", start), text.size());
        numbers.push_back(ToNumber(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

double Line::Number(std::string_view key, double fallback, size_t index) const {
    const std::vector<double> numbers = Numbers(key);
    return index < numbers.size() ? numbers[index] : fallback;
}

double Line::ToNumber(std::string_view text) const {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be consumed, so "3x" fails. from_chars also accepts "inf" and "nan",
    // hence the test for a finite value.
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        Fail("\"" + std::string(text) + "\" is not a number");
    return number;
}

void Line::Fail(const std::string& problem) const { throw RecipeError(place + ": " + problem); }

Library Library::Read(const std::filesystem::path& folder) {
    // Directory order is unspecified; the sorted set makes the order of sounds repeatable.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".recipe") files.insert(entry.path());
    Library library;
    for (const auto& file : files) ReadBook(file, library);
    return library;
}

}  // namespace Morvaine::Synth

/*
 * Turns a script file into one flat list of lines to be run from top to bottom. The reader splits
 * each row into words and acts on flags, include, repeat and end itself; other lines are kept with
 * their place. Includes are read recursively into the same Script and a block is copied out when
 * its end is met, so whoever runs the lines needs to know of neither.
 */
#include "script.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/files.hpp"
#include "engine/base/strings.hpp"

namespace Morvaine::Play {

namespace {

// The first file has depth 0, so an include fails in a file that is itself sixteen includes down,
// circular or not.
constexpr int DeepestInclude = 16;
constexpr size_t MostLines = 1'000'000;

Words SplitWords(std::string_view text) {
    Words words;
    std::istringstream stream{std::string(text)};
    // The peek comes before each word, so # opens a comment only where a word would begin: `a#b #
    // note` gives just a#b. Double quotes keep blanks, and a #, inside one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.list.push_back(word);
    return words;
}

struct OpenBlock {
    std::string place;
    size_t firstLine;
    float times;
};

void CloseBlock(std::vector<Line>& lines, const OpenBlock& block) {
    const std::vector<Line> body(lines.begin() + block.firstLine, lines.end());
    // The + 1 makes an empty body count too, which bounds the loop below. With 5 lines before a
    // body of 3, a count of 4 leaves 5 + 12 lines, and a count of 0 removes the body.
    if (block.times < 0 || block.times * (body.size() + 1) + lines.size() > MostLines)
        throw Failure("the count of this block is out of range");
    lines.resize(block.firstLine);
    for (int i = 0; i < block.times; ++i) lines.insert(lines.end(), body.begin(), body.end());
}

void ReadInto(Script& script, const std::filesystem::path& path, int depth) {
    const auto text = Files::Read(path);
    if (!text) throw Failure(fmt::format("there is no script {}", path.string()));
    // The open blocks belong to this file alone, so a repeat must end in the file that began it.
    // An include inside a block is repeated with it.
    std::vector<OpenBlock> blocks;
    int number = 0;
    for (const std::string_view row : Split(*text, '\n')) {
        const Line line{fmt::format("{}:{}", path.string(), ++number), SplitWords(row)};
        if (line.words.Count() == 0) continue;
        const std::string& verb = line.words.Text(0);
        try {
            if (verb == "flags") {
                for (const std::string& flag : line.words.From(1).list) {
                    // The word after this flag is a folder relative to the script that names it,
                    // even when it stands on a later flags line.
                    const bool isFolder = !script.flags.empty() && script.flags.back() == "--extra-content";
                    script.flags.push_back(isFolder ? (path.parent_path() / flag).string() : flag);
                }
            } else if (verb == "include") {
                if (depth == DeepestInclude) throw Failure("the script includes itself");
                ReadInto(script, path.parent_path() / line.words.Text(1), depth + 1);
            } else if (verb == "repeat") {
                blocks.push_back({line.place, script.lines.size(), line.words.Number(1)});
            } else if (verb == "end") {
                if (blocks.empty()) throw Failure("an end without its repeat");
                CloseBlock(script.lines, blocks.back());
                blocks.pop_back();
            } else {
                script.lines.push_back(line);
            }
        } catch (const Failure& failure) {
            // Each include adds its own place in front, so a fault reads as the path to it:
            // "main:3: part:7: ...".
            throw Failure(fmt::format("{}: {}", line.place, failure.what()));
        }
    }
    if (!blocks.empty()) throw Failure(blocks.back().place + ": a repeat without its end");
}

}  // namespace

const std::string& Words::Text(size_t index) const {
    if (index >= Count()) throw Failure("the line ends too soon");
    return list[index];
}

float Words::Number(size_t index) const {
    const std::string& text = Text(index);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The word must be a number to its last character: "3s" is refused.
    if (error != std::errc{} || end != text.data() + text.size())
        throw Failure(fmt::format("expected a number, found \"{}\"", text));
    return number;
}

// An index past the end gives no words instead of a Failure.
Words Words::From(size_t index) const { return {{list.begin() + std::min(index, Count()), list.end()}}; }

Script Script::Read(const std::string& path) {
    Script script;
    ReadInto(script, path, 0);
    return script;
}

}  // namespace Morvaine::Play

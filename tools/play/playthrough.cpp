/*
 * Runs a script against the game. Commands and conditions register themselves in two tables by
 * their first word, and each line is looked up there, checked against its usage and called. Run
 * checks the whole script, starts the game, plays the lines and quits. Errors that the game only
 * logs are remembered by a log subscription and thrown as a Failure at the next check, which Step
 * makes after every frame.
 */
#include "playthrough.hpp"

#include <algorithm>
#include <map>

#include <filesystem>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/rendering.hpp"

namespace Morvaine::Play {

namespace {

// One table for each type of function, so a command and a condition may share a name.
template <class Function>
class Vocabulary {
public:
    static void Add(Usage usage, Function function) {
        // The key is the usage up to its first space, or all of it if there is none. Adding a name
        // again replaces its entry.
        Entries()[usage.substr(0, usage.find(' '))] = {usage, std::move(function)};
    }

    /// Throws Failure unless the words fit a usage.
    static const Function& Find(const Words& words) {
        const auto found = Entries().find(words.Text(0));
        if (found == Entries().end()) {
            std::vector<std::string> names;
            for (const auto& entry : Entries()) names.push_back(entry.first);
            throw Failure(fmt::format("expected one of {}; found \"{}\"", Join(names, ", "), words.Text(0)));
        }
        const auto& [usage, function] = found->second;
        // The name counts as a word here. "press CONTROL [SECONDS]" takes 2 to 3 words; "hold
        // CONTROL..." takes 2 or more.
        const size_t most = Split(usage, ' ').size(), least = most - std::ranges::count(usage, '[');
        if (words.Count() < least || (words.Count() > most && usage.find("...") == usage.npos))
            throw Failure("expected " + usage);
        return function;
    }

private:
    static auto& Entries() {
        // Made on first use, so that other files can add to it at startup whatever order they are
        // initialized in.
        static std::map<std::string, std::pair<Usage, Function>> entries;
        return entries;
    }
};

template <class Function>
void At(const std::string& place, Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        // Every standard exception becomes a Failure here, which is why Run need catch only that
        // type.
        throw Failure(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

void AddCommand(Usage usage, Command command) { Vocabulary<Command>::Add(std::move(usage), std::move(command)); }
void AddCondition(Usage usage, Condition condition) {
    Vocabulary<Condition>::Add(std::move(usage), std::move(condition));
}

Verdict Judge(const Words& words) {
    if (words.Text(0) != "not") return Vocabulary<Condition>::Find(words)(words.From(1));
    const Verdict verdict = Judge(words.From(1));
    // Only the answer is turned round; the finding still describes what is the case. A second
    // "not" cancels the first.
    return {!verdict.holds, verdict.found};
}

Playthrough::Playthrough(HostOptions options, std::string pictureFolder)
    : pictureFolder(std::move(pictureFolder)), options(std::move(options)) {
    // Subscribed before the game exists, so that errors while starting are heard. Only the first
    // is kept.
    logSubscription = Log::OnLine().Subscribe([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Uncaught && !uncaught) uncaught = line;
    });
}

Playthrough::~Playthrough() {
    // The game goes first, while its log lines can still be heard; the subscription must then end,
    // since it holds this object.
    application.reset();
    Log::OnLine().Unsubscribe(logSubscription);
}

void Playthrough::Run(const Script& script) {
    // A slip of the pen in the last line should not cost the whole run.
    for (const Line& line : script.lines) At(line.place, [&] { Vocabulary<Command>::Find(line.words); });

    At("while starting", [&] { Restart(); });
    for (const Line& line : script.lines) {
        try {
            At(line.place, [&] {
                Vocabulary<Command>::Find(line.words)(*this, line.words.From(1));
                CheckErrors();
            });
        } catch (const Failure&) {
            PictureTheFailure();
            throw;
        }
    }
    // Quits here and not in the destructor, so that an error while quitting still fails the run.
    application.reset();
    At("while quitting", [&] { CheckErrors(); });
}

void Playthrough::Step() {
    application->Step(frameSeconds);
    // Called before the check, so that a frame with an error is still kept.
    if (afterStep) afterStep();
    CheckErrors();
}

void Playthrough::Wait(double seconds) {
    // At a sixtieth of a second, 0.05 seconds is 3 frames; 0.005 rounds to none and is raised to
    // 1.
    for (int frames = std::max(1, RoundToInt(seconds / frameSeconds)); frames > 0; --frames) Step();
}

void Playthrough::Restart() {
    // The old game is destroyed before the new one is made.
    application.emplace(options);
    Step();
}

void Playthrough::PictureTheFailure() const {
    // What the screen showed when a line failed says more than the line: it is kept beside the script's pictures.
    if (pictureFolder.empty() || !application || uncaught) return;
    try {
        std::filesystem::create_directories(pictureFolder);
        Rendering::Capture().SavePng(pictureFolder + "/failed.png");
    } catch (const std::exception& error) {
        // Only a warning, so that Run goes on to throw the failure that mattered.
        Log::Warning("the failure could not be pictured: {}", error.what());
    }
}

void Playthrough::CheckErrors() const {
    if (uncaught) throw Failure("uncaught error: " + *uncaught);
}

}  // namespace Morvaine::Play

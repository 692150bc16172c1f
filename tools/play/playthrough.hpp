#pragma once

#include <functional>
#include <optional>

#include "engine/base/statics.hpp"
#include "engine/host/application.hpp"
#include "script.hpp"

namespace Morvaine::Play {

/// The game, running on a virtual clock under a script.
class Playthrough {
public:
    Playthrough(HostOptions options, std::string pictureFolder);
    ~Playthrough();

    const std::string pictureFolder;
    double frameSeconds = 1.0 / 60;
    /// Called after every frame, such as to keep what the speakers played.
    std::function<void()> afterStep;

    /// Starts the game, plays the script and quits. Throws Failure, with the place of the line that failed.
    void Run(const Script& script);

    /// One frame. Throws Failure after an error that the game left uncaught.
    void Step();
    /// At least one frame.
    void Wait(double seconds);
    /// Quits in order and starts again on the same data folder.
    void Restart();

private:
    void CheckErrors() const;
    void PictureTheFailure() const;

    HostOptions options;
    std::optional<std::string> uncaught;
    EventBase::Token logSubscription;
    std::optional<Application> application;
};

/// What a condition has found.
struct Verdict {
    bool holds = false;
    /// What is the case, for the message of a failure.
    std::string found;
};

/// How a word of the language is used, such as "finger N X Y" or "press CONTROL [SECONDS]". The first word names it,
/// and the rest say how many may follow; "..." stands for any number.
using Usage = std::string;
/// Both are given the words after their name.
using Command = std::function<void(Playthrough& game, const Words& words)>;
using Condition = std::function<Verdict(const Words& words)>;

/// Any file of this folder adds to the language by calling these with AT_STARTUP.
void AddCommand(Usage usage, Command command);
void AddCondition(Usage usage, Condition condition);

/// Tests a condition, which may begin with "not".
Verdict Judge(const Words& words);

}  // namespace Morvaine::Play

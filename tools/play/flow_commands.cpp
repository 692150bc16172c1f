/*
 * Registers the script commands that pass time, judge conditions, set the frame length, take
 * pictures and restart, each of which reports trouble by throwing a Failure that ends the command.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/base/strings.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/rendering.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

void Expect(Playthrough&, const Words& condition) {
    const Verdict verdict = Judge(condition);
    if (!verdict.holds) throw Failure(fmt::format("expected {}, but {}", Join(condition.list, " "), verdict.found));
}

void WaitUntil(Playthrough& game, const Words& words) {
    const Words condition = words.From(1);
    // The condition is judged before each step, so one that holds already costs no time. The time
    // left shrinks by a frame's length a step, and the Expect below judges once more and words the
    // failure.
    for (double left = words.Number(0); left > 0 && !Judge(condition).holds; left -= game.frameSeconds) game.Step();
    Expect(game, condition);
}

void SetFrameRate(Playthrough& game, const Words& words) {
    // Written as a negation so that NaN is refused too. A rate of 50 gives frames of 0.02 s.
    if (!(words.Number(0) >= 1)) throw Failure("expected at least 1 frame a second");
    game.frameSeconds = 1.0 / words.Number(0);
}

void TakePicture(Playthrough& game, const Words& words) {
    // It is drawn even when nobody keeps it, so that a fault in drawing fails the script.
    const Bitmap picture = Rendering::Capture();
    if (game.pictureFolder.empty()) return;
    std::filesystem::create_directories(game.pictureFolder);
    picture.SavePng(fmt::format("{}/{}.png", game.pictureFolder, words.Text(0)));
}

}  // namespace

AT_STARTUP(AddCommand("wait SECONDS", [](Playthrough& game, const Words& words) { game.Wait(words.Number(0)); }));
AT_STARTUP(AddCommand("within SECONDS CONDITION...", WaitUntil));
AT_STARTUP(AddCommand("expect CONDITION...", Expect));
AT_STARTUP(AddCommand("fps RATE", SetFrameRate));
AT_STARTUP(AddCommand("picture NAME", TakePicture));
AT_STARTUP(AddCommand("restart", [](Playthrough& game, const Words&) { game.Restart(); }));

}  // namespace Morvaine::Play

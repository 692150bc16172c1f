/*
 * Checks routines, awaited work, events, random rolls and worker jobs. Ticker supplies the
 * coroutines and writes a letter before and after a wait, so its log shows how far a routine has
 * come. Collect awaits a result on behalf of a test and writes down the value or the error. Most
 * expectations compare such a log after a set number of frames.
 */
#include <atomic>

#include "engine/base/workers.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

struct Ticker : Component {
    std::string log;
    RoutineHandle handle;

    void A() { log += 'a'; }
    void B() { log += 'b'; }

    Routine After(Wait wait) {
        A();
        co_await wait;
        B();
    }
    Routine Twice() {
        co_await After(NextFrame());
        co_await After(NextFrame());
    }
    // The first wait lets StartRoutine return, so that handle is set before it is used. Stop does
    // not cut off the running code: After still writes its "a", but its wait is never resumed.
    Routine StopItself() {
        co_await NextFrame();
        handle.Stop();
        co_await After(NextFrame());
    }
    Async<int> Answer(bool fail) {
        co_await Job([] {}).Finished();
        if (fail) throw InvalidOperationError("no answer");
        co_return 42;
    }
};

// The log is held by reference, so it must outlive the coroutine.
Async<> Collect(Async<int> work, std::string& log) {
    try {
        log += std::to_string(co_await work);
    } catch (const InvalidOperationError& error) {
        log += error.what();
    }
}

struct Sequences : GameTest {
    Ref<Ticker> ticker = SceneObject::Create("Ticker")->AddComponent<Ticker>();
};

TEST_F(Sequences, OnlyScaledWaitsStandStillWithTheGame) {
    // Here frames is the frame in which the wait ends: 0.1 s takes five frames of 0.02 s. Until
    // does not resume at once even if its condition already holds, but in the next frame.
    const struct {
        std::function<Wait()> wait;
        int frames;
        bool scaled;
    } cases[] = {{NextFrame, 1, false},
                 {EndOfFrame, 1, false},
                 {NextFixedStep, 1, true},
                 {[] { return Seconds(0.1f); }, 5, true},
                 {[] { return RealSeconds(0.1f); }, 5, false},
                 {[] { return Until([] { return true; }); }, 1, false}};
    for (const auto& c : cases) {
        ticker->log.clear();
        Time::SetScale(0);
        ticker->StartRoutine(ticker->After(c.wait()));
        // A whole second at scale zero must not bring a scaled wait any nearer its end. The other
        // waits run their full course with the scale left at zero.
        if (c.scaled) RunFor(1);
        if (c.scaled) Time::SetScale(1);
        Frames(c.frames - 1);
        EXPECT_EQ(ticker->log, "a");
        Frames();
        EXPECT_EQ(ticker->log, "ab");
    }
}

TEST_F(Sequences, ARoutineSurvivesDisablingButNotDeactivationAndMayStopItself) {
    // Start writes "a"; the frame, with the component disabled, writes "b" and the second "a".
    // Deactivation ends the routine there, and one started on an inactive object does not even
    // write its first letter.
    ticker->StartRoutine(ticker->Twice());
    ticker->SetEnabled(false);
    Frames();
    ticker->sceneObject->SetActive(false);
    ticker->StartRoutine(ticker->Twice());
    ticker->sceneObject->SetActive(true);
    Frames(3);
    EXPECT_EQ(std::exchange(ticker->log, ""), "aba");

    ticker->handle = ticker->StartRoutine(ticker->StopItself());
    Frames(3);
    EXPECT_EQ(ticker->log, "a");
}

TEST_F(Sequences, AwaitedWorkCarriesItsResultOrItsErrorAndEndsWithItsOwner) {
    std::string log;
    const Async<int> answer = ticker->Answer(false);
    // Two collectors await the same answer and both receive 42; the third gets the error as an
    // exception.
    const Async<> all = WhenAll<void>({Collect(answer, log), Collect(answer, log), Collect(ticker->Answer(true), log)});
    Frames();
    EXPECT_TRUE(all.IsDone());
    EXPECT_EQ(std::exchange(log, ""), "4242no answer");

    // Nobody awaits this one, so its error goes to the uncaught ones instead of being lost.
    ticker->Answer(true);
    Frames();
    EXPECT_EQ(TakeUncaught().size(), 1u);

    // The answer dies with its ticker, and the collector waiting for it is resumed with neither a
    // value nor an error.
    Collect(ticker->Answer(false), log);
    Destroy(ticker);
    Frames(2);
    EXPECT_EQ(log, "");
}

TEST_F(Sequences, AnEventRaisesOverASnapshotAndSkipsTheDead) {
    Event<int> event;
    Subscriptions group;
    event.Subscribe(this, [&] { event.Unsubscribe(ticker.Get(), &Ticker::A); });
    event.Subscribe(ticker.Get(), &Ticker::A);
    group.Add(event, ticker.Get(), &Ticker::B);
    event.Subscribe(ticker.Get(), &Ticker::A);
    // The first call still runs both A handlers, though one is unsubscribed during it. The later
    // of the two goes first, leaving "ab", then "b"; unsubscribing with none left does nothing.
    for (const char* expected : {"aba", "ab", "b"}) {
        event.Invoke(0);
        EXPECT_EQ(std::exchange(ticker->log, ""), expected);
    }
    group.Clear();
    event.Subscribe(ticker.Get(), [] { FAIL() << "Its owner has died"; });
    EXPECT_EQ(event.Count(), 2);
    event.Clear();
    event.Subscribe(this, [this] { Destroy(ticker); });
    event.Subscribe(ticker.Get(), [] { FAIL() << "Its owner has died"; });
    event.Invoke(0);
}

TEST_F(Sequences, RollsRepeatWithTheSeedAndKeepToTheirBounds) {
    const auto roll = [] { return std::array{Random::Value(), Random::Value()}; };
    const auto first = roll();
    Restart();
    EXPECT_EQ(roll(), first);
    EXPECT_NE(roll(), first);

    // A roll of exactly 1 is the extreme case: whole numbers stop short of the upper bound,
    // fractions may reach it, and an empty range yields its lower bound.
    Random::Replace([] { return 1.0f; });
    EXPECT_EQ(Random::Range(3, 6), 5);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(3.0f, 6.0f), 6);
}

TEST_F(Sequences, AKeptJobRunsAgainOnlyOnceItHasEnded) {
    std::atomic<int> runs = 0;
    Job job([&runs] { ++runs; }, true);
    job.Join();
    job.Rerun();
    job.Join();
    EXPECT_EQ(runs, 2);

    Job once([] {});
    once.Join();
    EXPECT_THROW(once.Rerun(), std::logic_error);

    std::atomic<bool> release = false;
    // The job blocks until release turns true, so it cannot have ended when Rerun is tried. The
    // check must not return early, or the job would be left waiting on a local variable.
    Job slow([&release] { release.wait(false); }, true);
    EXPECT_THROW(slow.Rerun(), std::logic_error);
    release = true;
    release.notify_all();
    slow.Join();
}

}  // namespace
}  // namespace Morvaine

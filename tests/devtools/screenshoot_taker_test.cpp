/*
 * Presses keys through simulated input and counts the entries in the picture folder, to show that
 * a picture belongs to the press of F1 and not to each frame it is held.
 */
#include "devtools/screenshoot_taker.hpp"

#include <filesystem>

#include "engine/host/application.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

class Screenshots : public GameTest {
protected:
    int Pictures() const {
        const auto folder = std::filesystem::path(Application::DataFolder()) / ".." / "Screenshoots";
        // Checked first, because iterating over a missing folder throws.
        if (!std::filesystem::exists(folder)) return 0;
        // Counts every entry, whatever its kind.
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(Screenshots, EachPressOfF1TakesOnePictureAndNoneReplacesAnother) {
    Spawn(R"({"ScreenshootTaker": {}})");
    Frames();
    SimulatedInput::Hold("f1");
    Frames(5);
    EXPECT_EQ(Pictures(), 1) << "holding the key takes one picture, at the press";
    SimulatedInput::Release("f1");
    Frames();
    SimulatedInput::Hold("f1");
    Frames();
    SimulatedInput::Release("f1");
    Frames();
    EXPECT_EQ(Pictures(), 2);
    // The second picture gets the next number, which keeps the first one.
    EXPECT_EQ(Logged("Screenshoot_2.png"), 1);

    SimulatedInput::Hold("f2");
    Frames();
    EXPECT_EQ(Pictures(), 2) << "other keys take none";
}

}  // namespace
}  // namespace Morvaine

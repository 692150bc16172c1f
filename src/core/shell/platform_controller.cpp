/*
 * Sets the frame pacing as soon as the mobile controller is made, which GameManager does at
 * launch.
 */
#include "core/shell/platform_controller.hpp"

#include "engine/base/errors.hpp"
#include "engine/content/fields.hpp"
#include "engine/host/application.hpp"
#include "engine/host/screen.hpp"

namespace Morvaine {

REGISTER(SteamManager);

MobilePlatformController::MobilePlatformController() {
    constexpr int fasterThanAnyPhone = 300;
    Application::SetTargetFrameRate(fasterThanAnyPhone);
    // Vertical sync would hold frames to the display's refresh, whatever target is set above.
    Screen::SetVSync(false);
}

bool NintendoPlatformController::DisplayVideo() const { throw NotImplementedError("DisplayVideo"); }

void NintendoPlatformController::SetDisplayVideo(bool) { throw NotImplementedError("DisplayVideo"); }

void NintendoPlatformController::NewAchievement(const std::string&) { throw NotImplementedError("NewAchievement"); }

}  // namespace Morvaine

#pragma once

#include <string>

#include "engine/base/event.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine {

/// The game's one point of contact with the store or family of devices that it runs on.
class PlatformController {
public:
    virtual ~PlatformController() = default;

    /// The platform asks for a pause, or ends one.
    Event<bool> OnForcePause;

    /// Whether the settings may offer video options.
    virtual bool DisplayVideo() const { return displayVideo; }
    virtual void SetDisplayVideo(bool value) { displayVideo = value; }
    virtual void NewAchievement(const std::string& achievement) = 0;

private:
    bool displayVideo = true;
};

/// Lifts the frame rate. Achievements live only in the save data.
class MobilePlatformController final : public PlatformController {
public:
    MobilePlatformController();
    void NewAchievement(const std::string&) override {}
};

class SteamPlatformController final : public PlatformController {
public:
    void NewAchievement(const std::string&) override {}
};

/// The store's own services, which this build does not link: it never starts.
class SteamManager : public Component {
public:
    static bool Initialized() { return false; }
};

/// Everything but OnForcePause throws NotImplementedError.
class NintendoPlatformController final : public PlatformController {
public:
    bool DisplayVideo() const override;
    void SetDisplayVideo(bool value) override;
    void NewAchievement(const std::string& achievement) override;
};

}  // namespace Morvaine

#include "engine/canvas/text.hpp"
#include "engine/host/application.hpp"

namespace Morvaine {

/// Shows the game's version on a label.
class ProjectVersion : public Component {
public:
    Ref<Text> version;

    void OnCreated() override { version->SetText("Version: " + Application::Version()); }

    FIELDS(ProjectVersion, Component, version)
};
REGISTER(ProjectVersion);

}  // namespace Morvaine

#pragma once

namespace Morvaine::UI::Gameplay {

/// A screen of the pause menu that steps back inside itself before it asks to close.
class IClosableScreen {
public:
    virtual void Close() = 0;

protected:
    ~IClosableScreen() = default;
};

}  // namespace Morvaine::UI::Gameplay

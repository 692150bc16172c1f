#pragma once

#include <memory>

#include "engine/canvas/scroll_view.hpp"

namespace Morvaine {
class ScrollInput;
}

namespace Morvaine::UI {

/// Scrolls a scroll view's content while the scroll input is held: B and N on the keyboard, the right stick.
class ManualScroll : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// -1, 0 or 1: which way the content moves now.
    float direction = 0;

    /// Canvas units a second, by the device in use.
    static float ScrollSpeed();
    static bool IsUsingKeyboard();

    ManualScroll();
    ~ManualScroll() override;

    FIELDS(ManualScroll, Component, scrollRect)

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

private:
    std::unique_ptr<ScrollInput> scrollInputs;
};

}  // namespace Morvaine::UI

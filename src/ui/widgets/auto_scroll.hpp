#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"

namespace Morvaine::UI {

class AutoScrollItem;

/// Keeps the selected row of a list inside the viewport.
class AutoScroll : public Component {
public:
    Ref<RectTransform> viewport, content;
    /// The rows that are there from the start.
    std::vector<Ref<AutoScrollItem>> items;

    /// The first row after the list opens waits for the end of the frame, when it has been laid out.
    void SelectItem(RectTransform& itemTransform);

    void OnCreated() override;
    void OnDisabled() override { useDelay = true; }

    FIELDS(AutoScroll, Component, viewport, content, items)

private:
    Routine SelectItemWithDelay(Ref<RectTransform> item);
    void UpdateView(RectTransform& item);

    bool useDelay = true;
};

/// A row that asks to be seen when it is selected.
class AutoScrollItem : public CanvasElement, public ISelectionHandler {
public:
    Ref<AutoScroll> autoScroll;

    void Setup(AutoScroll* owner) { autoScroll = owner; }
    void OnSelect() override { autoScroll->SelectItem(Rectangle()); }

    FIELDS(AutoScrollItem, Component, autoScroll)
};

}  // namespace Morvaine::UI

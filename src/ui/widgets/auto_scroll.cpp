/*
 * Moves a list's content just far enough to bring the selected row into the viewport. A row's
 * selection arrives at SelectItem, which measures at once, or at the end of the frame while
 * useDelay is set.
 */
#include "ui/widgets/auto_scroll.hpp"

namespace Morvaine::UI {

REGISTER(AutoScroll);
REGISTER(AutoScrollItem);

void AutoScroll::OnCreated() {
    for (const Ref<AutoScrollItem>& item : items) item->Setup(this);
}

void AutoScroll::SelectItem(RectTransform& itemTransform) {
    if (useDelay) {
        StartRoutine(SelectItemWithDelay(&itemTransform));
    } else {
        UpdateView(itemTransform);
    }
}

Routine AutoScroll::SelectItemWithDelay(Ref<RectTransform> item) {
    co_await EndOfFrame();
    // Cleared only after the wait, so other selections made in the same frame wait too.
    useDelay = false;
    if (item) UpdateView(*item);
}

void AutoScroll::UpdateView(RectTransform& item) {
    // Measured each time: the resolution may have changed since the last.
    const Rect view = viewport->WorldRect(), row = item.WorldRect();
    // With a view from 100 to 500, a row topping out at 530 gives -30 and one starting at 80 gives
    // 20; a row already inside leaves the content still.
    float rise = 0;
    if (row.Max().y > view.Max().y) {
        rise = view.Max().y - row.Max().y;
    } else if (row.y < view.y) {
        rise = view.y - row.y;
    }
    content->transform->SetPosition(content->transform->Position().XY() + Vector2{0, rise});
}

}  // namespace Morvaine::UI

/*
 * Refits a frame to its parent on enabling and after each frame's updates, so it follows a resized
 * canvas.
 */
#include "ui/widgets/screen_fit.hpp"

#include <algorithm>

namespace Morvaine::UI {

REGISTER(ScreenFit);

void ScreenFit::Fit() {
    const Ref<Transform> parent = transform->Parent();
    const Ref<RectTransform> room = parent ? parent->sceneObject->GetComponent<RectTransform>() : nullptr;
    if (!room) return;
    const Vector2 space = room->Size();
    // A parent of 1000 by 700 with the default limits gives 968 by 664.
    const Vector2 size{std::min(maxSize.x, space.x - 2 * margin.x), std::min(maxSize.y, space.y - 2 * margin.y)};
    RectTransform& rect = RectTransform::Of(*sceneObject);
    // An unchanged size isn't set again, as this runs every frame.
    if (size.x > 0 && size.y > 0 && rect.Size() != size) rect.SetSize(size);
}

}  // namespace Morvaine::UI

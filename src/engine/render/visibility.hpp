#pragma once

#include <vector>

namespace Morvaine::inline Engine {

class Camera;
class Renderer;

/// Knows the enabled renderers, and which of them the camera sees. It needs no graphics device.
class Visibility {
public:
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    /// Tells the objects whose renderers have come into view or left it.
    static void Update();
    /// What the camera has to draw, from back to front.
    static const std::vector<const Renderer*>& InDrawingOrder(const Camera& camera);
};

}  // namespace Morvaine::inline Engine

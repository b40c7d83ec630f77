#pragma once

namespace platform {

class DrawList;

// Anything that draws: world renderers and UI canvases. It registers itself with the
// world's DrawList while it is active and is asked for its items once per drawn frame.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void EmitDrawItems(DrawList& list) = 0;
    // Instead of the items, in a frame no one looks at: what drawing keeps up besides them.
    virtual void KeepUpUndrawn() {}
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace platform {

// A ribbon behind a moving object: it records the object's world path and forgets each
// point `time` seconds of game time after it was laid. The path starts afresh whenever the
// trail is switched on, so a pooled object never streaks from where it was before.
class TrailRenderer final : public Behaviour<TrailRenderer, Renderer> {
public:
    TrailRenderer() = default;
    // A copy (a pooled bullet) takes the room for its whole length when it is made, so that its
    // first time out in battle adds nothing; the points themselves are never copied.
    TrailRenderer(const TrailRenderer& o)
        : Behaviour(o), time(o.time), minVertexDistance(o.minVertexDistance), startWidth(o.startWidth),
          endWidth(o.endWidth), widthMultiplier(o.widthMultiplier), emitting(o.emitting),
          startColor(o.startColor), endColor(o.endColor), material(o.material) {
        nodes_.reserve(Room());
    }

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;  // at the object
    float endWidth = 0.0f;    // at the oldest point
    float widthMultiplier = 1.0f;
    bool emitting = true;
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0.0f);
    Material material;

    // The recorded points, oldest first; the drawn ribbon also reaches the object itself.
    int positionCount() const;
    Vector3 GetPosition(int index) const;
    void Clear() { nodes_.clear(); }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;
    void EmitDrawItems(DrawList& list) override;

private:
    struct Node {
        Vector3 position;
        double laidAt;
    };
    void Forget(double now);
    // Points for the trail's whole length at 60 frames a second (a longer or odd time grows as
    // it needs).
    size_t Room() const;
    std::vector<Node> nodes_;
};

}  // namespace platform

/*
 * Converts between screen pixels and world space for an orthographic camera, and enters the camera
 * in its world's CameraSet while it is active. Both conversions share the same half extents, taken
 * from orthographicSize and aspect, so one undoes the other.
 */
#include "platform/render/Camera.h"

#include "platform/core/World.h"
#include "platform/device/ScreenState.h"
#include "platform/render/CameraSet.h"

namespace platform {

Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    auto* set = w ? w->FindModule<CameraSet>() : nullptr;
    return set ? set->Main() : nullptr;
}

int Camera::pixelWidth() const { return world().Module<ScreenState>().width; }
int Camera::pixelHeight() const { return world().Module<ScreenState>().height; }

float Camera::aspect() const {
    // An override of zero or less is ignored in favour of the screen's own shape.
    if (aspect_ && *aspect_ > 0.0f) return *aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    const Transform& t = transform();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // Pixels become -1 to 1 across the view: x = 1440 on a 1920 wide screen gives 0.5, half way
    // from the centre to the right edge.
    float nx = s.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    float ny = s.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    return t.position() + t.right() * (nx * halfW) + t.up() * (ny * halfH) + t.forward() * s.z;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    const Transform& t = transform();
    Vector3 d = p - t.position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // A view with no extent puts the point at mid-screen instead of dividing by zero.
    float nx = halfW > 0 ? Vector3::Dot(d, t.right()) / halfW : 0.0f;
    float ny = halfH > 0 ? Vector3::Dot(d, t.up()) / halfH : 0.0f;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), Vector3::Dot(d, t.forward())};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    // Rays start on the near plane and all run along forward, since an orthographic view has no
    // vanishing point.
    return Ray(ScreenToWorldPoint({s.x, s.y, nearClipPlane}), transform().forward());
}

void Camera::OnActivate() { world().Module<CameraSet>().Add(*this); }

void Camera::OnDeactivate() {
    if (auto* set = world().FindModule<CameraSet>()) set->Remove(*this);
}

}  // namespace platform

#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

// An orthographic camera: it sees `orthographicSize` world units from the centre of the
// screen to its top edge, from its transform's position and rotation. Screen points are in
// pixels from the bottom-left corner; their z is the distance along the camera's forward axis.
class Camera final : public Behaviour<Camera> {
public:
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.02f, 0.03f, 0.10f, 1.0f};

    // The main camera: the first active one tagged "MainCamera", else the first active one.
    static Camera* main();

    // Width over height: the screen's, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // From the near plane through the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::optional<float> aspect_;
};

}  // namespace platform

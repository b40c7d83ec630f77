#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or a plain colour when it has none) filling its rectangle.
class Image : public Behaviour<Image, Graphic> {
public:
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixel size; unknown sprites keep their size.
    void SetNativeSize();

    void Emit(DrawList& list, const UiDrawContext& context) override;

protected:
    // Degrees added to the transform's turn when drawn: a picture that spins on its own.
    virtual float Turn() const { return 0.0f; }
};

}  // namespace platform

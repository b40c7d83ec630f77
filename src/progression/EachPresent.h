#pragma once

#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One prize row of the contents panel: its picture, amount and chance.
struct EachPresent {
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> count;
    platform::Ref<platform::Text> percent;
};

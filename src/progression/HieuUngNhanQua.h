#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// The reward fly-in: the object's children are the flying icons, each with an image. They
// burst out of `diemdau` and fly to the coin or gem counter, or to `diemcuoi`. Every tween runs
// on unscaled time, so the flight plays while the game clock is stopped.
class HieuUngNhanQua : public platform::Behaviour<HieuUngNhanQua, FormBase> {
public:
    platform::Ref<platform::Transform> diemdau;
    platform::Ref<platform::Transform> diemcuoi;
    // The coin and gem pictures, and the counters icons showing them fly to.
    std::string coin;
    std::string gem;
    platform::Ref<platform::Transform> coin1;
    platform::Ref<platform::Transform> gem1;
    platform::Ref<platform::AudioSource> nhac;
    platform::Ref<platform::GameObject> partical;
    platform::Ref<platform::GameObject> cumHieuUng;

    // Spreads 1 to 6 pictures over the icons; other counts change nothing.
    void Set(const std::vector<std::string>& pictures);
    // Every icon shows `picture`.
    void Set(const std::string& picture);
    void Run();
    void KetThuc();

    // The picture icon `i` shows; empty past the last icon.
    std::string IconPicture(int i) const;
};

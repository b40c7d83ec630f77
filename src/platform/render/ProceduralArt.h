#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// What each kind of picture looks like without art: the name picks a family by the words
// in it ("EnemyRed", "dan_dich", "BtnPlay"), and colour words tint it.
enum class ArtFamily : uint8_t {
    Ship, Enemy, Boss, Egg, Bullet, EnemyBullet, Coin, Drumstick, Meteorite, Gem, Pickup,
    Heart, Star, Shield, Beam, Explosion, Particle, Cloud, Button, Panel, Bar, Background,
    Hand, Gift, Wheel, Default
};

struct ArtImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // R, G, B, A bytes, rows from the top
};

class ProceduralArt {
public:
    struct Style {
        ArtFamily family = ArtFamily::Default;
        Color main;
        Color accent;
        int width = 100;   // native size in pixels
        int height = 100;
    };

    static Style StyleOf(std::string_view name);
    static std::string_view FamilyName(ArtFamily family);
    // The drawing at its native size, or at the size asked for.
    static ArtImage Paint(std::string_view name);
    static ArtImage Paint(std::string_view name, int width, int height);
};

}  // namespace platform

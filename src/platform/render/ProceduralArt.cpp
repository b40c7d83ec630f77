/*
 * Draws a placeholder picture from nothing but a name. StyleOf breaks the name into words, picks a
 * family from an ordered rule table, and takes that family's colours and size, with a colour word
 * or a hash of the name adjusting the main colour. Paint then opens a PixelCanvas, and PaintFamily
 * layers shapes on it from back to front. There is no stored state or true randomness, so the same
 * name and size give the same pixels each time.
 */
#include "platform/render/ProceduralArt.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/render/PixelCanvas.h"

namespace platform {

namespace {

// Splits "EnemyRed_02" into "enemy", "red", "02": at separators, at a capital after a
// small letter, and between letters and digits.
std::vector<std::string> Words(std::string_view name) {
    // A run of capitals is not split, so "HPBar" gives the single word "hpbar", while "hpBar"
    // gives "hp" and "bar".
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        // The character functions need a non-negative value, and a plain char may be negative for
        // bytes above 127.
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        if (!cur.empty()) {
            // Reading i - 1 is within bounds because cur is non-empty only after an earlier
            // character was added, and that character is the one just before: any separator would
            // have flushed cur.
            unsigned char p = static_cast<unsigned char>(name[i - 1]);
            bool split = (std::isupper(c) && std::islower(p)) ||
                         (std::isdigit(c) != 0) != (std::isdigit(p) != 0);
            if (split) flush();
        }
        cur += static_cast<char>(std::tolower(c));
    }
    flush();
    return out;
}

struct FamilyRule {
    ArtFamily family;
    // Longer words match anywhere in the name; short ones only as whole words.
    std::array<std::string_view, 8> substrings;
    // Unused slots in both arrays are empty views, which StyleOf must skip: searching for an empty
    // string succeeds in any name. A rule that needs more entries than the array holds must have
    // the array enlarged.
    std::array<std::string_view, 6> words;
};

// First match wins, so the specific families stand before the broad ones.
constexpr FamilyRule kRules[] = {
    {ArtFamily::Background, {"background", "backdrop", "bgr", "space", "galaxy"}, {"bg", "nen", "sky"}},
    {ArtFamily::Hand, {}, {"hand", "pointer"}},
    {ArtFamily::Panel, {"panel", "popup", "frame", "board", "dialog", "khung", "window"}, {}},
    {ArtFamily::Button, {"button", "btn"}, {"nut"}},
    {ArtFamily::Bar, {"slider", "progress", "healthbar", "fill"}, {"bar", "hp"}},
    {ArtFamily::Beam, {"beam", "laser", "laze", "electric", "lightning"}, {"ray"}},
    {ArtFamily::EnemyBullet, {"dandich", "enemybullet", "bulletenemy", "bulleboss", "bossbullet"}, {"dich"}},
    {ArtFamily::Egg, {"egg", "trung"}, {}},
    {ArtFamily::Drumstick, {"drumstick", "duiga", "chickenleg", "meat"}, {}},
    {ArtFamily::Coin, {"coin", "tien"}, {}},
    {ArtFamily::Gem, {"gem", "diamond", "crystal", "kimcuong"}, {}},
    {ArtFamily::Bullet, {"bullet", "missile", "rocket", "tenlua", "shot"}, {"dan"}},
    {ArtFamily::Meteorite, {"meteor", "thienthach", "asteroid", "rock", "stone"}, {}},
    {ArtFamily::Boss, {"boss"}, {}},
    {ArtFamily::Enemy, {"chicken", "enemy", "minion"}, {"ga"}},
    {ArtFamily::Ship, {"ship", "fighter", "plane", "player", "hero", "maybay"}, {"tau"}},
    {ArtFamily::Wheel, {"wheel"}, {}},
    {ArtFamily::Shield, {"shield", "battu", "bubble", "circle", "ring"}, {}},
    {ArtFamily::Heart, {"heart", "life", "congmang"}, {"mang"}},
    {ArtFamily::Gift, {"gift", "box", "chest"}, {}},
    {ArtFamily::Pickup, {"pickup", "power", "congdan", "item", "present", "upgrade"}, {"pow"}},
    {ArtFamily::Star, {"star"}, {"sao"}},
    {ArtFamily::Explosion, {"explo", "blast", "burst", "boom", "spark", "bomb"}, {"hit", "fx"}},
    {ArtFamily::Particle, {"particle", "glow", "flare", "trail", "smoke"}, {"dot"}},
    {ArtFamily::Cloud, {"cloud"}, {"may"}},
    // Cards and locks have no drawing of their own: the plain shape, in their colour.
    {ArtFamily::Default, {"card", "lock"}, {}},
    // "gold" is a colour ("boss gold", "fighter gold"); alone it is the coin.
    {ArtFamily::Coin, {}, {"gold"}},
};

// A colour word counts only as a whole word of the name, so "red" does not tint "hundred".
struct ColorWord {
    std::string_view word;
    Color color;
};

// Table order decides when a name holds several colours, not their order in the name: "blue_red"
// becomes red.
constexpr ColorWord kColors[] = {
    {"red", {0.90f, 0.20f, 0.18f}},    {"do", {0.90f, 0.20f, 0.18f}},
    {"blue", {0.25f, 0.50f, 0.95f}},   {"xanh", {0.20f, 0.75f, 0.85f}},
    {"green", {0.30f, 0.80f, 0.30f}},  {"luc", {0.30f, 0.80f, 0.30f}},
    {"yellow", {1.00f, 0.85f, 0.20f}}, {"vang", {1.00f, 0.85f, 0.20f}},
    {"gold", {1.00f, 0.80f, 0.15f}},
    {"purple", {0.62f, 0.35f, 0.90f}}, {"tim", {0.62f, 0.35f, 0.90f}},
    {"pink", {1.00f, 0.50f, 0.75f}},   {"hong", {1.00f, 0.50f, 0.75f}},
    {"orange", {1.00f, 0.55f, 0.15f}}, {"cam", {1.00f, 0.55f, 0.15f}},
    {"white", {0.96f, 0.96f, 0.96f}},  {"trang", {0.96f, 0.96f, 0.96f}},
    {"black", {0.15f, 0.15f, 0.18f}},  {"den", {0.15f, 0.15f, 0.18f}},
    {"gray", {0.55f, 0.55f, 0.58f}},   {"grey", {0.55f, 0.55f, 0.58f}},
    {"brown", {0.55f, 0.35f, 0.20f}},  {"nau", {0.55f, 0.35f, 0.20f}},
};

// What a family looks like before any tint: its two colours, its picture size in pixels when the
// caller gives none, and the label that FamilyName returns.
struct FamilyLook {
    Color main, accent;
    int width, height;
    std::string_view name;
};

// Indexed by ArtFamily.
constexpr FamilyLook kLooks[] = {
    {{0.78f, 0.86f, 1.00f}, {0.95f, 0.25f, 0.20f}, 160, 160, "ship"},
    {{0.97f, 0.95f, 0.90f}, {0.90f, 0.15f, 0.15f}, 120, 120, "enemy"},
    {{0.60f, 0.20f, 0.55f}, {1.00f, 0.80f, 0.10f}, 400, 360, "boss"},
    {{1.00f, 0.96f, 0.85f}, {0.85f, 0.80f, 0.65f}, 48, 60, "egg"},
    {{0.40f, 0.95f, 1.00f}, {1.00f, 1.00f, 1.00f}, 24, 56, "bullet"},
    {{1.00f, 0.30f, 0.45f}, {1.00f, 0.90f, 0.90f}, 36, 36, "enemy bullet"},
    {{1.00f, 0.80f, 0.15f}, {0.80f, 0.55f, 0.05f}, 64, 64, "coin"},
    {{0.72f, 0.42f, 0.20f}, {0.98f, 0.96f, 0.90f}, 72, 72, "drumstick"},
    {{0.50f, 0.40f, 0.33f}, {0.35f, 0.27f, 0.22f}, 120, 120, "meteorite"},
    {{0.35f, 0.90f, 1.00f}, {0.85f, 1.00f, 1.00f}, 64, 64, "gem"},
    {{0.30f, 0.85f, 0.35f}, {1.00f, 1.00f, 1.00f}, 80, 80, "pickup"},
    {{0.95f, 0.20f, 0.30f}, {1.00f, 0.70f, 0.75f}, 64, 64, "heart"},
    {{1.00f, 0.88f, 0.20f}, {1.00f, 0.97f, 0.70f}, 64, 64, "star"},
    {{0.45f, 0.80f, 1.00f, 0.55f}, {0.85f, 0.95f, 1.00f, 0.9f}, 220, 220, "shield"},
    {{0.35f, 0.85f, 1.00f}, {1.00f, 1.00f, 1.00f}, 64, 256, "beam"},
    {{1.00f, 0.55f, 0.10f}, {1.00f, 0.95f, 0.40f}, 160, 160, "explosion"},
    {{1.00f, 1.00f, 1.00f}, {1.00f, 1.00f, 1.00f}, 32, 32, "particle"},
    {{1.00f, 1.00f, 1.00f, 0.8f}, {0.85f, 0.90f, 1.00f, 0.8f}, 300, 160, "cloud"},
    {{0.25f, 0.70f, 0.35f}, {0.85f, 1.00f, 0.85f}, 320, 120, "button"},
    {{0.10f, 0.14f, 0.30f, 0.92f}, {0.55f, 0.70f, 1.00f}, 800, 600, "panel"},
    {{0.30f, 0.85f, 0.35f}, {0.10f, 0.10f, 0.12f}, 400, 40, "bar"},
    {{0.02f, 0.03f, 0.12f}, {0.10f, 0.05f, 0.25f}, 1080, 1920, "background"},
    {{0.99f, 0.92f, 0.82f}, {0.22f, 0.16f, 0.14f}, 100, 100, "hand"},
    {{0.90f, 0.22f, 0.25f}, {1.00f, 0.84f, 0.25f}, 100, 100, "gift"},
    {{1.00f, 0.85f, 0.20f}, {0.55f, 0.25f, 0.75f}, 300, 300, "wheel"},
    {{0.60f, 0.60f, 0.60f}, {1.00f, 1.00f, 1.00f}, 100, 100, "default"},
};

// 32-bit FNV-1a. The arithmetic wraps by design, and the cast to an unsigned byte keeps the result
// the same whether char is signed or not. Colours and random shapes hang on this value, so
// changing it changes the art of existing names.
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Converts hue, saturation and value to RGB. The hue circle has six sectors, and index i picks
// each channel's level in its sector: c for the strongest, x for the rising or falling one, 0 for
// the weakest, with m added to all. For h 0.5, s 0.55, v 0.92: c and x are 0.506, m is 0.414, i is
// 3, giving about (0.41, 0.92, 0.92). h must not be negative, or i could index before the arrays.
Color FromHue(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1)), m = v - c;
    int i = static_cast<int>(h * 6.0f) % 6;
    float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
    return {r[i] + m, g[i] + m, b[i] + m, 1};
}

// Here a smaller k gives a darker colour, whereas in Lighter a larger k gives a lighter one. Both
// leave alpha alone.
Color Darker(Color c, float k = 0.6f) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighter(Color c, float k = 0.5f) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// Returns the outline for FillPolygon, alternating outer and inner vertices and starting with a
// tip pointing straight up. Five points make ten vertices, 36 degrees apart. The radii are
// fractions of the width; aspect scales the vertical offsets so the star stays regular on a canvas
// that is not square. turn is in radians, counterclockwise.
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float aspect, float turn = 0) {
    std::vector<Vector2> p;
    for (int i = 0; i < points * 2; ++i) {
        float a = Mathf::PI * 0.5f + turn + i * Mathf::PI / points;
        float r = (i % 2 == 0) ? outer : inner;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r * aspect});
    }
    return p;
}

// Each case paints in layers, so moving a call changes what covers what. Coordinates are fractions
// of the canvas with y up, which lets one drawing serve any size. Only the meteorite and the
// background use seed.
void PaintFamily(PixelCanvas& cv, const ProceduralArt::Style& s, uint32_t seed) {
    const Color m = s.main, a = s.accent;
    const float asp = cv.width() / static_cast<float>(cv.height());  // keeps circles round
    switch (s.family) {
        case ArtFamily::Ship:
            // The outline is mirrored about x = 0.5, so a point moved on one side needs its
            // partner at 1 - x moved too.
            cv.FillPolygon({{0.5f, 0.98f}, {0.62f, 0.55f}, {0.98f, 0.25f}, {0.98f, 0.12f},
                            {0.60f, 0.22f}, {0.56f, 0.04f}, {0.44f, 0.04f}, {0.40f, 0.22f},
                            {0.02f, 0.12f}, {0.02f, 0.25f}, {0.38f, 0.55f}},
                           m);
            cv.FillEllipse({0.5f, 0.60f}, {0.06f, 0.14f}, {0.2f, 0.5f, 0.9f, 1});
            // The tip lies just below the canvas; Fill clamps its scan, so the overhang is simply
            // cut off.
            cv.FillPolygon({{0.44f, 0.04f}, {0.56f, 0.04f}, {0.5f, -0.02f}}, a);
            cv.FillPolygon({{0.02f, 0.25f}, {0.10f, 0.21f}, {0.10f, 0.33f}}, a);
            cv.FillPolygon({{0.98f, 0.25f}, {0.90f, 0.21f}, {0.90f, 0.33f}}, a);
            break;
        case ArtFamily::Enemy:
        case ArtFamily::Boss: {
            bool boss = s.family == ArtFamily::Boss;
            // A round bird: wings, body, comb, eyes and a beak pointing down at the player.
            cv.FillEllipse({0.18f, 0.55f}, {0.17f, 0.22f}, Darker(m, 0.85f));
            // Wings come before the body, which hides their inner ends.
            cv.FillEllipse({0.82f, 0.55f}, {0.17f, 0.22f}, Darker(m, 0.85f));
            cv.FillEllipse({0.5f, 0.48f}, {0.34f, 0.38f}, m);
            // Multiplying the vertical radius by asp makes a true circle: at 400 x 360, 0.07 is 28
            // pixels wide and 0.07 * 1.11 is 28 pixels high. The wings and body go without it and
            // stretch with the canvas.
            cv.FillEllipse({0.42f, 0.88f}, {0.07f, 0.07f * asp}, a);
            cv.FillEllipse({0.52f, 0.91f}, {0.08f, 0.08f * asp}, a);
            cv.FillEllipse({0.61f, 0.87f}, {0.07f, 0.07f * asp}, a);
            cv.FillEllipse({0.40f, 0.58f}, {0.07f, 0.07f * asp}, Color::white());
            cv.FillEllipse({0.60f, 0.58f}, {0.07f, 0.07f * asp}, Color::white());
            cv.FillEllipse({0.41f, 0.56f}, {0.035f, 0.035f * asp}, Color::black());
            cv.FillEllipse({0.59f, 0.56f}, {0.035f, 0.035f * asp}, Color::black());
            cv.FillPolygon({{0.44f, 0.46f}, {0.56f, 0.46f}, {0.5f, 0.32f}}, {1.0f, 0.65f, 0.1f, 1});
            if (boss) {
                cv.FillPolygon({{0.30f, 0.86f}, {0.70f, 0.86f}, {0.74f, 1.0f}, {0.62f, 0.93f},
                                {0.5f, 1.0f}, {0.38f, 0.93f}, {0.26f, 1.0f}},
                               a);
                // The ring repeats the centre and radii of the body, so it outlines it only as
                // long as both are changed together.
                cv.FillRing({0.5f, 0.48f}, {0.34f, 0.38f}, 0.03f, Darker(m, 0.5f));
            }
            break;
        }
        case ArtFamily::Egg:
            // Two overlapping ellipses in one colour merge into an egg: a wide one low down and a
            // narrower one that reaches slightly higher.
            cv.FillEllipse({0.5f, 0.46f}, {0.42f, 0.44f}, m);
            cv.FillEllipse({0.5f, 0.62f}, {0.34f, 0.30f}, m);
            cv.FillEllipse({0.36f, 0.62f}, {0.08f, 0.10f}, Lighter(m, 0.7f));
            break;
        case ArtFamily::Bullet:
            // The glow goes under the body and shows at its sides. Its radius is measured in
            // widths, so on a tall canvas it is a circle round the middle, not a halo along the
            // full length.
            cv.FillGlow({0.5f, 0.5f}, 0.5f, m.WithAlpha(0.8f));
            cv.FillRoundRect({0.30f, 0.08f}, {0.70f, 0.92f}, 0.2f, m);
            cv.FillRoundRect({0.42f, 0.18f}, {0.58f, 0.82f}, 0.08f, a);
            break;
        case ArtFamily::EnemyBullet:
            cv.FillGlow({0.5f, 0.5f}, 0.5f, m);
            cv.FillEllipse({0.5f, 0.5f}, {0.30f, 0.30f}, m);
            cv.FillEllipse({0.5f, 0.5f}, {0.15f, 0.15f}, a);
            break;
        case ArtFamily::Coin:
            // The rim is what remains of the larger accent disc once the smaller main disc covers
            // its centre: 0.08 of the width, about 5 pixels at 64.
            cv.FillEllipse({0.5f, 0.5f}, {0.46f, 0.46f}, a);
            cv.FillEllipse({0.5f, 0.5f}, {0.38f, 0.38f}, m);
            cv.FillRoundRect({0.44f, 0.26f}, {0.56f, 0.74f}, 0.04f, a);
            break;
        case ArtFamily::Drumstick:
            // The bone runs up to 0.50 but the meat, painted later, starts at 0.35, so the joint
            // is hidden.
            cv.FillRoundRect({0.46f, 0.10f}, {0.56f, 0.50f}, 0.04f, a);
            cv.FillEllipse({0.43f, 0.12f}, {0.07f, 0.07f}, a);
            cv.FillEllipse({0.59f, 0.12f}, {0.07f, 0.07f}, a);
            cv.FillEllipse({0.52f, 0.65f}, {0.32f, 0.30f}, m);
            cv.FillEllipse({0.42f, 0.74f}, {0.08f, 0.06f}, Lighter(m, 0.4f));
            break;
        case ArtFamily::Meteorite: {
            std::vector<Vector2> rock;
            // A small linear congruential generator seeded from the name, so each name keeps its
            // own outline. Forcing the low bit means two seeds that differ only in that bit give
            // the same rock.
            uint32_t r = seed | 1u;
            for (int i = 0; i < 11; ++i) {
                r = r * 1664525u + 1013904223u;
                // Uses the higher bits because the low bits of such a generator repeat quickly.
                // The radius runs from 0.36 to just under 0.48, so the rock stays inside the
                // canvas; a remainder of 50 gives 0.42.
                float rad = 0.36f + ((r >> 16) % 100) / 100.0f * 0.12f;
                float ang = i * 2 * Mathf::PI / 11;
                rock.push_back({0.5f + std::cos(ang) * rad, 0.5f + std::sin(ang) * rad});
            }
            cv.FillPolygon(rock, m);
            cv.FillEllipse({0.38f, 0.58f}, {0.09f, 0.08f}, a);
            cv.FillEllipse({0.62f, 0.40f}, {0.11f, 0.09f}, a);
            cv.FillEllipse({0.60f, 0.66f}, {0.05f, 0.05f}, a);
            break;
        }
        case ArtFamily::Gem:
            cv.FillPolygon({{0.5f, 0.05f}, {0.95f, 0.62f}, {0.75f, 0.88f}, {0.25f, 0.88f}, {0.05f, 0.62f}}, m);
            // The two facets share the points (0.38, 0.62) and (0.62, 0.62), so they meet without
            // a gap.
            cv.FillPolygon({{0.5f, 0.05f}, {0.62f, 0.62f}, {0.38f, 0.62f}}, a);
            cv.FillPolygon({{0.25f, 0.88f}, {0.75f, 0.88f}, {0.62f, 0.62f}, {0.38f, 0.62f}}, Lighter(m));
            break;
        case ArtFamily::Pickup:
            cv.FillRoundRect({0.06f, 0.06f}, {0.94f, 0.94f}, 0.2f, Darker(m, 0.7f));
            cv.FillRoundRect({0.12f, 0.12f}, {0.88f, 0.88f}, 0.16f, m);
            cv.FillPolygon({{0.5f, 0.82f}, {0.76f, 0.50f}, {0.60f, 0.50f}, {0.60f, 0.20f},
                            {0.40f, 0.20f}, {0.40f, 0.50f}, {0.24f, 0.50f}},
                           a);
            break;
        case ArtFamily::Heart:
            cv.FillEllipse({0.32f, 0.64f}, {0.24f, 0.24f}, m);
            cv.FillEllipse({0.68f, 0.64f}, {0.24f, 0.24f}, m);
            // The triangle's top corners sit on the outlines of the two lobes: at height 0.58 the
            // left circle begins at about 0.088, next to the corner at 0.09. Moving a lobe without
            // the triangle leaves a step in the edge.
            cv.FillPolygon({{0.09f, 0.58f}, {0.91f, 0.58f}, {0.5f, 0.08f}}, m);
            cv.FillEllipse({0.30f, 0.70f}, {0.07f, 0.06f}, a);
            break;
        case ArtFamily::Star:
            cv.FillPolygon(Star({0.5f, 0.48f}, 0.48f, 0.2f, 5, asp), m);
            cv.FillPolygon(Star({0.5f, 0.48f}, 0.22f, 0.1f, 5, asp), a);
            break;
        case ArtFamily::Shield:
            // Scales the family's own alpha instead of replacing it: the default 0.55 becomes
            // 0.22, so whatever lies behind stays visible through the shield.
            cv.FillEllipse({0.5f, 0.5f}, {0.48f, 0.48f}, m.WithAlpha(m.a * 0.4f));
            cv.FillRing({0.5f, 0.5f}, {0.48f, 0.48f}, 0.05f, a);
            cv.FillEllipse({0.34f, 0.68f}, {0.08f, 0.06f}, Color::white().WithAlpha(0.7f));
            break;
        case ArtFamily::Beam:
            // All three layers span the full height, with the translucent one outermost, so the
            // beam brightens towards its middle.
            cv.FillRoundRect({0.05f, 0.0f}, {0.95f, 1.0f}, 0.3f, m.WithAlpha(0.6f));
            cv.FillRoundRect({0.30f, 0.0f}, {0.70f, 1.0f}, 0.2f, m);
            cv.FillRoundRect({0.42f, 0.0f}, {0.58f, 1.0f}, 0.08f, a);
            break;
        case ArtFamily::Explosion:
            cv.FillGlow({0.5f, 0.5f}, 0.5f, m);
            // Nine turned points below and seven upright ones above keep the spikes of the two
            // stars from lining up.
            cv.FillPolygon(Star({0.5f, 0.5f}, 0.46f, 0.24f, 9, asp, 0.2f), m);
            cv.FillPolygon(Star({0.5f, 0.5f}, 0.28f, 0.14f, 7, asp), a);
            break;
        case ArtFamily::Particle:
            cv.FillGlow({0.5f, 0.5f}, 0.5f, m);
            break;
        case ArtFamily::Cloud:
            // With the default alpha of 0.8 the overlaps of these shapes are denser than the rest:
            // two layers give 0.8 + 0.8 * 0.2 = 0.96.
            cv.FillEllipse({0.30f, 0.40f}, {0.24f, 0.28f}, m);
            cv.FillEllipse({0.55f, 0.55f}, {0.26f, 0.38f}, m);
            cv.FillEllipse({0.76f, 0.40f}, {0.22f, 0.26f}, m);
            cv.FillRoundRect({0.08f, 0.12f}, {0.94f, 0.40f}, 0.12f, m);
            break;
        case ArtFamily::Button:
            cv.FillRoundRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.08f, Darker(m, 0.6f));
            // The inset is larger below than above, so the dark base shows as a lip: at 320 x 120
            // about 10 pixels at the bottom and 2 at the top.
            cv.FillRoundRect({0.02f, 0.08f}, {0.98f, 0.98f}, 0.07f, m);
            cv.FillRoundRect({0.06f, 0.55f}, {0.94f, 0.90f}, 0.05f, Lighter(m, 0.25f));
            break;
        case ArtFamily::Panel:
            cv.FillRoundRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.04f, a);
            // The accent rectangle underneath becomes the border. With asp the border is equally
            // thick on all sides: 0.01 at 800 x 600 is 8 pixels across and 0.0133 is 8 pixels
            // down.
            cv.FillRoundRect({0.01f, 0.01f * asp}, {0.99f, 1.0f - 0.01f * asp}, 0.035f, m);
            break;
        case ArtFamily::Bar:
            cv.FillRoundRect({0.0f, 0.0f}, {1.0f, 1.0f}, 0.02f, m);
            cv.FillRoundRect({0.0f, 0.55f}, {1.0f, 1.0f}, 0.02f, Lighter(m, 0.3f));
            break;
        case ArtFamily::Background: {
            // The gradient covers every pixel, so it has to come before the stars. The main colour
            // is at the bottom and the accent at the top.
            cv.FillVerticalGradient(m, a);
            uint32_t r = seed | 1u;
            for (int i = 0; i < 120; ++i) {
                r = r * 1664525u + 1013904223u;
                float x = (r >> 8) % 1000 / 1000.0f;
                r = r * 1664525u + 1013904223u;
                float y = (r >> 8) % 1000 / 1000.0f;
                // Reuses the number drawn for y, so each star takes two generator steps. The
                // remainder picks one of three radii, 0.0015, 0.0025 or 0.0035 of the width: about
                // 1.6, 2.7 or 3.8 pixels at 1080.
                float size = 0.0015f + (r >> 4) % 3 * 0.001f;
                cv.FillEllipse({x, y}, {size, size * asp}, Color::white().WithAlpha(0.8f));
            }
            break;
        }
        case ArtFamily::Hand: {
            // A hand pointing up with its index finger: outlined, so it reads on any screen.
            auto hand = [&](float grow, Color c) {
                cv.FillRoundRect({0.40f - grow, 0.40f}, {0.58f + grow, 0.97f + grow}, 0.09f, c);  // index finger
                cv.FillRoundRect({0.22f - grow, 0.06f - grow}, {0.82f + grow, 0.56f + grow}, 0.13f, c);  // palm
                for (float x : {0.58f, 0.70f})
                    cv.FillRoundRect({x - grow, 0.40f}, {x + 0.12f + grow, 0.64f + grow}, 0.06f, c);  // curled fingers
                cv.FillPolygon({{0.24f, 0.40f}, {0.05f - grow, 0.58f}, {0.12f, 0.68f + grow}, {0.34f, 0.52f}}, c);  // thumb
            };
            // The whole hand is painted slightly enlarged in the accent colour, then at true size
            // in the main colour. What sticks out, 3 pixels at a width of 100, is the outline.
            // Outlining each part on its own would draw lines where fingers and palm join.
            hand(0.03f, a);
            hand(0.0f, m);
            break;
        }
        case ArtFamily::Gift:
            // A wrapped box: body, lid, a ribbon down the middle and a bow of two loops on top.
            cv.FillRoundRect({0.14f, 0.04f}, {0.86f, 0.60f}, 0.05f, m);
            cv.FillRoundRect({0.14f, 0.04f}, {0.86f, 0.16f}, 0.04f, Darker(m, 0.8f));
            cv.FillRoundRect({0.07f, 0.56f}, {0.93f, 0.74f}, 0.04f, Lighter(m, 0.15f));
            // Painted after body and lid so that it crosses both, from the bottom of the box at
            // 0.04 to the top of the lid at 0.74.
            cv.FillRoundRect({0.43f, 0.04f}, {0.57f, 0.74f}, 0.02f, a);
            cv.FillEllipse({0.35f, 0.84f}, {0.15f, 0.10f}, a);
            cv.FillEllipse({0.65f, 0.84f}, {0.15f, 0.10f}, a);
            // Darker ellipses inside the loops read as their openings; the knot follows last and
            // covers the inner ends of both loops.
            cv.FillEllipse({0.36f, 0.84f}, {0.06f, 0.04f}, Darker(a, 0.7f));
            cv.FillEllipse({0.64f, 0.84f}, {0.06f, 0.04f}, Darker(a, 0.7f));
            cv.FillEllipse({0.5f, 0.78f}, {0.07f, 0.06f}, Darker(a, 0.85f));
            break;
        case ArtFamily::Wheel: {
            // Ten sectors in two colours inside a rim, and a hub.
            constexpr int kSectors = 10, kArc = 8;
            cv.FillEllipse({0.5f, 0.5f}, {0.49f, 0.49f}, Darker(a, 0.6f));
            for (int i = 0; i < kSectors; ++i) {
                std::vector<Vector2> sector{{0.5f, 0.5f}};
                for (int k = 0; k <= kArc; ++k) {
                    // Each sector spans 36 degrees in eight steps of 4.5, which makes its outer
                    // edge look curved. The last angle of one sector equals the first of the next,
                    // so neighbours share an edge.
                    const float t = (static_cast<float>(i) + static_cast<float>(k) / kArc) * 2 * Mathf::PI / kSectors;
                    sector.push_back({0.5f + std::cos(t) * 0.44f, 0.5f + std::sin(t) * 0.44f});
                }
                // The colours alternate by index, so an odd kSectors would put two sectors of the
                // same colour side by side where the circle closes.
                cv.FillPolygon(sector, i % 2 == 0 ? m : a);
            }
            // The ring reaches inwards from 0.47 to 0.44, exactly the sectors' radius, so it
            // frames them without covering them.
            cv.FillRing({0.5f, 0.5f}, {0.47f, 0.47f}, 0.03f, Lighter(m, 0.5f));
            cv.FillEllipse({0.5f, 0.5f}, {0.08f, 0.08f}, Lighter(m, 0.6f));
            cv.FillEllipse({0.5f, 0.5f}, {0.04f, 0.04f}, Darker(a, 0.6f));
            break;
        }
        case ArtFamily::Default:
            cv.FillRoundRect({0.04f, 0.04f}, {0.96f, 0.96f}, 0.15f, m);
            // A lighter diagonal band from lower left to upper right, with its corners on the
            // sides of the square.
            cv.FillPolygon({{0.04f, 0.30f}, {0.30f, 0.04f}, {0.96f, 0.70f}, {0.70f, 0.96f}},
                           Lighter(m, 0.3f));
            break;
    }
}

}  // namespace

// Uses the name in two forms: lowercased whole for substring rules, and split into words for
// whole-word rules and colours. Separators stay in the whole form, so "health_bar" does not
// contain "healthbar" but still becomes a Bar through its word "bar".
ProceduralArt::Style ProceduralArt::StyleOf(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> words = Words(name);
    auto hasWord = [&](std::string_view w) {
        for (const auto& x : words) {
            if (x == w) return true;
        }
        return false;
    };

    Style s;
    // The first rule that hits ends the search, so "BossBullet" is an EnemyBullet although Bullet
    // and Boss further down would match too. With no hit, the family keeps the value a new Style
    // starts with.
    for (const auto& rule : kRules) {
        bool hit = false;
        for (auto sub : rule.substrings) hit = hit || (!sub.empty() && lower.find(sub) != std::string::npos);
        for (auto w : rule.words) hit = hit || (!w.empty() && hasWord(w));
        if (hit) {
            s.family = rule.family;
            break;
        }
    }
    // The family is used directly as an index, so a new ArtFamily value needs its row in kLooks at
    // the same position.
    const FamilyLook& look = kLooks[static_cast<size_t>(s.family)];
    s.main = look.main;
    s.accent = look.accent;
    s.width = look.width;
    s.height = look.height;

    const ColorWord* tint = nullptr;
    for (const auto& cw : kColors) {
        if (hasWord(cw.word)) {
            tint = &cw;
            break;
        }
    }
    // Words never returns an empty word, so reading the first character is fine. It also splits
    // digits from letters, so "Enemy02" counts as numbered. The hue below comes from the number's
    // text alone: "Enemy_02" and "Chicken_02" share a colour, while "2" and "02" are hashed as
    // different texts.
    bool numbered = !words.empty() && std::isdigit(static_cast<unsigned char>(words.back()[0]));
    if (tint) {
        // Only the main colour is replaced, and the family's alpha is kept: "shield_red" is red
        // but still has alpha 0.55. The accent stays as it was.
        s.main = tint->color.WithAlpha(s.main.a);
    } else if (s.family == ArtFamily::Default) {
        // Hashes the lowercased name, so letter case does not affect the colour. The remainder
        // selects one of 360 hues below 1, the range FromHue expects; 90 gives 0.25.
        s.main = FromHue((Hash(lower) % 360) / 360.0f, 0.55f, 0.92f);
    } else if (s.family == ArtFamily::Enemy && numbered) {
        // Numbered enemies without a colour word still differ from each other.
        s.main = FromHue((Hash(words.back()) % 360) / 360.0f, 0.35f, 0.95f);
    }
    return s;
}

// The view points into a constant table and stays valid for the whole run. The family must have a
// row there, since the index is not checked.
std::string_view ProceduralArt::FamilyName(ArtFamily family) {
    return kLooks[static_cast<size_t>(family)].name;
}

// Works out the style only to get the family's own size; the other overload derives it again from
// the name.
ArtImage ProceduralArt::Paint(std::string_view name) {
    Style s = StyleOf(name);
    return Paint(name, s.width, s.height);
}

ArtImage ProceduralArt::Paint(std::string_view name, int width, int height) {
    Style s = StyleOf(name);
    PixelCanvas cv(width, height);
    // The seed comes from the name as written, so "Rock" and "rock" share a family but can have
    // different outlines.
    PaintFamily(cv, s, Hash(name));
    ArtImage img;
    // The size is read from the canvas, not the arguments, because the canvas raises values below
    // 1 to 1, and width and height must agree with the pixel buffer.
    img.width = cv.width();
    img.height = cv.height();
    // Moves the buffer out instead of copying it, which leaves the canvas without pixels, so this
    // has to come after all painting.
    img.pixels = cv.TakePixels();
    return img;
}

}  // namespace platform

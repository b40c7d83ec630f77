/*
 * Paints a world's draw list with SDL, in list order. Paint sets up the viewport, the camera view
 * and the background, then turns an item's place and size into target pixels and hands it to Quad,
 * Line or the text painter. Quads and lines gather in vertices_ and indices_ for as long as the
 * texture stays the same, and Flush draws them in one call. Whatever draws directly has to call
 * Flush first, or it would land beneath items that come before it in the list.
 */
#include "platform/window/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraSet.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {

SDL_Color ToSdl(const Color& c) {
    Color32 b(c);
    return {b.r, b.g, b.b, b.a};
}

int Pixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// remainder gives the distance to the nearest whole turn, so 359.995 counts as upright just as
// 0.005 does.
bool Upright(float angle) { return std::fabs(std::remainder(angle, 360.0f)) < 0.01f; }

}  // namespace

// In a view of 800 by 600 at 60 pixels per unit, a point 1 right of and 2 above the camera gives
// sx 460 and sy 420, so y 180: SDL counts y downwards.
SDL_FPoint DrawListPainter::View::ToTarget(float x, float y, float z) const {
    Vector3 d = Vector3(x, y, z) - position;
    float sx = Vector3::Dot(d, right) * pixelsPerUnit + width * 0.5f;
    float sy = Vector3::Dot(d, up) * pixelsPerUnit + height * 0.5f;
    return {sx, height - sy};
}

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, int w, int h, Uint32 format)
    : renderer_(renderer), width_(w), height_(h), art_(renderer, format), text_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListPainter::View DrawListPainter::WorldView(World& world, Color& background, int width, int height) const {
    View v;
    v.width = static_cast<float>(width);
    v.height = static_cast<float>(height);
    // Without a main camera the caller's background stays and half the view's height stands for 5
    // units.
    float size = 5.0f;
    auto* set = world.FindModule<CameraSet>();
    if (Camera* cam = set ? set->Main() : nullptr) {
        const Transform& t = cam->transform();
        v.position = t.position();
        v.right = t.right();
        v.up = t.up();
        v.roll = t.eulerAngles().z;
        size = cam->orthographicSize;
        background = cam->backgroundColor;
    } else {
        v.position = {0, 0, -10};
    }
    // orthographicSize is half the height in units: size 5 in a view 600 high gives 60 pixels per
    // unit. Zero or less falls back to 1 instead of dividing by zero.
    v.pixelsPerUnit = size > 0.0f ? v.height / (2.0f * size) : 1.0f;
    return v;
}

void DrawListPainter::Batch(SDL_Texture* texture) {
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
}

void DrawListPainter::Flush() {
    if (!indices_.empty()) {
        // Plain copies in Quad leave their tint and blend mode on the texture, so these are reset
        // before the batch is drawn.
        if (batchTexture_) {
            // The vertices carry the colours.
            SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
            SDL_SetTextureAlphaMod(batchTexture_, 255);
            SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

void DrawListPainter::Quad(const DrawItem& item, SDL_FPoint c, float w, float h, float angle) {
    SDL_Color col = ToSdl(item.color);
    if (item.sprite.empty()) {
        // A quad without a picture is a plain tinted rectangle (panels, blockers).
        if (col.a > 0) {
            Flush();
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_FRect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
            SDL_RenderFillRectF(renderer_, &r);
        }
        return;
    }
    if (col.a == 0 || w <= 0.0f || h <= 0.0f) return;
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    bool cut = item.fillMethod != 0 && fill < 1.0f;
    bool upright = Upright(angle);
    // Copies of a picture made flipped keep a cut from the picture's own side, as turned
    // quads do; so a flipped cut goes through the quads.
    // A GPU (or a software GL) draws runs of quads in one call far faster than copies one by
    // one; SDL's own software renderer copies fastest.
    // Turned pictures are made turned, in half degrees, unless cut.
    int turn = software_ && !cut ? ArtTextures::Turn(angle) : 0;
    // Turn works in half degrees, so a tilt of 0.2 degrees becomes 0 and the picture is copied as
    // upright.
    if (software_ && !cut) upright = turn == 0;
    // A cut picture is copied when it is upright, unflipped and cut along a straight line; a
    // radial cut needs the fan.
    bool copy = software_ && (upright || turn != 0) && !(cut && (item.fillMethod == 3 || item.flipX || item.flipY));
    // Quads flip and turn through their corners, so for them the art is asked for unflipped and
    // upright.
    ArtTextures::Found found =
        art_.Get(item.sprite, Pixels(w), Pixels(h), copy && item.flipX, copy && item.flipY, copy ? turn : 0);
    if (!found.art) return;
    const ArtTextures::Art& art = *found.art;
    if (item.fillMethod == 3 && cut) {
        Radial(art, item, c, w, h, angle);
        return;
    }
    if (!copy || !found.exact) {
        if (upright && found.exact) {
            // On whole pixels, so that each texel lands on one pixel.
            c.x = std::round(c.x - art.width * 0.5f) + art.width * 0.5f;
            c.y = std::round(c.y - art.height * 0.5f) + art.height * 0.5f;
            w = static_cast<float>(art.width);
            h = static_cast<float>(art.height);
        }
        Textured(art, item, c, w, h, angle);
        return;
    }
    // A plain copy, pixel for pixel.
    Flush();
    int tw = art.width, th = art.height;
    // A turned picture's texture has the size of its bounds, and that size is needed to keep it
    // centred on c.
    if (art.turn != 0) SDL_QueryTexture(art.texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{0, 0, tw, th};
    SDL_Rect dst{static_cast<int>(std::lround(c.x - tw * 0.5f)), static_cast<int>(std::lround(c.y - th * 0.5f)), tw,
                 th};
    if (item.fillMethod == 1 && cut) {  // from the left
        src.w = dst.w = static_cast<int>(art.width * fill);
    } else if (item.fillMethod == 2 && cut) {  // from the bottom
        // At a height of 100 and fill 0.25, top is 75: rows 75 to 99 are copied and the target
        // moves down by 75 to match.
        int top = art.height - static_cast<int>(art.height * fill);
        src.y = top;
        src.h = dst.h = art.height - top;
        dst.y += top;
    }
    if (src.w <= 0 || src.h <= 0) return;
    SDL_SetTextureColorMod(art.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(art.texture, col.a);
    // Nothing shows through an opaque picture: copy it without blending.
    SDL_SetTextureBlendMode(art.texture, art.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, art.texture, &src, &dst);
}

void DrawListPainter::Textured(const ArtTextures::Art& art, const DrawItem& item, SDL_FPoint c, float w, float h,
                               float angle) {
    // The shown part in the quad's own frame (y down, from its centre) and in the picture.
    float x0 = -w * 0.5f, x1 = w * 0.5f, y0 = -h * 0.5f, y1 = h * 0.5f;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (item.fillMethod == 1 && fill < 1.0f) {
        x1 = x0 + w * fill;
        u1 = fill;
    } else if (item.fillMethod == 2 && fill < 1.0f) {
        // y runs down, so y1 is the bottom edge and stays. With h 100 and fill 0.25, y0 is 25 and
        // v0 is 0.75, the lowest quarter.
        y0 = y1 - h * fill;
        v0 = 1.0f - fill;
    }
    if (x1 <= x0 || y1 <= y0) return;
    // Flips mirror the shown part in place.
    if (item.flipX != art.flipX) std::swap(u0, u1);
    // Art already made flipped needs no second flip, so the coordinates are swapped where the two
    // differ.
    if (item.flipY != art.flipY) std::swap(v0, v1);
    float rad = angle * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    SDL_Color col = ToSdl(item.color);
    Batch(art.texture);
    // Read after Batch, which may have emptied vertices_; an earlier count would point past the
    // end.
    int base = static_cast<int>(vertices_.size());
    auto corner = [&](float x, float y, float u, float v) {
        vertices_.push_back({{c.x + x * cs - y * sn, c.y + x * sn + y * cs}, col, {u, v}});
    };
    corner(x0, y0, u0, v0);
    corner(x1, y0, u1, v0);
    corner(x1, y1, u1, v1);
    corner(x0, y1, u0, v1);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void DrawListPainter::Radial(const ArtTextures::Art& art, const DrawItem& item, SDL_FPoint c, float w, float h,
                             float angle) {
    // A fan from the centre, clockwise from the top, over the part that is filled.
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    // The sine terms in vertex have the opposite signs to those in Textured, so the negated angle
    // makes both turn the same way.
    float rad = -angle * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    SDL_Color col = ToSdl(item.color);
    bool fx = item.flipX != art.flipX, fy = item.flipY != art.flipY;
    auto vertex = [&](float u, float v) {  // u, v in [-0.5, 0.5], v up
        float x = u * w, y = -v * h;
        SDL_Vertex out;
        out.position = {c.x + x * cs + y * sn, c.y - x * sn + y * cs};
        out.color = col;
        out.tex_coord = {fx ? 0.5f - u : u + 0.5f, fy ? v + 0.5f : 0.5f - v};
        return out;
    };
    Batch(art.texture);
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back(vertex(0, 0));
    // 48 slices make a full turn, so fill 0.25 takes 12 of 7.5 degrees. The least is 2, which also
    // covers fill 0, where the slices have no area.
    int steps = std::max(2, static_cast<int>(std::ceil(fill * 48)));
    for (int i = 0; i <= steps; ++i) {
        float a = Mathf::PI * 0.5f - fill * 2 * Mathf::PI * i / steps;
        float dx = std::cos(a), dy = std::sin(a);
        // Stretches the direction until it meets the quad's edge: at 45 degrees k is 0.707 and the
        // point is the corner (0.5, 0.5).
        float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        vertices_.push_back(vertex(dx * k, dy * k));
        if (i > 0) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }
}

void DrawListPainter::Line(const DrawItem& item, const View& view, bool screen) {
    const auto& pts = item.points;
    if (pts.size() < 2) return;
    float scale = screen ? scaleY_ : view.pixelsPerUnit;
    auto at = [&](size_t i) {
        if (screen) return SDL_FPoint{pts[i].x * scaleX_, static_cast<float>(areaHeight_) - pts[i].y * scaleY_};
        return view.ToTarget(pts[i].x, pts[i].y, item.z);
    };
    Batch(nullptr);
    const int base = static_cast<int>(vertices_.size());
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint p = at(i);
        // At an inner point the direction runs from the point before to the one after, so the
        // width follows the bend; an end uses its one neighbour. If a and b coincide, the width
        // there is zero.
        SDL_FPoint a = at(i == 0 ? 0 : i - 1), b = at(i + 1 < n ? i + 1 : i);
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        float nx = len > 0 ? -dy / len : 0.0f, ny = len > 0 ? dx / len : 0.0f;
        // Goes by the point's index, not by length along the line. At least two points are certain
        // here, so n - 1 is not zero.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        float half = (item.widthStart + (item.widthEnd - item.widthStart) * t) * scale * 0.5f;
        SDL_Color col = ToSdl(Color::Lerp(item.color, item.colorEnd, t));
        vertices_.push_back({{p.x + nx * half, p.y + ny * half}, col, {0, 0}});
        vertices_.push_back({{p.x - nx * half, p.y - ny * half}, col, {0, 0}});
        if (i > 0) {
            // For i = 1 and base 0, k is 2, and the triangles 0, 1, 2 and 1, 3, 2 fill the strip
            // between the two pairs.
            int k = base + static_cast<int>(i) * 2;
            indices_.insert(indices_.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
}

void DrawListPainter::Paint(World& world) { Paint(world, SDL_Rect{0, 0, width_, height_}); }

void DrawListPainter::Paint(World& world, const SDL_Rect& area) {
    const int aw = std::max(1, area.w), ah = std::max(1, area.h);
    // Screen items are laid out for width_ by height_: a painter 1280 wide in an area 640 wide
    // gives 0.5.
    scaleX_ = static_cast<float>(aw) / static_cast<float>(width_);
    scaleY_ = static_cast<float>(ah) / static_cast<float>(height_);
    areaHeight_ = ah;
    SDL_Rect viewport{area.x, area.y, aw, ah};
    SDL_RenderSetViewport(renderer_, &viewport);
    art_.BeginFrame(aw, ah);

    Color background{0.02f, 0.03f, 0.10f, 1.0f};
    View view = WorldView(world, background, aw, ah);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // A filled rectangle stays inside the viewport, whereas SDL_RenderClear would wipe the whole
    // target.
    SDL_Rect whole{0, 0, aw, ah};
    SDL_RenderFillRect(renderer_, &whole);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    auto* list = world.FindModule<DrawList>();
    if (list) {
        for (const DrawItem& item : list->items()) {
            bool screen = item.space == DrawSpace::Screen;
            SDL_FPoint c = screen ? SDL_FPoint{item.center.x * scaleX_, static_cast<float>(ah) - item.center.y * scaleY_}
                                  : view.ToTarget(item.center.x, item.center.y, item.z);
            float kx = screen ? scaleX_ : view.pixelsPerUnit, ky = screen ? scaleY_ : view.pixelsPerUnit;
            float w = item.size.x * kx, h = item.size.y * ky;
            // SDL turns clockwise; the engine counter-clockwise.
            float angle = -(item.rotation - (screen ? 0.0f : view.roll));
            switch (item.kind) {
                case DrawKind::Sprite:
                case DrawKind::Particle: Quad(item, c, w, h, angle); break;
                case DrawKind::Line: Line(item, view, screen); break;
                case DrawKind::Text: {
                    Flush();
                    SDL_FRect box{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
                    text_.Draw(item, box, item.fontSize * ky);
                    break;
                }
            }
        }
    }
    // The last batch may still be waiting; draw it while its texture and the viewport are in
    // place.
    Flush();
    text_.EndFrame();
    art_.EndFrame();
    SDL_RenderSetViewport(renderer_, nullptr);
}

}  // namespace platform

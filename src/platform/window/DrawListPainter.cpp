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

}  // namespace

SDL_FPoint DrawListPainter::View::ToTarget(float x, float y, float z) const {
    Vector3 d = Vector3(x, y, z) - position;
    float sx = Vector3::Dot(d, right) * pixelsPerUnit + width * 0.5f;
    float sy = Vector3::Dot(d, up) * pixelsPerUnit + height * 0.5f;
    return {sx, height - sy};
}

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, int w, int h)
    : renderer_(renderer), width_(w), height_(h), art_(renderer), text_(renderer) {}

DrawListPainter::View DrawListPainter::WorldView(World& world, Color& background) const {
    View v;
    v.width = static_cast<float>(width_);
    v.height = static_cast<float>(height_);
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
    v.pixelsPerUnit = size > 0.0f ? v.height / (2.0f * size) : 1.0f;
    return v;
}

void DrawListPainter::Quad(const DrawItem& item, SDL_FPoint c, float w, float h, float angle) {
    SDL_Texture* tex = item.sprite.empty() ? nullptr : art_.Get(item.sprite);
    SDL_Color col = ToSdl(item.color);
    if (!tex) {
        // A quad without a picture is a plain tinted rectangle (panels, blockers).
        if (item.sprite.empty() && col.a > 0) {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_FRect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
            SDL_RenderFillRectF(renderer_, &r);
        }
        return;
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (item.fillMethod == 3 && fill < 1.0f) {
        Radial(tex, item, c, w, h, angle);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{0, 0, tw, th};
    SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    SDL_FPoint pivot{w * 0.5f, h * 0.5f};
    if (item.fillMethod == 1 && fill < 1.0f) {  // from the left
        src.w = static_cast<int>(tw * fill);
        dst.w = w * fill;
    } else if (item.fillMethod == 2 && fill < 1.0f) {  // from the bottom
        int cut = static_cast<int>(th * (1.0f - fill));
        src.y = cut;
        src.h = th - cut;
        dst.y += h * (1.0f - fill);
        dst.h = h * fill;
        pivot.y -= h * (1.0f - fill);
    }
    if (src.w <= 0 || src.h <= 0) return;
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void DrawListPainter::Radial(SDL_Texture* tex, const DrawItem& item, SDL_FPoint c, float w, float h, float angle) {
    // A fan from the centre, clockwise from the top, over the part that is filled.
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    float rad = -angle * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    SDL_Color col = ToSdl(item.color);
    auto vertex = [&](float u, float v) {  // u, v in [-0.5, 0.5], v up
        float x = u * w, y = -v * h;
        SDL_Vertex out;
        out.position = {c.x + x * cs + y * sn, c.y - x * sn + y * cs};
        out.color = col;
        out.tex_coord = {item.flipX ? 0.5f - u : u + 0.5f, item.flipY ? v + 0.5f : 0.5f - v};
        return out;
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex(0, 0));
    int steps = std::max(2, static_cast<int>(std::ceil(fill * 48)));
    for (int i = 0; i <= steps; ++i) {
        float a = Mathf::PI * 0.5f - fill * 2 * Mathf::PI * i / steps;
        float dx = std::cos(a), dy = std::sin(a);
        float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        vertices_.push_back(vertex(dx * k, dy * k));
        if (i > 0) {
            indices_.push_back(0);
            indices_.push_back(i);
            indices_.push_back(i + 1);
        }
    }
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void DrawListPainter::Line(const DrawItem& item, const View& view, bool screen) {
    const auto& pts = item.points;
    if (pts.size() < 2) return;
    float scale = screen ? 1.0f : view.pixelsPerUnit;
    vertices_.clear();
    indices_.clear();
    auto at = [&](size_t i) {
        if (screen) return SDL_FPoint{pts[i].x, static_cast<float>(height_) - pts[i].y};
        return view.ToTarget(pts[i].x, pts[i].y, item.z);
    };
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint p = at(i);
        SDL_FPoint a = at(i == 0 ? 0 : i - 1), b = at(i + 1 < n ? i + 1 : i);
        float dx = b.x - a.x, dy = b.y - a.y;
        float len = std::sqrt(dx * dx + dy * dy);
        float nx = len > 0 ? -dy / len : 0.0f, ny = len > 0 ? dx / len : 0.0f;
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        float half = (item.widthStart + (item.widthEnd - item.widthStart) * t) * scale * 0.5f;
        SDL_Color col = ToSdl(Color::Lerp(item.color, item.colorEnd, t));
        vertices_.push_back({{p.x + nx * half, p.y + ny * half}, col, {0, 0}});
        vertices_.push_back({{p.x - nx * half, p.y - ny * half}, col, {0, 0}});
        if (i > 0) {
            int k = static_cast<int>(i) * 2;
            indices_.insert(indices_.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void DrawListPainter::Paint(World& world) {
    Color background{0.02f, 0.03f, 0.10f, 1.0f};
    View view = WorldView(world, background);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    auto* list = world.FindModule<DrawList>();
    if (list) {
        for (const DrawItem& item : list->items()) {
            bool screen = item.space == DrawSpace::Screen;
            SDL_FPoint c = screen ? SDL_FPoint{item.center.x, static_cast<float>(height_) - item.center.y}
                                  : view.ToTarget(item.center.x, item.center.y, item.z);
            float k = screen ? 1.0f : view.pixelsPerUnit;
            float w = item.size.x * k, h = item.size.y * k;
            // SDL turns clockwise; the engine counter-clockwise.
            float angle = -(item.rotation - (screen ? 0.0f : view.roll));
            switch (item.kind) {
                case DrawKind::Sprite:
                case DrawKind::Particle: Quad(item, c, w, h, angle); break;
                case DrawKind::Line: Line(item, view, screen); break;
                case DrawKind::Text: {
                    SDL_FRect box{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
                    text_.Draw(item, box, item.fontSize * k);
                    break;
                }
            }
        }
    }
    text_.EndFrame();
}

}  // namespace platform

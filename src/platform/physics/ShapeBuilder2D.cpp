/*
 * Maps a collider's outline into body space and collects the circles, convex polygons and edges
 * that Box2D can take. Begin sets the map and the name used in log lines and empties the three
 * lists; the Add calls then append to them until the next Begin. Boxes, whole polygons and cut
 * triangles all pass through MakeConvex, which welds, orders and checks the points before
 * b2PolygonShape::Set sees them.
 */
#include "platform/physics/ShapeBuilder2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Box2D merges points closer than this; a shape needs three that stay apart.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Serves both as the least area of a polygon and, in AddPolygon, as the slack for a corner that is
// almost straight.
constexpr float kMinArea = 1e-6f;
constexpr size_t kOwnerRoom = 64;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// With o (0,0), a (1,0) and b (0,1) it is 1.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return b2Cross(a - o, b - o);
}

// Shoelace sum, positive for a counter-clockwise ring. An empty ring gives 0 without reaching the
// modulo.
float SignedArea(const std::vector<b2Vec2>& ring) {
    float area = 0.0f;
    for (size_t i = 0, n = ring.size(); i < n; ++i) area += b2Cross(ring[i], ring[(i + 1) % n]);
    return 0.5f * area;
}

// Needs a counter-clockwise triangle; a point on an edge counts as inside.
bool InsideTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

void ShapeBuilder2D::Begin(const std::string& owner, Vector2 origin, Vector2 axisX, Vector2 axisY) {
    // Room for a long name at the first build (at load), so a collider built in battle copies
    // its owner's name into it.
    if (owner_.capacity() < kOwnerRoom) owner_.reserve(kOwnerRoom);
    owner_ = owner;
    origin_ = origin;
    axisX_ = axisX;
    axisY_ = axisY;
    circles_.clear();
    polygons_.clear();
    edges_.clear();
}

b2Vec2 ShapeBuilder2D::Map(Vector2 p) const {
    Vector2 q = origin_ + axisX_ * p.x + axisY_ * p.y;
    return {q.x, q.y};
}

void ShapeBuilder2D::AddCircle(Vector2 centre, float radius) {
    // A circle shape can't become an ellipse, so the longer axis decides: radius 0.5 under axes of
    // length 2 and 3 gives 1.5.
    float scaled = std::fabs(radius) * std::max(axisX_.magnitude(), axisY_.magnitude());
    // Written as a negated test so that a NaN radius fails it too.
    if (!(scaled > b2_linearSlop) || !std::isfinite(scaled)) {
        Log::Warning("Circle collider on '", owner_, "' has no usable radius (", radius,
                     "); it touches nothing");
        return;
    }
    b2CircleShape c;
    c.m_p = Map(centre);
    c.m_radius = scaled;
    circles_.push_back(c);
}

void ShapeBuilder2D::AddBox(Vector2 centre, Vector2 size) {
    Vector2 h = size * 0.5f;
    b2Vec2 corners[4] = {Map(centre + Vector2(-h.x, -h.y)), Map(centre + Vector2(h.x, -h.y)),
                         Map(centre + Vector2(h.x, h.y)), Map(centre + Vector2(-h.x, h.y))};
    b2PolygonShape p;
    if (!MakeConvex(corners, 4, p)) {
        Log::Warning("Box collider on '", owner_, "' has no area (size ", size,
                     "); it touches nothing");
        return;
    }
    polygons_.push_back(p);
}

void ShapeBuilder2D::AddPolygon(const std::vector<Vector2>& points) {
    std::vector<b2Vec2> ring;
    ring.reserve(points.size());
    for (Vector2 p : points) {
        b2Vec2 q = Map(p);
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        if (!ring.empty() && b2DistanceSquared(ring.back(), q) < kWeldDistance * kWeldDistance) continue;
        ring.push_back(q);
    }
    // The ring closes on itself, so an outline that repeats its first point at the end must lose
    // the copy.
    while (ring.size() > 1 && b2DistanceSquared(ring.front(), ring.back()) < kWeldDistance * kWeldDistance)
        ring.pop_back();
    float area = SignedArea(ring);
    if (ring.size() < 3 || std::fabs(area) < kMinArea) {
        Log::Warning("Polygon collider on '", owner_, "' needs three points around an area (has ",
                     points.size(), " points); it touches nothing");
        return;
    }
    // The corner test below and the ear clipping both read a left turn as positive, so the ring
    // must run counter-clockwise.
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());

    bool convex = true;
    for (size_t i = 0, n = ring.size(); i < n && convex; ++i) {
        convex = Cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) >= -kMinArea;
    }
    b2PolygonShape whole;
    // A ring that has a dent, has too many points or is refused by MakeConvex falls through to
    // triangles.
    if (convex && ring.size() <= b2_maxPolygonVertices &&
        MakeConvex(ring.data(), static_cast<int>(ring.size()), whole)) {
        polygons_.push_back(whole);
        return;
    }
    Triangulate(std::move(ring));
}

// Ear clipping of a counter-clockwise ring.
void ShapeBuilder2D::Triangulate(std::vector<b2Vec2> ring) {
    // Bounds the loop when no ear can be found: 5 points allow 25 tries, though 2 cuts are enough
    // to reach a triangle.
    size_t guard = ring.size() * ring.size();
    size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        size_t n = ring.size();
        const b2Vec2& a = ring[(i + n - 1) % n];
        const b2Vec2& b = ring[i % n];
        const b2Vec2& c = ring[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; k < n && ear; ++k) {
            const b2Vec2& p = ring[k];
            // Compared by address, so another vertex at the same place as a corner still blocks
            // the ear.
            if (&p == &a || &p == &b || &p == &c) continue;
            ear = !InsideTriangle(p, a, b, c);
        }
        if (ear) {
            // Copies the corners, since a, b and c refer into the ring that erase shifts. A sliver
            // refused by MakeConvex is cut from the ring all the same.
            b2Vec2 tri[3] = {a, b, c};
            b2PolygonShape t;
            if (MakeConvex(tri, 3, t)) polygons_.push_back(t);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (ring.size() == 3) {
        b2PolygonShape t;
        if (MakeConvex(ring.data(), 3, t)) polygons_.push_back(t);
    } else {
        Log::Warning("Polygon collider on '", owner_,
                     "' crosses itself; the part left after cutting is ignored");
    }
}

void ShapeBuilder2D::AddEdges(const std::vector<Vector2>& points) {
    if (points.size() < 2) {
        Log::Warning("Edge collider on '", owner_, "' needs two points (has ", points.size(),
                     "); it touches nothing");
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        b2Vec2 a = Map(points[i]), b = Map(points[i + 1]);
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape e;
        e.SetTwoSided(a, b);
        edges_.push_back(e);
    }
}

bool ShapeBuilder2D::MakeConvex(const b2Vec2* points, int count, b2PolygonShape& out) {
    // Monotone-chain hull with Box2D's own welding, so that Set() never meets a degenerate hull.
    // Boxes, triangles and whole polygons come with at most kFixed points: fixed room, since
    // colliders are built as enemies come on in battle.
    constexpr int kFixed = 2 * b2_maxPolygonVertices;
    b2Vec2 fixedPts[kFixed];
    b2Vec2 fixedHull[2 * kFixed];
    std::vector<b2Vec2> spillPts, spillHull;
    b2Vec2* pts = fixedPts;
    b2Vec2* hull = fixedHull;
    if (count > kFixed) {
        spillPts.resize(static_cast<size_t>(count));
        spillHull.resize(2 * static_cast<size_t>(count));
        pts = spillPts.data();
        hull = spillHull.data();
    }
    size_t n = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        bool unique = true;
        for (size_t j = 0; j < n; ++j) {
            if (b2DistanceSquared(pts[j], points[i]) < kWeldDistance * kWeldDistance) unique = false;
        }
        if (unique) pts[n++] = points[i];
    }
    if (n < 3) return false;
    std::sort(pts, pts + n,
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // Walks back for the upper chain; t keeps it from popping the lower one. Popping on zero also
    // drops points along a straight side. For a unit square k is 3 after the first pass and 5
    // after this one, with (0,0) at both ends.
    for (size_t i = n - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The last entry repeats the first, so 5 entries mean 4 corners.
    const size_t size = k - 1;
    if (size < 3 || size > b2_maxPolygonVertices) return false;
    float area = 0.0f;
    for (size_t i = 0; i < size; ++i) area += b2Cross(hull[i], hull[(i + 1) % size]);
    if (0.5f * area < kMinArea) return false;
    out.Set(hull, static_cast<int32>(size));
    return true;
}

}  // namespace platform

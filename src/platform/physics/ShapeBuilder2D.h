#pragma once

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/math/Vector2.h"

namespace platform {

// Turns a collider's outline, given in the collider's own space, into Box2D shapes in its
// body's space. Broken outlines (too few points, zero area) are skipped with a log line.
class ShapeBuilder2D {
public:
    // The map from collider space to body space: origin + x * axisX + y * axisY.
    void Begin(const std::string& owner, Vector2 origin, Vector2 axisX, Vector2 axisY);

    void AddCircle(Vector2 centre, float radius);
    void AddBox(Vector2 centre, Vector2 size);
    // Any simple polygon: convex ones of up to 8 points stay whole, others are cut in triangles.
    void AddPolygon(const std::vector<Vector2>& points);
    // An open chain of two-sided segments.
    void AddEdges(const std::vector<Vector2>& points);

    const std::vector<b2CircleShape>& circles() const { return circles_; }
    const std::vector<b2PolygonShape>& polygons() const { return polygons_; }
    const std::vector<b2EdgeShape>& edges() const { return edges_; }
    bool empty() const { return circles_.empty() && polygons_.empty() && edges_.empty(); }

    // A convex Box2D polygon from the hull of the points, false when it would be degenerate.
    static bool MakeConvex(const b2Vec2* points, int count, b2PolygonShape& out);

private:
    b2Vec2 Map(Vector2 p) const;
    void Triangulate(std::vector<b2Vec2> ring);

    std::string owner_;
    Vector2 origin_, axisX_, axisY_;
    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> polygons_;
    std::vector<b2EdgeShape> edges_;
};

}  // namespace platform

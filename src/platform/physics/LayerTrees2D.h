#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <box2d/box2d.h>

namespace platform {

// One bounding-volume tree per layer holding every collider fixture, so that the contact pass
// and the queries look only at the layers they care about. Triggers that follow their
// transform live only here, never in Box2D's own broad phase.
class LayerTrees2D {
public:
    static constexpr int kLayers = 32;

    // Makes the tree of every layer now, so that a layer first used in battle takes none.
    void Reserve();
    int32 Add(int layer, b2Fixture& fixture);
    void Remove(int layer, int32 proxy);
    // `displacement` is the last move, so that a steady mover stays inside its padded box longer.
    void Move(int layer, int32 proxy, const b2Fixture& fixture, b2Vec2 displacement);
    uint32_t layersInUse() const { return inUse_; }

    // fn(b2Fixture&) for each fixture whose box may overlap `box`; false stops.
    template <class F>
    void Query(uint32_t layers, const b2AABB& box, F&& fn) const;
    // fn(b2Fixture&, point, normal, fraction) for each fixture the segment crosses, with the
    // meaning of Box2D's ray-cast callback: -1 ignores, 0 stops, a fraction clips.
    template <class F>
    void RayCast(uint32_t layers, b2Vec2 from, b2Vec2 to, F&& fn) const;

    static b2AABB BoxOf(const b2Fixture& fixture);

private:
    std::array<std::unique_ptr<b2DynamicTree>, kLayers> trees_;
    std::array<int, kLayers> counts_{};
    uint32_t inUse_ = 0;
};

template <class F>
void LayerTrees2D::Query(uint32_t layers, const b2AABB& box, F&& fn) const {
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        bool stopped = false;
        bool QueryCallback(int32 id) {
            stopped = !(*fn)(*static_cast<b2Fixture*>(tree->GetUserData(id)));
            return !stopped;
        }
    };
    for (uint32_t bits = layers & inUse_; bits; bits &= bits - 1) {
        Callback cb{trees_[static_cast<size_t>(__builtin_ctz(bits))].get(), &fn};
        cb.tree->Query(&cb, box);
        if (cb.stopped) return;
    }
}

template <class F>
void LayerTrees2D::RayCast(uint32_t layers, b2Vec2 from, b2Vec2 to, F&& fn) const {
    struct Callback {
        const b2DynamicTree* tree;
        F* fn;
        float clip = 1.0f;
        bool stopped = false;
        float RayCastCallback(const b2RayCastInput& in, int32 id) {
            const b2Fixture& f = *static_cast<b2Fixture*>(tree->GetUserData(id));
            b2RayCastOutput out;
            if (!f.RayCast(&out, in, 0)) return in.maxFraction;
            b2Vec2 point = (1.0f - out.fraction) * in.p1 + out.fraction * in.p2;
            float v = (*fn)(const_cast<b2Fixture&>(f), point, out.normal, out.fraction);
            if (v == 0.0f) stopped = true;
            else if (v > 0.0f && v < clip) clip = v;
            return v;
        }
    };
    b2RayCastInput input{from, to, 1.0f};
    float clip = 1.0f;
    for (uint32_t bits = layers & inUse_; bits; bits &= bits - 1) {
        Callback cb{trees_[static_cast<size_t>(__builtin_ctz(bits))].get(), &fn, clip};
        input.maxFraction = clip;
        cb.tree->RayCast(&cb, input);
        if (cb.stopped) return;
        clip = cb.clip;
    }
}

}  // namespace platform

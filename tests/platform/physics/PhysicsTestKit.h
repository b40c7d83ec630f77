/*
 * Builds circle objects for the physics tests and records the contact hooks they receive as short
 * text lines. Ball puts the object together and attaches the log, the log fills up while the world
 * steps, and LinesOf hands it to the test for comparison.
 */
#pragma once

// Small builders shared by the physics tests.

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

// `None` means a collider without any Rigidbody2D component, which is different from a kinematic
// body.
enum class Body { None, Kinematic, Dynamic };

inline const char* Name(Body b) {
    switch (b) {
        case Body::None: return "no body";
        case Body::Kinematic: return "kinematic";
        case Body::Dynamic: return "dynamic";
    }
    // Reached just for a value outside the three enumerators.
    return "?";
}

// Writes every contact hook it hears as "<own> <hook> <other>".
class ContactLog : public platform::Behaviour<ContactLog> {
public:
    std::vector<std::string> lines;
    void Note(const char* hook, const platform::GameObject& other) {
        // Copies both names at once, so a line stays readable after the other object is destroyed.
        lines.push_back(gameObject().name() + " " + hook + " " + other.name());
    }
    void OnTriggerEnter(platform::Collider2D& other) override { Note("enter", other.gameObject()); }
    void OnTriggerExit(platform::Collider2D& other) override { Note("exit", other.gameObject()); }
    // Solid contacts use words of their own, so a line also shows whether the pair met as a
    // trigger or as solids.
    void OnCollisionEnter(const platform::Collision2D& c) override { Note("hit", *c.gameObject); }
    void OnCollisionExit(const platform::Collision2D& c) override { Note("leave", *c.gameObject); }
};

// A circle at `x`, 0 on `layer`, with the body kind asked for (no gravity) and a ContactLog.
inline platform::GameObject& Ball(testing_support::TestWorld& tw, const std::string& name, float x,
                                  Body body, int layer = 0, bool trigger = true, float radius = 0.5f) {
    platform::GameObject& go = tw.Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition({x, 0, 0});
    if (body != Body::None) {
        auto& rb = go.AddComponent<platform::Rigidbody2D>();
        rb.SetGravityScale(0);
        // A new body is dynamic already, so Kinematic is the one kind that has to be set.
        if (body == Body::Kinematic) rb.SetBodyType(platform::RigidbodyType2D::Kinematic);
    }
    auto& c = go.AddComponent<platform::CircleCollider2D>();
    c.SetRadius(radius);
    c.SetTrigger(trigger);
    go.AddComponent<ContactLog>();
    return go;
}

// Refers to the list inside the component, so it must not outlive the object. The object needs a
// ContactLog, because the lookup is dereferenced unchecked.
inline std::vector<std::string>& LinesOf(platform::GameObject& go) {
    return go.GetComponent<ContactLog>()->lines;
}

}  // namespace physics_test

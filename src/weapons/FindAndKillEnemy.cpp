/*
 * Collects candidates once at activation, then steers anew every frame with the shared search
 * functions. Enemies that arrive after launch are therefore not chased by this flight. Steer sets
 * both spin and velocity, so the missile flies a curve instead of snapping to its target.
 */
#include "weapons/FindAndKillEnemy.h"

#include "foundation/ObjectPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/HomingSearch.h"

using namespace platform;

namespace {
constexpr int kVisualChild = 2;
}  // namespace

void FindAndKillEnemy::OnActivate() {
    tong = HomingSearch::Fill(enemy, soluong, *reportedCrowd_, "FindAndKillEnemy");
    rb = GetComponent<Rigidbody2D>();
    // A reused copy must not carry its last flight's motion into the first physics step.
    if (rb) {
        rb->SetVelocity(Vector2(0.0f, 0.0f));
        rb->SetAngularVelocity(0.0f);
    }
    a = true;
    age_ = 0.0f;
}

void FindAndKillEnemy::OnFrame() {
    age_ += Time::deltaTime();
    // Checked before any steering, so a missile whose time is up does no further search.
    if (age_ >= kLifetime) {
        ObjectPool::Recycle(&gameObject());
        return;
    }

    // The picture is turned a quarter less than the launch angle: gocbay 90 leaves it unrotated, 0
    // gives -90 degrees.
    bb = Quaternion::Euler(0.0f, 0.0f, static_cast<float>(gocbay - 90));
    if (Transform* visual = transform().childCount() > kVisualChild ? transform().GetChild(kVisualChild) : nullptr)
        visual->SetLocalRotation(bb);

    if (tong == 0) {
        Steer(HomingSearch::FreeAim());
        a = false;
        return;
    }
    // The previous target goes in as a fallback for when no listed candidate is on stage.
    closest = HomingSearch::Nearest(enemy, tong, transform().position(), khoangcach, dai, closest.get());
    const GameObject* target = closest.get();
    if (target && HomingSearch::InChaseBox(target->transform().position())) {
        const Vector3 p = target->transform().position();
        Steer(Vector2(p.x, p.y));
    } else {
        Steer(HomingSearch::FreeAim());
    }
}

void FindAndKillEnemy::Steer(const Vector2& aim) {
    const Vector2 t = HomingSearch::Toward(transform().position(), aim);
    point2Target = t * -1.0f;
    const Vector2 h = HomingSearch::Heading(transform(), gocbay);
    if (!rb) return;
    rb->SetAngularVelocity(velospeed * HomingSearch::Turn(h, t));
    // Velocity follows the present heading, not the aim, so only the spin brings the missile
    // round.
    rb->SetVelocity(h * velo);
}

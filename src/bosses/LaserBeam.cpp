/*
 * Supplies stateless helpers for laser attacks: the caller passes in its own line, bones and hit
 * record, and nothing is stored here between calls. Step is the per-frame path, drawing the beam
 * through Draw and then casting along it. Missing lines, bodies and bones are skipped.
 */
#include "bosses/LaserBeam.h"

#include "battle/Done_DestroyByContact.h"
#include "bosses/BaseBoss.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonAnimation.h"

using namespace platform;

void LaserBeam::Step(LineRenderer* line, const Vector3& a, const Vector3& b, float k,
                     const Look& look, Done_DestroyByContact* done, RaycastHit2D& hit) {
    if (line) {
        Draw(line, a, b);
        const float t = static_cast<float>(Time::time());
        line->material.SetTextureOffset("_MainTex", Vector2(t * look.textureOffset * k, 0.0f));
        line->material.SetTextureScale(
            "_MainTex", Vector2(Vector3::Distance(a, b) * t * look.textureScale / 100.0f, 1.0f));
    }
    // The cast uses x and y alone. On a miss `hit` is left as it was, so it may still hold an
    // earlier contact.
    const RaycastHit2D first = Physics2D::Linecast(Vector2(a.x, a.y), Vector2(b.x, b.y), look.mask);
    if (!first) return;
    hit = first;
    if (done && hit.collider) done->PlayerDie(*hit.collider);
}

void LaserBeam::Draw(LineRenderer* line, const Vector3& a, const Vector3& b) {
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, a);
    line->SetPosition(1, b);
}

void LaserBeam::Clear(LineRenderer* line) {
    if (line) line->SetPositionCount(0);
}

Vector3 LaserBeam::EndPoint(const Vector3& aim) {
    const float length = aim.magnitude();
    if (length < 0.00001f) return Vector3::zero();
    // Scales the aim to length 10: (3, 4, 0) has length 5, so the factor 2 gives (6, 8, 0). The
    // test above keeps a near-zero length out of the division.
    return aim * (kReach / length);
}

void LaserBeam::AimBones(SkeletonAnimation* body, Bone* bone, Bone* bone2, const Vector3& fighter) {
    if (!body || !body->valid()) return;
    Vector3 local = body->transform().InverseTransformPoint(fighter);
    // A flipped skeleton mirrors its own x, so the target's x is negated to land on the fighter's
    // side.
    if (body->skeleton().flipX) local.x = -local.x;
    for (Bone* b : {bone, bone2})
        if (b) b->SetLocalPosition(Vector2(local.x, local.y));
}

Bone* LaserBeam::FindBone(SkeletonAnimation* body, std::string_view name) {
    if (!body) return nullptr;
    // The lookup needs a built skeleton; validity is tested again below in case Initialize did not
    // succeed.
    if (!body->valid()) body->Initialize(false);
    return body->valid() ? body->skeleton().FindBone(name) : nullptr;
}

float LaserBeam::Divisor(float heso, BaseBoss& boss) {
    // A NaN fails this test too and ends up as 1.
    if (heso > 0.0f) return heso;
    boss.WarnOnce("time factor", "is 0 or less; 1 is used where the boss divides by it");
    return 1.0f;
}

/*
 * Finds a target object and, frame after frame, stretches a textured line to it while a linecast
 * along the same segment looks for something to kill. BeginRayCast picks the target by
 * TYPE_OF_ELECTRIC and sets findSuccess; OnFrame draws and strikes only while findSuccess and
 * Target both hold. Deactivation drops both, so a new link needs another search or an outside
 * assignment.
 */
#include "battle/Electric.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"

using namespace platform;

namespace {
constexpr float kSearchReach = 5.0f;
}

void Electric::OnCreate() {
    line = GetComponent<LineRenderer>();
    done_DestroyByContact = GetComponent<Done_DestroyByContact>();
    circle = GetComponent<CircleCollider2D>();
    // Read once, at creation. With no controller by then, Group0 stays as it was, and a null one
    // makes type 3 find no partner.
    if (Done_GameController::Current) Group0 = Done_GameController::Current->groupenemy[0];
}

bool Electric::IsCountedEnemy() const { return done_DestroyByContact && done_DestroyByContact->isEnemy; }

void Electric::BeginRayCast() {
    Log::Info("VAO DAY");
    if (!circle) return;
    findSuccess = false;
    R = circle->radius();
    // findSuccess is already false here, so a counted enemy of type 1 or 3 leaves without a link
    // from this search.
    if ((TYPE_OF_ELECTRIC == 1 || TYPE_OF_ELECTRIC == 3) && IsCountedEnemy()) return;
    switch (TYPE_OF_ELECTRIC) {
        case 0:
        case 1: {
            const Vector3 p = transform().position();
            const float sx = transform().localScale().x;
            // Starts just past the scaled radius, so that the cast does not begin within it. With
            // R 0.5 and scale 2 it runs from 1.01 to 5 units right of the centre.
            const Vector2 from(p.x + R * sx + 0.01f, p.y);
            const Vector2 to(p.x + kSearchReach, p.y);
            targetBegin = Physics2D::Linecast(from, to, colliderMask);
            findSuccess = static_cast<bool>(targetBegin);
            if (findSuccess) Target = &targetBegin.collider->gameObject();
            break;
        }
        case 2:
            Log::Info("VAO DAY2");
            // No search: the beam goes to whatever Target already holds, and OnFrame skips it
            // while Target is null.
            findSuccess = true;
            break;
        case 3: {
            Transform* group = Group0 ? &Group0->transform() : nullptr;
            const int members = group ? group->childCount() : 0;
            if (members >= 2) {
                // The last child but one: of five children, index 3. Fewer than two leave no such
                // child, hence the check.
                Target = &group->GetChild(members - 2)->gameObject();
                findSuccess = true;
            } else {
                Target = nullptr;
                findSuccess = false;
            }
            break;
        }
        default:
            break;
    }
}

void Electric::OnFrame() {
    if (findSuccess && Target) {
        if (gameObject().activeInHierarchy() && Target->activeInHierarchy()) {
            const Vector3 a = transform().position();
            const Vector3 b = Target->transform().position();
            if (line) {
                const float d = Vector3::Distance(a, b);
                const float t = static_cast<float>(Time::time());
                line->SetPositionCount(2);
                line->SetPosition(0, a);
                line->SetPosition(1, b);
                // With d 4 and SetTextureScale 100, type 2 repeats the texture 4 times whatever
                // the time; the others repeat it 40 times at t 10.
                const float repeat = TYPE_OF_ELECTRIC == 2 ? d * SetTextureScale / 100.0f
                                                           : d * t * SetTextureScale / 100.0f;
                line->material.SetTextureOffset("_MainTex", Vector2(t * SetTextureOffset, 0.0f));
                line->material.SetTextureScale("_MainTex", Vector2(repeat, 1.0f));
            }
            // Outside the line check on purpose of the result: the beam kills even without a
            // LineRenderer.
            target = Physics2D::Linecast(Vector2(a.x, a.y), Vector2(b.x, b.y), colliderMaskPlayer);
            isshooting = static_cast<bool>(target);
            if (isshooting && done_DestroyByContact) done_DestroyByContact->PlayerDie(*target.collider);
        } else {
            ClearBeam();
            // A formation's enemy keeps its partner and relinks once both are back.
            if (!IsCountedEnemy()) findSuccess = false;
        }
    }
    if (BEGIN_TEST) {
        // Cleared first, so one request makes one search. A link found here is first drawn on the
        // next frame.
        BEGIN_TEST = false;
        BeginRayCast();
    }
}

void Electric::OnDeactivate() { DropLink(); }

// Unlike the inactive case in OnFrame, this forgets Target as well, so even a counted enemy does
// not relink by itself.
void Electric::DropLink() {
    findSuccess = false;
    ClearBeam();
    Target = nullptr;
}

void Electric::ClearBeam() {
    if (line) line->SetPositionCount(0);
}

// The mask replaces what the beam kills; colliderMask, used by the search, is untouched.
void Electric::SetMaterial(const Material& material, int layerMask, float scale) {
    colliderMaskPlayer = static_cast<uint32_t>(layerMask);
    if (line) line->material = material;
    SetTextureScale = scale;
}

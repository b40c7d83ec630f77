/*
 * Recomputes cross products each frame from the stored vectors and the linked transforms.
 */
#include "devtools/Cross.h"

using namespace platform;

Vector3 Cross::GetNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Swapping b and c flips the normal's sign.
    return Vector3::Cross(b - a, c - a);
}

void Cross::OnFrame() {
    if (B && C && D) D->SetPosition(GetNormal(a, B->position(), C->position()));
    KQ = GetNormal(a, b, c);
    KQ2 = Vector3::Cross(b, c);
}

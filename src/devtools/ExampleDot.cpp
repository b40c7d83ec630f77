/*
 * Each frame puts the sum's length in kc and the dot product in k; D is optional.
 */
#include "devtools/ExampleDot.h"

using namespace platform;

void ExampleDot::OnFrame() {
    if (!B || !C) return;
    const Vector3 sum = B->position() + C->position();
    if (D) D->SetPosition(sum);
    kc = sum.magnitude();
    k = Vector3::Dot(B->position(), C->position());
}

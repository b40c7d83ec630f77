/*
 * Treats positions as vectors from the world origin: B gives the line's direction, B2 the plane's
 * normal.
 */
#include "devtools/Vector3_project.h"

using namespace platform;

void Vector3_project::OnFrame() {
    Project = Vector3::Project(vector, onNormal);
    if (A && B && C) C->SetPosition(Vector3::Project(A->position(), B->position()));
    if (A2 && B2 && C2) C2->SetPosition(Vector3::ProjectOnPlane(A2->position(), B2->position()));
}

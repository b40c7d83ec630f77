/*
 * Counts the direct children of each group afresh on every call; an empty slot counts as 0.
 */
#include "battle/ParentNextLevel.h"

#include "platform/core/Transform.h"

int ParentNextLevel::Tongso() {
    tongso = 0;
    for (int i = 0; i < kGroups; ++i) {
        h[i] = listgroup1[i] ? listgroup1[i]->transform().childCount() : 0;
        tongso += h[i];
    }
    return tongso;
}

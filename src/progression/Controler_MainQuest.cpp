/*
 * Collects the children of two list objects into fixed-size arrays at creation, then asks the
 * Controller_Each_Quest on each collected row to redraw at every activation. A child added after
 * OnCreate is not in the arrays and gets no refresh.
 */
#include "progression/Controler_MainQuest.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "progression/Controller_Each_Quest.h"

using namespace platform;

namespace {

int Collect(const Ref<GameObject>& parent, std::vector<Ref<GameObject>>& into, const char* list) {
    if (!parent) return 0;
    int n = parent->transform().childCount();
    if (n > Controler_MainQuest::kMaxRows) {
        Log::Error("Quest list \"", list, "\" has ", n, " rows; only the first ", Controler_MainQuest::kMaxRows,
                   " are refreshed");
        // The arrays are written by index, so the count must not pass their size: of 60 children,
        // rows 50 to 59 are left out.
        n = Controler_MainQuest::kMaxRows;
    }
    for (int i = 0; i < n; ++i) into[i] = &parent->transform().GetChild(i)->gameObject();
    return n;
}

void Refresh(const std::vector<Ref<GameObject>>& rows, int n) {
    for (int i = 0; i < n; ++i)
        if (rows[i])
            if (auto* row = rows[i]->GetComponent<Controller_Each_Quest>()) row->SetProgress();
}

}  // namespace

void Controler_MainQuest::OnCreate() {
    k = Collect(All, type, "All");
    k2 = Collect(All2, type2, "All2");
}

void Controler_MainQuest::OnActivate() {
    Refresh(type, k);
    Refresh(type2, k2);
}

/*
 * Fills the contents panel from a lucky box's prize table. Bind must have cached the row widgets
 * first, because Show walks that cache and not the children themselves. Show builds the box, works
 * out each row's share of the base weights and hides the rows whose share is 0.
 */
#include "progression/ShowInfoBox.h"

#include <cmath>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormOpenBoxOrCard.h"

using namespace platform;

void ShowInfoBox::Bind() {
    eachPresents.clear();
    if (!AllGroup) return;
    Transform& rows = AllGroup->transform();
    for (int i = 0; i < rows.childCount(); ++i) {
        Transform& row = *rows.GetChild(i);
        EachPresent p;
        // The child counts are tested first, so a row lacking a picture or label leaves that field
        // unset. The entry is still added, which keeps entry i matched to prize row i.
        if (row.childCount() > 1) p.image = row.GetChild(1)->gameObject().GetComponent<Image>();
        if (row.childCount() > 0) {
            Transform& labels = *row.GetChild(0);
            if (labels.childCount() > 0) p.percent = labels.GetChild(0)->gameObject().GetComponent<Text>();
            if (labels.childCount() > 1) p.count = labels.GetChild(1)->gameObject().GetComponent<Text>();
        }
        eachPresents.push_back(p);
    }
}

std::string ShowInfoBox::PercentLabel(float chance) {
    // 12.5 becomes 12% and 13.5 becomes 14%. An open row with a chance of 0.4 stays visible and
    // reads 0%.
    return std::to_string(static_cast<int>(std::nearbyint(chance))) + "%";
}

void ShowInfoBox::Show(int kind) {
    OpenLuckyBox* box = kind >= 0 && kind < static_cast<int>(openLuckies.size())
                            ? openLuckies[static_cast<size_t>(kind)].get()
                            : nullptr;
    if (!box) {
        Log::Warning("Contents panel: there is no lucky box of kind ", kind);
        return;
    }
    // Build may set the weights of closed rows to 0, so it has to run before the sum is taken.
    box->Build();
    if (panel) panel->SetActive(true);
    for (size_t t = 0; t < Title.size(); ++t)
        if (Title[t]) Title[t]->SetActive(static_cast<int>(t) == kind);
    float sum = 0;
    for (float w : box->newSX) sum += w;
    const FormOpenBoxOrCard* opening = controller ? controller->formOpenBoxOrCard.get() : nullptr;
    Transform* rows = AllGroup ? &AllGroup->transform() : nullptr;
    for (size_t i = 0; i < eachPresents.size(); ++i) {
        const bool hasRow = i < box->newSX.size();
        // A table whose rows are all closed shows no rows rather than dividing by 0.
        const float chance = hasRow && sum > 0 ? box->newSX[i] / sum * 100.0f : 0.0f;
        if (rows && static_cast<int>(i) < rows->childCount()) rows->GetChild(static_cast<int>(i))->gameObject().SetActive(chance != 0.0f);
        if (chance == 0.0f) continue;
        EachPresent& p = eachPresents[i];
        if (p.image && opening && i < opening->anh.size()) p.image->sprite = opening->anh[i];
        if (p.count && i < box->soLuongPhanThuong.size()) p.count->SetText("+" + std::to_string(box->soLuongPhanThuong[i]));
        if (p.percent) p.percent->SetText(PercentLabel(chance));
    }
}

void ShowInfoBox::Close() {
    if (panel) panel->SetActive(false);
}

/*
 * Draws each box kind's buttons from its stored count: a count above zero shows the free button,
 * otherwise the gem and video buttons work. UpdateVideoBox separately fills in videos left and gem
 * prices from the OpenLuckyBox objects.
 */
#include "progression/FormLuckyBox.h"

#include <algorithm>

#include "foundation/Earn_gift.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

template <class T>
T* At(const std::vector<Ref<T>>& list, int k) {
    // A list shorter than kKinds gives null for the missing kinds, which callers skip.
    return k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)].get() : nullptr;
}

}  // namespace

void FormLuckyBox::UpdateLuckyBox() {
    // Tests for the key, not a zero count, so a count spent down to 0 is not refilled.
    if (!Store::HasKey("CountNormalBox")) Store::SetInt("CountNormalBox", 1);
    UpdateEachBox();
    Earn_gift::UpBox();
}

void FormLuckyBox::UpdateEachBox() {
    for (int k = 0; k < kKinds; ++k) {
        const int n = Store::GetInt(NameCountBox[static_cast<size_t>(k)]);
        const bool owned = n > 0;
        if (GameObject* free = At(Free, k)) free->SetActive(owned);
        // With none owned the label keeps its old text.
        if (owned)
            if (Text* label = At(SL, k)) label->SetText("+" + std::to_string(n));
        if (GameObject* gem = At(PaidByGem, k)) {
            // With boxes owned the gem button stays in view, inert.
            if (Button* button = gem->GetComponent<Button>()) button->interactable = !owned;
            Transform& t = gem->transform();
            if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(!owned);
        }
        if (GameObject* video = At(VideoBox, k)) video->SetActive(!owned);
    }
}

void FormLuckyBox::UpdateVideoBox() {
    for (int k = 0; k < kKinds; ++k) {
        OpenLuckyBox* box = At(LuckyBox, k);
        if (!box) continue;
        // With 3 videos needed and 4 watched, the clamp shows 0, not -1.
        if (box->CountDownVideo)
            box->CountDownVideo->SetText(std::to_string(std::max(0, box->PriceBoxByVideo - box->VideosWatched())));
        if (box->PriceGem) box->PriceGem->SetText(std::to_string(box->GemPrice()));
    }
}

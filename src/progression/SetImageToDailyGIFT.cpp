/*
 * Fills the calendar slots once from the day records. OnCreate completes the present picture names
 * and then calls Build, which walks the slots by child position, keeps references to their labels
 * and images, and writes the texts. Dress turns a reward key into a picture and a scale. Missing
 * children turn into null pointers that the later steps skip, so an incomplete slot is filled as
 * far as it goes.
 */
#include "progression/SetImageToDailyGIFT.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Accepts a null parent and an index out of range, so calls can be nested without a test at each
// level.
GameObject* ChildAt(GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(i)->gameObject();
}

template <class T>
T* Of(GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void SetImageToDailyGIFT::OnCreate() {
    // Must precede Build, because Dress copies these names into the icons. Names that are already
    // set are kept.
    for (size_t i = 0; i < Present.size(); ++i)
        if (Present[i].empty()) Present[i] = "Reward_Present" + std::to_string(i);
    Build();
}

const ThongSoMoiNgay* SetImageToDailyGIFT::Record(int a) const {
    return a >= 0 && a < static_cast<int>(moingay.size()) ? &moingay[static_cast<size_t>(a)] : nullptr;
}

void SetImageToDailyGIFT::Dress(Image* icon, const std::string& key) const {
    if (!icon) return;
    std::string sprite;
    float scale = 0.0f;
    if (key == "gold") sprite = gold, scale = 0.4f;
    else if (key == "gem") sprite = gem, scale = 0.23f;
    // A box in the first slot showed at half the size of every other reward: one size in both.
    else if (key == "CountNormalBox") sprite = nomarlBox, scale = 1.0f;
    else if (key == "CountEpicBox") sprite = CountEpicBox, scale = 1.0f;
    else if (key == "skin2") sprite = skin2, scale = 0.25f;
    else if (key == "skin4") sprite = skin4, scale = 0.25f;
    else if (key == "skin6") sprite = skin6, scale = 0.25f;
    else if (key.rfind("Present", 0) == 0 && key.size() > 7) {
        // The key must be longer than the prefix, since std::stoi throws on an empty string. At
        // most two digits are accepted: Present3 gives n = 3 and scale 0.18, while Present100
        // gives -1 and no picture.
        const std::string digits = key.substr(7);
        const int n = digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2
                          ? std::stoi(digits) : -1;
        if (n >= 0 && n < static_cast<int>(Present.size())) {
            sprite = Present[static_cast<size_t>(n)];
            scale = n == 2 ? 0.2f : (n == 3 || n == 4) ? 0.18f : 0.15f;
        }
    }
    // An unknown or empty key leaves the icon's picture and scale as they were.
    if (!sprite.empty()) {
        icon->sprite = sprite;
        icon->transform().SetLocalScale(Vector3(scale, scale, scale));
    }
    icon->SetNativeSize();
}

void SetImageToDailyGIFT::Build() {
    // Later calls return here, so records changed after the first build do not reach the slots.
    if (built_) return;
    built_ = true;
    const int slots = AllDay ? AllDay->transform().childCount() : 0;
    // The lists have kDays entries even when AllDay has fewer children; the entries without a slot
    // stay null.
    nameDay1.assign(kDays, Ref<Text>());
    text1.assign(kDays, Ref<Text>());
    text2.assign(kDays, Ref<Text>());
    image1.assign(kDays, Ref<Image>());
    image2.assign(kDays, Ref<Image>());
    if (moingay.size() < kDays) moingay.resize(kDays);
    for (int i = 0; i < kDays && i < slots; ++i) {
        ThongSoMoiNgay& record = moingay[static_cast<size_t>(i)];
        // Overwrites whatever day text the record held: index 0 becomes 1 and index 27 becomes 28.
        record.day = std::to_string(i + 1);
        GameObject* slot = ChildAt(AllDay.get(), i);
        GameObject* rewards = ChildAt(slot, 2);
        nameDay1[i] = Of<Text>(ChildAt(ChildAt(slot, 1), 0));
        if (nameDay1[i]) nameDay1[i]->SetText(record.day);
        auto amount = [this](Text* t, const std::string& key, const std::string& count) {
            if (!t) return;
            t->SetText(key.empty() ? std::string() : "+ " + count);
            t->SetResizeTextForBestFit(true);
            if (!font.empty()) t->SetFont(font);
        };
        text1[i] = Of<Text>(ChildAt(ChildAt(rewards, 1), 0));
        text2[i] = Of<Text>(ChildAt(ChildAt(rewards, 3), 0));
        amount(text1[i].get(), record.loaianh1, record.soluong1);
        amount(text2[i].get(), record.loaianh2, record.soluong2);
        image1[i] = Of<Image>(ChildAt(ChildAt(rewards, 0), 1));
        image2[i] = Of<Image>(ChildAt(ChildAt(rewards, 2), 1));
        Dress(image1[i].get(), record.loaianh1);
        Dress(image2[i].get(), record.loaianh2);
        // A day of one reward shows one.
        if (GameObject* second = ChildAt(rewards, 2)) second->SetActive(!record.loaianh2.empty());
        if (GameObject* second = ChildAt(rewards, 3)) second->SetActive(!record.loaianh2.empty());
    }
}

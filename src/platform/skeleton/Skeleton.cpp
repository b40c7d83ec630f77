/*
 * Builds the posed bones from shared SkeletonData and keeps the chosen skin and colour state. The
 * constructor links bones to their parents once; later calls only move them back to rest or look
 * them up. Without data there are no bones, and the tint is white.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/core/Log.h"

namespace platform {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    // Parents may be listed after their children, so make every bone before linking.
    const auto& defs = data_->bones;
    std::vector<Bone*> made(defs.size(), nullptr);
    std::vector<bool> placed(defs.size(), false);
    bool progress = true;
    // Each pass places the bones whose parent is already placed. For hand (parent arm), arm
    // (parent root), root, the passes place root, then arm, then hand, so bones_ holds parents
    // before children. A pass that places nothing ends the loop.
    while (progress) {
        progress = false;
        for (size_t i = 0; i < defs.size(); ++i) {
            if (placed[i]) continue;
            Bone* parent = nullptr;
            if (!defs[i].parent.empty()) {
                int p = data_->FindBoneIndex(defs[i].parent);
                if (p < 0) {
                    Log::Warning("Skeleton \"", data_->name, "\": bone \"", defs[i].name,
                                 "\" names a missing parent \"", defs[i].parent, "\"; made a root");
                } else if (!placed[static_cast<size_t>(p)]) {
                    continue;
                } else {
                    parent = made[static_cast<size_t>(p)];
                }
            }
            bones_.push_back(std::make_unique<Bone>(defs[i].name, parent, defs[i].position));
            // The bone lives on the heap, so this pointer stays valid when bones_ grows.
            made[i] = bones_.back().get();
            placed[i] = true;
            progress = true;
        }
    }
    // What is left sits in a parent loop or hangs below one, and could never be placed above.
    for (size_t i = 0; i < defs.size(); ++i) {
        if (!placed[i]) {
            Log::Warning("Skeleton \"", data_->name, "\": bone \"", defs[i].name,
                         "\" is part of a parent loop; made a root");
            bones_.push_back(std::make_unique<Bone>(defs[i].name, nullptr, defs[i].position));
        }
    }
}

bool Skeleton::SetSkin(std::string_view skin) {
    // An empty name clears the skin and succeeds even without data; an unknown one leaves the
    // current skin in place.
    if (skin.empty() || (data_ && data_->FindSkin(skin))) {
        skin_.assign(skin);
        return true;
    }
    Log::Warning("Skeleton \"", data_ ? data_->name : std::string("(no data)"), "\" has no skin \"",
                 skin, "\"");
    return false;
}

Color Skeleton::skinTint() const {
    if (!data_ || skin_.empty()) return Color::white();
    const SkinData* s = data_->FindSkin(skin_);
    return s ? s->tint : Color::white();
}

Bone* Skeleton::FindBone(std::string_view bone) {
    for (auto& b : bones_) {
        if (b->name() == bone) return b.get();
    }
    return nullptr;
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b->SetToSetupPose();
}

// The bones are kept, so pointers from FindBone remain valid.
void Skeleton::Reset() {
    SetBonesToSetupPose();
    skin_.clear();
    flipX = false;
    color = Color::white();
}

}  // namespace platform

#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

// Redirects handles that point into a copied object tree to the matching objects of the copy.
// Handles to anything outside the tree are kept.
class RefVisitor {
public:
    explicit RefVisitor(const std::unordered_map<Object*, Object*>& map) : map_(map) {}

    template <class T>
    void operator()(Ref<T>& ref) {
        Object* o = ref.object();
        if (!o) return;
        auto it = map_.find(o);
        if (it != map_.end()) ref = Ref<T>::FromObject(it->second);
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) (*this)(r);
    }
    template <class T, size_t N>
    void operator()(std::array<Ref<T>, N>& refs) {
        for (auto& r : refs) (*this)(r);
    }

private:
    const std::unordered_map<Object*, Object*>& map_;
};

}  // namespace platform

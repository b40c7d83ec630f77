#include "enemies/FormationKind.h"

#include <utility>

namespace {

template <int... N>
LV1_W1_ALL* AddKind(platform::GameObject& o, int kind, std::integer_sequence<int, N...>) {
    LV1_W1_ALL* added = nullptr;
    // Kinds are numbered from 1; kind 30 has a class of its own.
    ((kind == N + 1 ? (added = N + 1 == 30 ? static_cast<LV1_W1_ALL*>(&o.AddComponent<Type30>())
                                           : &o.AddComponent<FormationKind<N + 1>>())
                    : nullptr),
     ...);
    return added;
}

}  // namespace

LV1_W1_ALL* AddFormationKind(platform::GameObject& o, int kind) {
    return AddKind(o, kind, std::make_integer_sequence<int, 50>{});
}

/*
 * Turns a formation number into a component: AddFormationKind checks the range and calls the
 * matching entry of a table of Add instances, each of which attaches one class and returns it as
 * its LV1_W1_ALL base.
 */
#include "enemies/FormationKind.h"

namespace {

template <class Kind>
LV1_W1_ALL* Add(platform::GameObject& o) {
    return &o.AddComponent<Kind>();
}

// The one number-to-class table; each kind's issue changes only its own line.
using Adder = LV1_W1_ALL* (*)(platform::GameObject&);
// The position is the kind number, so the order must not change; the null at 0 makes kind 1 land
// on Type1.
constexpr Adder kKinds[] = {
    nullptr,
    Add<Type1>,
    Add<Type2>,
    Add<Type3>,
    Add<Type4>,
    Add<Type5>,
    Add<Type6>,
    Add<Type7>,
    Add<Type8>,
    Add<Type9>,
    Add<Type10>,
    Add<Type11>,
    Add<Type12>,
    Add<Type13>,
    Add<Type14>,
    Add<Type15>,
    Add<Type16>,
    Add<Type17>,
    Add<Type18>,
    Add<Type19>,
    Add<Type20>,
    Add<Type21>,
    Add<Type22>,
    Add<Type23>,
    Add<Type24>,
    Add<Type25>,
    Add<Type26>,
    Add<Type27>,
    Add<Type28>,
    Add<Type29>,
    Add<Type30>,
    Add<Type31>,
    Add<Type32>,
    Add<Type33>,
    Add<Type34>,
    Add<Type35>,
    Add<Type36>,
    Add<Type37>,
    Add<Type38>,
    Add<Type39>,
    Add<Type40>,
    Add<Type41>,
    Add<Type42>,
    Add<Type43>,
    Add<Type44>,
    Add<Type45>,
    Add<Type46>,
    Add<Type47>,
    Add<Type48>,
    Add<Type49>,
    Add<Type50>,
};

}  // namespace

LV1_W1_ALL* AddFormationKind(platform::GameObject& o, int kind) {
    // These bounds must match the table: 0 would call a null entry and 51 would read past its end.
    if (kind < 1 || kind > 50) return nullptr;
    return kKinds[kind](o);
}

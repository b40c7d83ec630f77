#pragma once

#include "enemies/LV1_W1_ALL.h"
#include "enemies/Type30.h"
#include "platform/core/GameObject.h"

// Formation kind N until its own flight arrives: it carries its number and keeps the values
// the builders hand it, so a level can be built and timed.
template <int N>
class FormationKind final : public platform::Behaviour<FormationKind<N>, LV1_W1_ALL> {
public:
    int TypeNumber() const override { return N; }
};

using Type1 = FormationKind<1>;   using Type2 = FormationKind<2>;   using Type3 = FormationKind<3>;
using Type4 = FormationKind<4>;   using Type5 = FormationKind<5>;   using Type6 = FormationKind<6>;
using Type7 = FormationKind<7>;   using Type8 = FormationKind<8>;   using Type9 = FormationKind<9>;
using Type10 = FormationKind<10>; using Type11 = FormationKind<11>; using Type12 = FormationKind<12>;
using Type13 = FormationKind<13>; using Type14 = FormationKind<14>; using Type15 = FormationKind<15>;
using Type16 = FormationKind<16>; using Type17 = FormationKind<17>; using Type18 = FormationKind<18>;
using Type19 = FormationKind<19>; using Type20 = FormationKind<20>; using Type21 = FormationKind<21>;
using Type22 = FormationKind<22>; using Type23 = FormationKind<23>; using Type24 = FormationKind<24>;
using Type25 = FormationKind<25>; using Type26 = FormationKind<26>; using Type27 = FormationKind<27>;
using Type28 = FormationKind<28>; using Type29 = FormationKind<29>; using Type31 = FormationKind<31>;
using Type32 = FormationKind<32>; using Type33 = FormationKind<33>; using Type34 = FormationKind<34>;
using Type35 = FormationKind<35>; using Type36 = FormationKind<36>; using Type37 = FormationKind<37>;
using Type38 = FormationKind<38>; using Type39 = FormationKind<39>; using Type40 = FormationKind<40>;
using Type41 = FormationKind<41>; using Type42 = FormationKind<42>; using Type43 = FormationKind<43>;
using Type44 = FormationKind<44>; using Type45 = FormationKind<45>; using Type46 = FormationKind<46>;
using Type47 = FormationKind<47>; using Type48 = FormationKind<48>; using Type49 = FormationKind<49>;
using Type50 = FormationKind<50>;

// Adds the component of formation kind `kind` (1..50) to `o`; null for any other number.
LV1_W1_ALL* AddFormationKind(platform::GameObject& o, int kind);

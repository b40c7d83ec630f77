#pragma once

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"
#include "enemies/NumberedKind.h"
#include "enemies/Type1.h"
#include "enemies/Type30.h"
#include "platform/core/GameObject.h"

// Formation kind N until its own flight arrives: it carries its number, keeps the values the
// builders hand it and brings the members out of their unseen waiting places into a plain
// grid, then hands over, so a level that uses the kind can be played.
template <int N>
class FormationKind final : public NumberedKind<FormationKind<N>, N> {
public:
    void OnActivate() override {
        FormationMoves moves(*this);
        constexpr int kColumns = 7;
        const float f = Done_GameController::heSoTiLeManHinh;
        int n = 0;
        for (int g = 0; g < LV1_W1_ALL::kGroups; ++g)
            for (int i = 0; i < moves.count(g); ++i, ++n) {
                const platform::Vector3 cell((static_cast<float>(n % kColumns) - 3.0f) * 0.6f * f,
                                             (3.4f - 0.6f * static_cast<float>(n / kColumns)) * f, 0.0f);
                FormationMoves::Move(*moves.member(g, i), cell, {2.0f, 0.0f, {}, FormationMoves::Space::World});
            }
        moves.HandOver(FormationMoves::Policy::Always, 2.5f);
    }
};

// The kinds by number; each kind's own class replaces its placeholder line here.
using Type2 = FormationKind<2>;
using Type3 = FormationKind<3>;
using Type4 = FormationKind<4>;
using Type5 = FormationKind<5>;
using Type6 = FormationKind<6>;
using Type7 = FormationKind<7>;
using Type8 = FormationKind<8>;
using Type9 = FormationKind<9>;
using Type10 = FormationKind<10>;
using Type11 = FormationKind<11>;
using Type12 = FormationKind<12>;
using Type13 = FormationKind<13>;
using Type14 = FormationKind<14>;
using Type15 = FormationKind<15>;
using Type16 = FormationKind<16>;
using Type17 = FormationKind<17>;
using Type18 = FormationKind<18>;
using Type19 = FormationKind<19>;
using Type20 = FormationKind<20>;
using Type21 = FormationKind<21>;
using Type22 = FormationKind<22>;
using Type23 = FormationKind<23>;
using Type24 = FormationKind<24>;
using Type25 = FormationKind<25>;
using Type26 = FormationKind<26>;
using Type27 = FormationKind<27>;
using Type28 = FormationKind<28>;
using Type29 = FormationKind<29>;
using Type31 = FormationKind<31>;
using Type32 = FormationKind<32>;
using Type33 = FormationKind<33>;
using Type34 = FormationKind<34>;
using Type35 = FormationKind<35>;
using Type36 = FormationKind<36>;
using Type37 = FormationKind<37>;
using Type38 = FormationKind<38>;
using Type39 = FormationKind<39>;
using Type40 = FormationKind<40>;
using Type41 = FormationKind<41>;
#include "enemies/Type42.h"
#include "enemies/Type43.h"
#include "enemies/Type44.h"
#include "enemies/Type45.h"
#include "enemies/Type46.h"
#include "enemies/Type47.h"
#include "enemies/Type48.h"
#include "enemies/Type49.h"
#include "enemies/Type50.h"

// Adds the component of formation kind `kind` (1..50) to `o`; null for any other number.
LV1_W1_ALL* AddFormationKind(platform::GameObject& o, int kind);

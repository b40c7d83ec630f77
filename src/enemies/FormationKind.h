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
#include "enemies/Type2.h"
#include "enemies/Type3.h"
#include "enemies/Type4.h"
#include "enemies/Type5.h"
#include "enemies/Type6.h"
#include "enemies/Type7.h"
#include "enemies/Type8.h"
#include "enemies/Type9.h"
#include "enemies/Type10.h"
#include "enemies/Type11.h"
#include "enemies/Type12.h"
#include "enemies/Type13.h"
#include "enemies/Type14.h"
#include "enemies/Type15.h"
#include "enemies/Type16.h"
#include "enemies/Type17.h"
#include "enemies/Type18.h"
#include "enemies/Type19.h"
#include "enemies/Type20.h"
#include "enemies/Type21.h"
#include "enemies/Type22.h"
#include "enemies/Type23.h"
#include "enemies/Type24.h"
#include "enemies/Type25.h"
#include "enemies/Type26.h"
#include "enemies/Type27.h"
#include "enemies/Type28.h"
#include "enemies/Type29.h"
#include "enemies/Type31.h"
#include "enemies/Type32.h"
#include "enemies/Type33.h"
#include "enemies/Type34.h"
#include "enemies/Type35.h"
#include "enemies/Type36.h"
#include "enemies/Type37.h"
#include "enemies/Type38.h"
#include "enemies/Type39.h"
#include "enemies/Type40.h"
#include "enemies/Type41.h"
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

#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"

class Done_GameController;
class FirstPlay;
class UIcontroler;

// One look of a fighter: its name, what unlocks it and the keys it is kept under.
struct TungSkin {
    int somanhcanthiet = 0;        // pieces needed
    std::string nameSkin;          // shown name
    std::string mota;              // description
    std::string tenManhSkin;       // stored piece counter
    std::string skinPlayerPreft;   // owned key ("type" + fighter for the skin)
};

// One fighter's two looks (0 the default, 1 the skin) and the widgets of its page.
struct Skin {
    std::vector<TungSkin> tungSkin;
    platform::Ref<platform::GameObject> group;  // the carousel; its children are the look cards
    platform::Ref<platform::Text> NameKill, Mota, SoManhGhep;
    platform::Ref<platform::GameObject> muaVaGhep;       // assemble
    platform::Ref<platform::GameObject> MacSkinObject;   // wear area
    platform::Ref<platform::GameObject> hienThiUseSkin;  // wear button
    platform::Ref<platform::GameObject> UnUsedSkin;      // take-off button
};

// The skins panel inside the fighter hangar: a two-look carousel per fighter, assembling from
// pieces, wearing and taking off, and the test flight.
class ControlSkin : public platform::Behaviour<ControlSkin> {
public:
    static constexpr int kFighters = 7;
    static constexpr float kStep = 293.0f;  // the carousel's slot distance
    static inline ControlSkin* controlSkin = nullptr;

    std::vector<Skin> myskin = std::vector<Skin>(kFighters);
    platform::Ref<platform::GameObject> skin;  // the panel; child k is fighter k's page
    std::array<int, kFighters> sohieu{};
    // 1 for a fighter whose skin is worn for this battle only (a test flight).
    std::array<int, kFighters> sohieuskinTamthoi{};
    std::vector<platform::Vector3> vitri;
    bool isMoving = true;
    float timeMove = 0.2f;
    float Scale = 1.2f;
    platform::Color dark = platform::Color(1.0f, 1.0f, 1.0f, 120.0f / 255.0f);
    platform::Color lightt = platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
    platform::Ref<platform::GameObject> thongBaoChuaDuManh;
    bool isTestSkin = false;
    float healthBossTest = 0.0f;
    platform::Ref<platform::GameObject> ShopBTN;
    platform::Ref<FirstPlay> firstPlay;
    platform::Ref<Done_GameController> controller;
    platform::Ref<UIcontroler> UI;
    // Show the fighter-sale panel on the next return home.
    static inline bool OpenPanelSaleFighter = false;

    // Fighter k's skin is worn or tried: the one test every skin-dependent part uses. The wear
    // key is passed in so that a caller on a hot path builds it once.
    static bool SkinActive(int fighter, const std::string& wearKey);
    static bool SkinActive(int fighter);
    static std::string WearKey(int fighter) { return "mactype" + std::to_string(fighter); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OPEN();
    void OpenSkins(int page);
    void CloseSkins();

    void Next();
    void Previous();

    void UpdateSkin(int look);
    void CheckUseSkin(int look);
    void OpenSkin(int look);
    void UpdateManhGhep();

    void Ghep(int look);
    void MacSkin();
    void UnUsedSkin();
    void ThaySkin(int look);

    void TestFighter(int look);
    void TestFighter();

    // The fighter shown in the hangar, 0 when there is none.
    int Current() const;

private:
    bool HasCarousel(int fighter) const;
    const TungSkin* Look(int fighter, int look) const;
    std::string WornKey(int fighter) const;
    void Turn(bool next);
    platform::Routine Set1(int fighter);
    platform::Routine Set2(int fighter);
    platform::Routine BatDau(int fighter, int look);
};

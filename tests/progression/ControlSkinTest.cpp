/*
 * Runs the real main scene with the hangar open and checks how fighter skins are loaded,
 * assembled, worn, tried and listed. A skin's state lives in three stored keys per fighter i:
 * "skin<i>" counts pieces, "type<i>" marks the skin as owned and "mactype<i>" as worn. A trial
 * flight is kept in sohieuskinTamthoi and not in the store. Most tests write the keys, call the
 * method a button would call, and read the result from the scene objects. The table test instead
 * feeds JSON text to the loader in a bare world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "common/ReturningPlayer.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "progression/SetSkin.h"
#include "scene/SceneBuilder.h"
#include "scene/screens/SkinScene.h"
#include "screens/ControlInventory.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// An empty reference counts as not shown, and so does an active object under an inactive parent.
// EXPECT_FALSE on this therefore also passes when the object does not exist at all.
bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// The authored scene with the hangar open on `fighter` and its skins page shown.
struct Skins {
    TestWorld w;
    Done_GameController* c = nullptr;
    FormFighter* f = nullptr;
    ControlSkin* s = nullptr;

    // The order matters. The seed writes its keys after the TestWorld exists but before the scene
    // loads, so that whatever reads the store at start sees them. The controllers are picked up
    // only once the scene has run for half a second. The fighter is chosen after the ring's first
    // spin, then OpenPlayer and OPEN draw its page.
    explicit Skins(int fighter = 2, const std::function<void()>& seed = {}) {
        if (seed) seed();
        w->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        w->LoadScene(scene::kMainScene);
        w.StepSeconds(0.5);
        c = Done_GameController::Current;
        f = c->UIcontrol->formFighter.get();
        s = ControlSkin::controlSkin;
        f->Open();
        w.StepSeconds(1.0);  // the ring's first spin
        f->showing_player = fighter;
        f->OpenPlayer();
        s->OPEN();
    }
    // Follows showing_player on every call, so it gives the page of whichever fighter the hangar
    // shows at that moment.
    Skin& page() const { return s->myskin[static_cast<size_t>(f->showing_player)]; }
    std::string Errors() const {
        std::string errors;
        for (const auto& line : w.log())
            if (line.level == LogLevel::Error) errors += line.text + "\n";
        return errors;
    }
    // Card k is the k-th child of the page's group, and its picture sits on that card's first
    // child. The tests read card 2 as the one in the centre.
    std::string CardSprite(int k) const {
        Transform& card = *page().group->transform().GetChild(k);
        return card.GetChild(0)->gameObject().GetComponent<Image>()->sprite;
    }
};

}  // namespace

TEST(Skins, EveryFighterHasTwoLooksWhosePieceAndOwnedKeysTheBoxesUse) {
    Skins k;
    EXPECT_EQ(k.Errors(), "");
    for (int i = 0; i < ControlSkin::kFighters; ++i) {
        // Look 0 is the plain fighter and look 1 the skin. The key names must carry the fighter's
        // own index, "skin3" and "type3" for fighter 3, because other code builds or reads those
        // names directly. With an empty store every piece label starts at "0/".
        const Skin& page = k.s->myskin[static_cast<size_t>(i)];
        ASSERT_EQ(page.tungSkin.size(), 2u) << i;
        EXPECT_TRUE(page.group) << i;
        EXPECT_EQ(page.tungSkin[1].tenManhSkin, "skin" + std::to_string(i));
        EXPECT_EQ(page.tungSkin[1].skinPlayerPreft, "type" + std::to_string(i));
        EXPECT_EQ(page.SoManhGhep->text(), "0/" + std::to_string(page.tungSkin[1].somanhcanthiet)) << i;
    }
    EXPECT_TRUE(Shown(k.s->skin));
    EXPECT_TRUE(Shown(k.page().group));
    EXPECT_EQ(k.page().NameKill->text(), k.page().tungSkin[0].nameSkin);
    EXPECT_FALSE(Shown(k.page().muaVaGhep)) << "look 0 is always there";
    EXPECT_TRUE(Shown(k.page().UnUsedSkin)) << "look 0 is worn";
    k.s->CloseSkins();
    EXPECT_FALSE(Shown(k.s->skin));
}

TEST(Skins, BadTableRecordsAreLoggedWithTheirPlaceAndGetNoSkin) {
    TestWorld w;
    ControlSkin& s = w.Create("Skins").AddComponent<ControlSkin>();
    // This valid record comes first in every table, so each case also shows that a bad neighbour
    // does not cost fighter 0 its looks. It is record 0, which is why the messages below speak of
    // record 1.
    const std::string good0 =
        R"({"fighter":0,"looks":[{"nameSkin":"A","mota":"","somanhcanthiet":0,"tenManhSkin":"","skinPlayerPreft":""},)"
        R"({"nameSkin":"B","mota":"","somanhcanthiet":5,"tenManhSkin":"skin0","skinPlayerPreft":"type0"}]})";
    struct Case {
        const char* what;
        std::string row1;
        const char* logged;
    };
    const std::string look0 = R"({"nameSkin":"A","mota":"","somanhcanthiet":0,"tenManhSkin":"","skinPlayerPreft":""})";
    for (const Case& k : {
             // The key must match the record's own fighter: "type3" on fighter 1 would let one
             // fighter's skin unlock another's, so the record is refused.
             Case{"owned key of another fighter",
                  R"({"fighter":1,"looks":[)" + look0 +
                      R"(,{"nameSkin":"B","mota":"","somanhcanthiet":5,"tenManhSkin":"skin1","skinPlayerPreft":"type3"}]})",
                  "record 1 (fighter 1): the skin's owned key is \"type3\""},
             Case{"no pieces needed",
                  R"({"fighter":1,"looks":[)" + look0 +
                      R"(,{"nameSkin":"B","mota":"","somanhcanthiet":0,"tenManhSkin":"skin1","skinPlayerPreft":"type1"}]})",
                  "record 1 (fighter 1): the skin needs 0 pieces"},
             Case{"a field missing", R"({"fighter":1,"looks":[)" + look0 + R"(,{"nameSkin":"B"}]})", "record 1 (fighter 1)"},
             Case{"one look", R"({"fighter":1,"looks":[)" + look0 + "]}", "record 1 (fighter 1): has 1 looks, not 2"},
             Case{"no fighter", R"({"looks":[]})", "record 1 names no fighter"},
         }) {
        // Without this a message left by the previous case could satisfy the check for the next
        // one.
        w.ClearLog();
        scene::SkinScene::LoadSkins(s, R"({"skins":[)" + good0 + "," + k.row1 + "]}", "data/Skins.json");
        EXPECT_TRUE(w.LogContains(std::string("Skin table data/Skins.json: ") + k.logged)) << k.what << "\n" << w.LogText();
        EXPECT_EQ(s.myskin[0].tungSkin.size(), 2u) << k.what << ": the good record stays";
        EXPECT_TRUE(s.myskin[1].tungSkin.empty()) << k.what;
    }
    w.ClearLog();
    scene::SkinScene::LoadSkins(s, "{not json", "data/Skins.json");
    EXPECT_TRUE(w.LogContains("Skin table data/Skins.json: not readable")) << w.LogText();
    // The earlier loads filled this page, so finding it empty shows that unreadable text clears
    // the old looks and does not leave them standing.
    EXPECT_TRUE(s.myskin[0].tungSkin.empty());
}

TEST(Skins, AssemblingNeedsThePiecesKeepsThemAndNeverAssemblesAnOwnedLookAgain) {
    Skins k(4);
    const TungSkin look = k.page().tungSkin[1];
    // One piece short is the nearest miss and must be refused with the notice; exactly the needed
    // number, set further down, must be enough.
    Store::SetInt(look.tenManhSkin, look.somanhcanthiet - 1);
    k.s->Ghep(1);
    EXPECT_FALSE(Store::HasKey(look.skinPlayerPreft));
    EXPECT_TRUE(Shown(k.s->thongBaoChuaDuManh));
    // Put away by hand, so that the later checks for a hidden notice really test the calls after
    // this one.
    k.s->thongBaoChuaDuManh->SetActive(false);

    Store::SetInt(look.tenManhSkin, look.somanhcanthiet);
    k.s->Ghep(1);
    EXPECT_EQ(Store::GetInt(look.skinPlayerPreft), 1);
    EXPECT_EQ(Store::GetInt(look.tenManhSkin), look.somanhcanthiet) << "the pieces stay";
    EXPECT_TRUE(Shown(k.page().MacSkinObject));
    EXPECT_FALSE(Shown(k.page().muaVaGhep));
    EXPECT_FALSE(Shown(k.s->thongBaoChuaDuManh));

    // Owned, with the pieces gone elsewhere: a stale tap neither fails nor assembles again.
    Store::SetInt(look.tenManhSkin, 0);
    k.s->Ghep(1);
    EXPECT_EQ(Store::GetInt(look.skinPlayerPreft), 1);
    EXPECT_FALSE(Shown(k.s->thongBaoChuaDuManh));
    EXPECT_TRUE(Shown(k.page().MacSkinObject));
}

TEST(Skins, TheCarouselMovesOncePerMoveAndWearingFollowsTheLookItShows) {
    // The stored "type1" makes the skin owned from the start, so the page offers to wear it and
    // not to assemble it.
    Skins k(1, [] { Store::SetInt("type1", 1); });
    EXPECT_EQ(k.CardSprite(2), "fighter blue");
    k.s->Next();
    // This call has to be dropped, not queued: with two moves sohieu[1] would not end at 1.
    k.s->Next();  // while the first move runs
    k.w.StepSeconds(0.5);
    EXPECT_EQ(k.s->sohieu[1], 1);
    // Despite its name, this flag is expected to be true once the move has settled.
    EXPECT_TRUE(k.s->isMoving);
    EXPECT_EQ(k.CardSprite(2), "fighter blue skin") << "the skin card is now in the centre";
    EXPECT_EQ(k.page().NameKill->text(), k.page().tungSkin[1].nameSkin);
    EXPECT_TRUE(Shown(k.page().hienThiUseSkin)) << "owned, not worn";

    k.s->MacSkin();
    EXPECT_EQ(Store::GetInt("mactype1"), 1);
    // The UnUsedSkin object shows while the displayed look is the one worn; hienThiUseSkin shows
    // when it is owned but not worn.
    EXPECT_TRUE(Shown(k.page().UnUsedSkin));
    k.s->UnUsedSkin();
    EXPECT_FALSE(Store::HasKey("mactype1"));
    EXPECT_TRUE(Shown(k.page().hienThiUseSkin));

    // Written directly so that there is a worn skin for MacSkin to remove. Look 0 has no worn key
    // of its own; wearing it means that "mactype1" is gone.
    Store::SetInt("mactype1", 1);
    k.s->Previous();
    k.w.StepSeconds(0.5);
    EXPECT_EQ(k.s->sohieu[1], 0);
    EXPECT_EQ(k.CardSprite(2), "fighter blue");
    k.s->MacSkin();
    EXPECT_FALSE(Store::HasKey("mactype1")) << "wearing look 0 takes the skin off";
    // The cards keep their four slots.
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(k.page().group->transform().GetChild(c)->localPosition().x, k.s->vitri[static_cast<size_t>(c)].x, 0.5f);
}

TEST(Skins, ATestFlightOfAnUnownedSkinFliesItAndLeavesNoKeyBehind) {
    Skins k(5);
    // Picks the skin without moving the carousel. No "type5" is stored, so the fighter flies a
    // skin the player does not own.
    k.s->sohieu[5] = 1;
    k.s->TestFighter();
    EXPECT_TRUE(k.s->isTestSkin);
    EXPECT_FALSE(Shown(k.s->ShopBTN));
    EXPECT_FALSE(Shown(k.f->BackGroundFighter));
    // Long enough for the flight to be under way before its state is read.
    k.w.StepSeconds(4.5);
    EXPECT_EQ(k.s->sohieuskinTamthoi[5], 1);
    EXPECT_TRUE(ControlSkin::SkinActive(5));
    // The trial gives 10000 lives, and the check leaves room for one lost during the seconds just
    // played.
    EXPECT_GE(k.c->mang, 10000 - 1);
    EXPECT_EQ(k.c->loaibaybay, 5);
    EXPECT_EQ(k.Errors(), "");

    k.c->HomeBtn();
    EXPECT_FALSE(k.s->isTestSkin);
    // Clearing this entry is what ends the look: SkinActive was true through it alone, with
    // neither key stored. If it stayed set, the skin would go on counting as active after the
    // trial.
    EXPECT_EQ(k.s->sohieuskinTamthoi[5], 0);
    EXPECT_FALSE(ControlSkin::SkinActive(5));
    EXPECT_FALSE(Store::HasKey("type5"));
    EXPECT_FALSE(Store::HasKey("mactype5"));
    EXPECT_TRUE(Shown(k.s->ShopBTN));
    EXPECT_TRUE(Shown(k.f->BackGroundFighter)) << "the trial returns to the hangar";
}

TEST(Skins, TheHangarPicturesAndSparklesShowTheWornOrTriedLook) {
    Skins k(3);
    Image& model = *k.f->typeplayer_2_type[3]->GetComponent<Image>();
    EXPECT_EQ(model.sprite, "fighter gold");
    Store::SetInt("mactype3", 1);
    // The picture is chosen when OpenPlayer runs, so every change to a key or to the trial entry
    // is followed by another call before the sprite is read.
    k.f->OpenPlayer();
    EXPECT_EQ(model.sprite, "fighter gold skin");
    SetSkin& sparkle = *k.f->typeplayer_2_type[3]->transform().Find("Sparkle")->gameObject().GetComponent<SetSkin>();
    // patical1 belongs to the skin and patical2 to the plain look, and only one of them shows at a
    // time.
    EXPECT_TRUE(Shown(sparkle.patical1));
    EXPECT_FALSE(Shown(sparkle.patical2));
    Store::DeleteKey("mactype3");
    k.s->sohieuskinTamthoi[3] = 1;
    k.f->OpenPlayer();
    EXPECT_EQ(model.sprite, "fighter gold skin") << "a trial shows the skin too";
    k.s->sohieuskinTamthoi[3] = 0;
    k.f->OpenPlayer();
    EXPECT_EQ(model.sprite, "fighter gold");
    EXPECT_TRUE(Shown(sparkle.patical2));
}

TEST(Inventory, CountsAndOwnedLooksShowTheStoreAndMissingOnesAsZeroAndDark) {
    // One key for each kind of row: a booster, a lucky box, skin pieces and an owned skin.
    // Everything else is left out of the store and must read as zero or dark.
    Skins k(0, [] {
        Store::SetInt("Present7", 3);
        Store::SetInt("CountEpicBox", 2);
        Store::SetInt("skin4", 5);
        Store::SetInt("type4", 1);
    });
    GameObject& panel = k.f->transform().Find("InventoryPanel")->gameObject();
    panel.SetActive(true);
    const ControlInventory& inv = *panel.GetComponent<ControlInventory>();
    auto label = [](const Ref<GameObject>& rows, int r) {
        return rows->transform().GetChild(r)->GetChild(0)->GetChild(0)->gameObject().GetComponent<Text>()->text();
    };
    auto colour = [](const Ref<GameObject>& rows, int r) {
        return rows->transform().GetChild(r)->GetChild(0)->gameObject().GetComponent<Image>()->color();
    };
    // The eleven boosters are split over two rows of objects: 0 to 4 in Boostertop, 5 to 10 in
    // Boosterbot. Present7 is thus row 7 - 5 = 2 of the lower one, checked below against a literal
    // 3 so that the loop cannot pass on zeros alone.
    for (int b = 0; b < 11; ++b)
        EXPECT_EQ(label(b < 5 ? inv.Boostertop : inv.Boosterbot, b < 5 ? b : b - 5),
                  std::to_string(Store::GetInt("Present" + std::to_string(b))))
            << b;
    EXPECT_EQ(label(inv.Boosterbot, 2), "3") << "Present7";
    EXPECT_EQ(label(inv.LuckyBox, 1), "2");
    EXPECT_EQ(label(inv.LuckyBox, 4), "0");
    EXPECT_EQ(label(inv.Puzzle_pieces, 4), "5/" + std::to_string(k.s->myskin[4].tungSkin[1].somanhcanthiet));
    EXPECT_EQ(label(inv.Puzzle_pieces, 6), "0/" + std::to_string(k.s->myskin[6].tungSkin[1].somanhcanthiet));
    EXPECT_EQ(colour(inv.Skin, 4).a, 1.0f);
    EXPECT_EQ(colour(inv.Skin, 4).r, 1.0f);
    // An unowned look is tinted with the panel's dark colour, an owned one stays white; comparing
    // the red channel is enough to tell them apart.
    EXPECT_EQ(colour(inv.Skin, 3).r, inv.dark.r);
    EXPECT_EQ(colour(inv.fighter, 0).r, 1.0f) << "the first fighters are owned from the start";
    EXPECT_EQ(colour(inv.fighter, 6).r, inv.dark.r);
}

#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

namespace platform {
class ScrollSnap;
class Scrollbar;
}  // namespace platform
class FireAnim;
class PopupPaper;
class UIcontroler;

// The transformers screen: each fighter's transformer is bought with cards of its own kind
// once the fighter is owned, then levelled with more cards; an owned one raises its fighter's
// shot damage.
class FormTranformer : public platform::Behaviour<FormTranformer, FormBase> {
public:
    static constexpr int total_num_player = 7;
    static constexpr const char* kDefaultCardPrefix = "CountCardTranform";

    enum class TypeTranform { type1, type2, type3, type4, type5, type6, type7 };

    struct InfoTranform {
        // The transformer's card count is stored under this prefix and its index.
        std::string namePrefabCard = kDefaultCardPrefix;
        std::string namePrefabUpgradeTranform = "UpgradeTransform";
        TypeTranform typeTranform = TypeTranform::type1;
        int priceCard = 0;
        int dameIncreaseAfterUnlock = 0;      // percent, at level 0
        int dameIncreeseEachCardUpgrade = 0;  // percent per level
        int maxLevelTranformer = 0;
        std::vector<int> cardToUpgrade;       // by the current level
        std::string spriteCard;               // the picture of the transformer's card
        // Set by the load check; a record that failed it offers no purchase and no level.
        bool checked = true;
    };

    std::vector<InfoTranform> infoTranforms = std::vector<InfoTranform>(total_num_player);
    int showing_player = 0;

    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::Text>;
    using ImageRef = platform::Ref<platform::Image>;
    std::array<ObjectRef, total_num_player> typeplayer_mini, typeplayer_mini2, typeplayer_2_type, giamaybay;
    std::array<ObjectRef, 4> NoteUpgrade;
    ObjectRef topPlayer, midPlayer, botPlayer;
    ObjectRef streng, buy_plane;
    TextRef priceGoldPlane;
    ImageRef BieuTuongMua;
    TextRef power, price_power, Price_Video_power, textUpdateCard, dameEachUpgrade, dameAllBuyTransform;
    TextRef Fighter_CP, Total_CP;
    ObjectRef power_image, upgrade_pow, maxbtn_pow;
    ImageRef ImagePower, ImgAddCard;
    ObjectRef Previous, Next;
    platform::Ref<platform::ScrollSnap> chosenByDrag;
    platform::Ref<platform::Scrollbar> Fighter_Bar;
    platform::Ref<FireAnim> fireanim;
    ObjectRef imagePlane, BackGroundFighter;
    platform::Ref<UIcontroler> uIcontroler;
    platform::Ref<PopupPaper> language;

    FormTranformer();

    void Open() override;
    void Close() override;

    void OpenPlayer();
    void NextPlayer();
    void PreviousPlayer();
    void ChosenPlayer(int a);
    void MoveByDrag();
    void MoveBarFighter(platform::Vector2 a);

    void BuyByGold();
    void Upgrade_power();
    void UpdateCard();
    // The bonus as a fraction; 0 while fighter `noHero`'s transformer is not owned. Read for
    // every bullet, so it builds no key.
    float DameIncrease(int noHero) const;
    void AddMoreCardTransformer();

    // Checks a record's list lengths against its maximum; logs a bad one with its fighter and
    // file and marks it so that it offers nothing.
    bool CheckRecord(int fighter, const std::string& file);

private:
    // The stored keys, built once per prefix: the bullets must not build them per shot.
    mutable std::array<std::string, total_num_player> cardKeys_, levelKeys_;

    void MovePlayer(int a);
    void PriceOfPlane();
    void Show_strength();
    void LockPopup(const std::string& text);
    void Sound(const char* which);
    const std::string& CardKey(int i) const;
    const std::string& LevelKey(int i) const;
};

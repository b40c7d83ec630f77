/*
 * Follows a translated text from the choice of table to the label on screen. LocalizationManager
 * picks and loads a table, LocalizedText looks up its key, applies case and decorations and writes
 * the Text beside it, and a posted ChangeLanguage makes live labels do so again. The tests of
 * NotificationCenter and TextCase cover the two helpers underneath.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/DeviceLanguage.h"
#include "common/TestWorld.h"
#include "foundation/LocalizationManager.h"
#include "foundation/LocalizedText.h"
#include "foundation/NotificationCenter.h"
#include "foundation/TextCase.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

using namespace platform;
using testing_support::DeviceLanguage;
using testing_support::TestWorld;

namespace {

LocalizationManager& MakeManager(TestWorld& w) {
    return w.Create("LocalizationManager").AddComponent<LocalizationManager>();
}

// A label whose LocalizedText is set up by `setUp` before the label first shows.
template <class SetUp>
LocalizedText& MakeLabel(TestWorld& w, SetUp setUp) {
    GameObject& label = w.Create("Label");
    // Switching the label on is what makes it look up its text, so key and options must be in
    // place before; on an active object they would come too late.
    label.SetActive(false);
    label.AddComponent<Text>("placeholder");
    LocalizedText& localized = label.AddComponent<LocalizedText>();
    setUp(localized);
    label.SetActive(true);
    return localized;
}

}  // namespace

TEST(LocalizationManager, ChoosesTheTableFromTheStoreThenTheDevice) {
    struct Case {
        int stored;  // -1: no stored choice
        const char* locale;
        const char* table;
    };
    // The first two cases set the store against the device: stored 1 loads paperVI on an English
    // device, and stored 0 loads paperEN on a Vietnamese one. The rest store nothing and go by the
    // locale, with German falling back to English.
    for (const Case& c : {Case{1, "en_US.UTF-8", "paperVI"}, Case{0, "vi_VN.UTF-8", "paperEN"},
                          Case{-1, "es_ES.UTF-8", "paperSP"}, Case{-1, "ja_JP.UTF-8", "paperJA"},
                          Case{-1, "pt_BR.UTF-8", "paperPO"}, Case{-1, "vi_VN.UTF-8", "paperVI"},
                          Case{-1, "de_DE.UTF-8", "paperEN"}}) {
        DeviceLanguage device(c.locale);
        TestWorld w;
        if (c.stored >= 0) Store::SetInt("SetLanguage", c.stored);
        LocalizationManager& manager = MakeManager(w);
        EXPECT_TRUE(w.LogContains(std::string("Language table \"") + c.table + "\" loaded")) << c.table;
        EXPECT_TRUE(manager.GetIsReady());
        EXPECT_EQ(manager.GetLocalizedValue("no such key"), "Localized text not found");
    }
}

TEST(LocalizationManager, ALaterManagerRemovesItselfAndChoosingPostsTheChange) {
    TestWorld w;
    LocalizationManager& first = MakeManager(w);
    // The Ref turns false once its object is destroyed, which is how the removal is seen.
    Ref<GameObject> second(&w.Create("Second"));
    second->AddComponent<LocalizationManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalizationManager::instance, &first);

    first.ChooseLanguage("paperVI");
    EXPECT_EQ(first.GetLocalizedValue("Level"), "Màn");
    // No label listens yet.
    EXPECT_TRUE(w.LogContains("Notify list not found in PostNotification: ChangeLanguage"));
    // Choosing a table here loads it but stores no choice, so SetLanguage stays absent.
    EXPECT_FALSE(Store::HasKey("SetLanguage"));

    // A table that cannot be read posts nothing.
    w.ClearLog();
    first.ChooseLanguage("paperKO");
    EXPECT_TRUE(w.LogContains("Language table \"Xml/PAPER/paperKO\" is missing"));
    EXPECT_FALSE(w.LogContains("Notify list not found"));
    // The failed load does not leave the Vietnamese table from before in use: Level is now
    // unknown.
    EXPECT_EQ(first.GetLocalizedValue("Level"), "Localized text not found");
}

TEST(LocalizedText, CaseOptionsAndDecorations) {
    TestWorld w;
    LocalizationManager& manager = MakeManager(w);
    manager.localizedText["Mixed"] = "lEVEL uP";
    manager.localizedText["Caps"] = "VIP reward";
    manager.localizedText["Viet"] = "phần thưởng đặc biệt";
    struct Case {
        const char* key;
        void (*options)(LocalizedText&);
        const char* shown;
    };
    // isUpperFrChar raises the first letter and lowers the rest; isUpperAllFrChar does so word by
    // word but leaves a word in capitals, such as VIP, alone. The isHaveSpecial options used here
    // append ":", "..." and ">>". Without isSmallText the whole text goes to capitals.
    const Case cases[] = {
        {"Mixed", [](LocalizedText& l) { l.isSmallText = true; }, "lEVEL uP"},
        {"Mixed", [](LocalizedText& l) { l.isSmallText = l.isUpperFrChar = true; }, "Level up"},
        {"Mixed", [](LocalizedText& l) { l.isSmallText = l.isUpperAllFrChar = true; }, "Level Up"},
        {"Caps", [](LocalizedText& l) { l.isSmallText = l.isUpperAllFrChar = true; }, "VIP Reward"},
        {"Viet", [](LocalizedText& l) { l.isSmallText = l.isHaveSpecial = true; }, "phần thưởng đặc biệt:"},
        {"Viet", [](LocalizedText&) {}, "PHẦN THƯỞNG ĐẶC BIỆT"},  // big font: capitals
        {"Caps", [](LocalizedText& l) { l.isSmallText = l.isHaveSpecial2 = l.isHaveSpecial3 = true; }, "VIP reward...>>"},
    };
    for (const Case& c : cases) {
        LocalizedText& label = MakeLabel(w, [&](LocalizedText& l) { c.options(l); });
        label.SetLanguage(c.key);
        EXPECT_EQ(label.GetComponent<Text>()->text(), c.shown) << c.shown;
        EXPECT_EQ(label.GetComponent<Text>()->fontStyle(), FontStyle::Italic);
    }
}

TEST(LocalizedText, BigFontLabelsTurnUpperCaseFromTheirFirstFrame) {
    TestWorld w;
    MakeManager(w);
    LocalizedText& big = MakeLabel(w, [](LocalizedText& l) { l.key = Key::Level; });
    LocalizedText& small = MakeLabel(w, [](LocalizedText& l) {
        l.key = Key::Level;
        l.isSmallText = true;
    });
    w.Step();
    EXPECT_EQ(big.GetComponent<Text>()->text(), "LEVEL");
    EXPECT_TRUE(big.isUpper);
    EXPECT_EQ(small.GetComponent<Text>()->text(), "Level");
}

TEST(LocalizedText, ComposedLabelsAndAnEmptyTextThatLeavesTheLabelAlone) {
    TestWorld w;
    LocalizationManager& manager = MakeManager(w);
    LocalizedText& composed = MakeLabel(w, [](LocalizedText& l) {
        l.isSmallText = true;
        l.isHaveSpecial4 = true;
        // A pair shows its literal if it has one, else the text of its key, so the second gives 5
        // and not Level. A space follows each part, hence the two spaces before the closing mark.
        l.multiKeyTexts = {{Key::Level, ""}, {Key::Level, "5"}};
    });
    EXPECT_EQ(composed.GetComponent<Text>()->text(), "<< Level 5  >>");
    EXPECT_EQ(composed.text.get(), composed.GetComponent<Text>());

    manager.localizedText["Empty"] = "";
    LocalizedText& empty = MakeLabel(w, [](LocalizedText& l) {
        l.isSmallText = true;
        l.isUpperFrChar = true;
        l.isNotLocalize = true;
    });
    // FirstLetterToUpperCase throws on an empty string, so with isUpperFrChar set the empty text
    // has to be dropped before it gets there.
    empty.SetLanguage("Empty");
    EXPECT_EQ(empty.GetComponent<Text>()->text(), "placeholder");
    EXPECT_THROW(LocalizedText::FirstLetterToUpperCase(""), std::invalid_argument);
}

TEST(LocalizedText, ALanguageChangeReachesEveryLiveLabelOnce) {
    TestWorld w;
    LocalizationManager& manager = MakeManager(w);
    LocalizedText& label = MakeLabel(w, [](LocalizedText& l) {
        l.key = Key::claim;
        l.isSmallText = true;
    });
    Ref<GameObject> gone(&MakeLabel(w, [](LocalizedText& l) { l.key = Key::claim; }).gameObject());
    label.gameObject().SetActive(false);
    label.gameObject().SetActive(true);  // registers again: still one entry
    // Two labels are alive, label and gone; the one switched off and on must not be listed twice,
    // or a change would reach it twice.
    EXPECT_EQ(NotificationCenter::DefaultCenter().notifications["ChangeLanguage"].size(), 2u);
    Destroy(gone.get());

    manager.ChooseLanguage("paperSP");
    EXPECT_EQ(label.GetComponent<Text>()->text(), "Reclamar");
    // The destroyed label's entry has been dropped by the end of the post.
    EXPECT_EQ(NotificationCenter::DefaultCenter().notifications["ChangeLanguage"].size(), 1u);
}

TEST(NotificationCenter, MisuseOnlyWritesTheDebugLines) {
    TestWorld w;
    NotificationCenter& hub = NotificationCenter::DefaultCenter();
    EXPECT_EQ(hub.gameObject().name(), "Default Notification Center");
    hub.PostNotification(nullptr, "");
    hub.AddObserver(&hub, "");
    EXPECT_TRUE(w.LogContains("Null name sent to PostNotification."));
    EXPECT_TRUE(w.LogContains("Null name specified for notification in AddObserver."));
    hub.AddObserver(&hub, "Ping");  // an observer with no handler is skipped
    hub.PostNotification(&hub, "Ping");
    hub.RemoveObserver(&hub, "Ping");
    // Removing the last observer removes the name itself, not just its entry in the list.
    EXPECT_EQ(hub.notifications.count("Ping"), 0u);
}

TEST(TextCase, AccentedLettersChangeCase) {
    EXPECT_EQ(TextCase::ToUpper("đường bay ưu tiên ơi"), "ĐƯỜNG BAY ƯU TIÊN ƠI");
    EXPECT_EQ(TextCase::ToLower("AÇÃO ÑANDÚ"), "ação ñandú");
    EXPECT_EQ(TextCase::ToUpper("ボス戦 vip"), "ボス戦 VIP");
    EXPECT_EQ(TextCase::ToTitle("modo DIFÍCIL elegido"), "Modo DIFÍCIL Elegido");
    // C3 opens a two-byte UTF-8 sequence that is cut off here, so it becomes the replacement
    // character EF BF BD, while the a before it still turns upper case.
    EXPECT_EQ(TextCase::ToUpper(std::string("a\xC3")), std::string("A\xEF\xBF\xBD"));  // cut sequence
}

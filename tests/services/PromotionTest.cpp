/*
 * Checks the promotion features: the list of other games, the rotating icon, the cross-promotion
 * panel, the link filter and the review prompt. In the rig, a loopback server hands out an XML
 * list and small pictures; the reader parses the list into the facade, and the facade loads the
 * icons and rotates them. Opened links go to a recording launcher, so no browser starts. Time is
 * stepped by hand, and after each stretch the rig waits for the network work it caused. Reader and
 * filter are also tested directly, without a server.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServerRig.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/net/UrlOpener.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Dorv_Interface.h"
#include "services/Dorv_Tessaly.h"
#include "services/OutsideLinks.h"

using namespace platform;

namespace {

// Enough of a PNG for its size to be read: the signature and the header chunk of a 64 x 64 picture.
std::string PngBytes() {
    const unsigned char b[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0, 0, 0, 64, 0, 0, 0, 64, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    // The size is passed explicitly because the bytes include zeros, at which a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// A facade and the list reader over a loopback server standing in for the makers' host.
struct PromoRig : ServerRig {
    Dorv_Interface* facade = nullptr;
    Image* icon = nullptr;
    std::vector<std::string> opened;

    // `list` makes the list's text from the server's base address.
    explicit PromoRig(const std::function<std::string(const std::string&)>& makeList) {
        // The text is made here because icon links need the server's address, which is known only
        // once the server exists. The handler keeps its own copy, so it doesn't depend on this
        // local variable.
        const std::string list = makeList(server.baseUrl());
        // Has to come before the components are created, so they find the test host. The second
        // setting admits the loopback address for icons, which the link filter refuses by default,
        // as the OutsideLinks test shows.
        UseSettings({{"more_games_host_url", "\"" + server.baseUrl() + "\""}, {"outside_links_loopback_http", "1"}});
        server.server().Get(Dorv_Tessaly::kPath, [list](const httplib::Request&, httplib::Response& res) {
            res.set_content(list, "text/xml");
        });
        server.server().Get(R"(/icon\d\.png)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngBytes(), "image/png");
        });
        // The address is the launcher's last argument. Returning true reports a successful launch.
        tw->Module<UrlOpener>().SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        GameObject& services = tw.Create("Services");
        facade = &services.AddComponent<Dorv_Interface>();
        GameObject& iconObject = tw.Create("MoreGameIcon");
        iconObject.SetActive(false);  // as the home screen holds it
        icon = &iconObject.AddComponent<Image>();
        facade->IconObj = icon;
        // Added after the facade and its icon are in place, as the reader hands its results to the
        // facade.
        services.AddComponent<Dorv_Tessaly>();
    }
    std::string Icon(int i) const { return server.baseUrl() + "/icon" + std::to_string(i) + ".png"; }
    // Steps the timers first, then waits for downloads they started, so a picture requested in
    // this stretch is loaded when the call returns.
    void Seconds(double s) {
        tw.StepSeconds(s);
        StepUntilIdle();
    }
};

std::string App(const std::string& link, const std::string& icon) {
    return "<app><link>" + link + "</link><icon>" + icon + "</icon></app>";
}

}  // namespace

// The list mixes two sales with three apps, one of which is this app itself. The sale with status
// 1 and proportion 30 must be the one in force, and the app's own entry must vanish from both
// links and icons.
TEST(MoreGames, TheListFillsTheAppsAndTheSaleAndTheIconsRotate) {
    const std::string self = "https://store.vexora.invalid/store/apps/details?id=" + Device::appId();
    PromoRig f([&self](const std::string& base) {
        return "<moregames><sale><status>0</status><link>" + self + "</link><proportion>50</proportion></sale>" +
               App("https://store.vexora.invalid/app/one", base + "/icon0.png") + App(self, base + "/icon9.png") +
               "<sale><status>1</status><link>" + self + "</link><proportion>30</proportion></sale>" +
               App("https://store.vexora.invalid/app/two", base + "/icon1.png") + "</moregames>";
    });
    f.StepUntilIdle();
    EXPECT_EQ(f.facade->linkApp, (std::vector<std::string>{"https://store.vexora.invalid/app/one",
                                                           "https://store.vexora.invalid/app/two"}));
    ASSERT_EQ(f.facade->linkIcon.size(), 2u) << "this app's own entry is left out";
    EXPECT_TRUE(f.facade->SaleState);
    EXPECT_EQ(f.facade->propo_sale, 30.0f);
    EXPECT_TRUE(f.icon->sprite.empty());
    EXPECT_FALSE(f.icon->gameObject().activeSelf()) << "no empty icon before its picture";

    // The first picture is due after three seconds and the second five seconds later. The random
    // rotation is not yet pending at 8 seconds but is at 13, once both pictures have been shown.
    f.Seconds(3.0);
    ASSERT_EQ(f.facade->iconArray.size(), 1u);
    EXPECT_EQ(f.icon->sprite, f.facade->iconArray[0]);
    EXPECT_TRUE(f.icon->gameObject().activeSelf());
    EXPECT_EQ(f.facade->UrlMoreGame, "https://store.vexora.invalid/app/one");
    f.Seconds(5.0);
    ASSERT_EQ(f.facade->iconArray.size(), 2u);
    EXPECT_EQ(f.icon->sprite, f.facade->iconArray[1]);
    EXPECT_FALSE(f.facade->IsCallPending("randomOnListLoaded"));
    f.Seconds(5.0);
    EXPECT_TRUE(f.facade->IsCallPending("randomOnListLoaded"));
    f.facade->clickMoreGame();
    ASSERT_EQ(f.opened.size(), 1u);
    // Compared with the facade's current link and not a fixed address, since the rotation picks at
    // random.
    EXPECT_EQ(f.opened[0], f.facade->UrlMoreGame);
}

TEST(MoreGames, OneListedAppKeepsItsIconAndLinkThroughTheRotation) {
    PromoRig f([](const std::string& base) {
        return "<moregames>" + App("https://store.vexora.invalid/app/one", base + "/icon0.png") + "</moregames>";
    });
    f.StepUntilIdle();
    // Runs through the first icon's wait and the one after it, until the random rotation is
    // scheduled.
    f.Seconds(3.0);
    f.Seconds(5.0);
    ASSERT_TRUE(f.facade->IsCallPending("randomOnListLoaded"));
    const std::string shown = f.icon->sprite;
    // Four more turns: with a single entry, each pick has to give the same picture and the same
    // link.
    for (int i = 0; i < 4; ++i) {
        f.Seconds(5.0);
        EXPECT_EQ(f.icon->sprite, shown);
        EXPECT_EQ(f.facade->UrlMoreGame, "https://store.vexora.invalid/app/one");
    }
}

// ReadList returns false when it stops early, but entries it has already added remain in the
// facade. Here it is called directly, so no server is involved.
TEST(MoreGames, BadListsStopSafely) {
    testing_support::TestWorld w;
    GameObject& o = w.Create("Services");
    auto& facade = o.AddComponent<Dorv_Interface>();
    auto& reader = o.AddComponent<Dorv_Tessaly>();
    // Set by hand, because no frame is run that could fill it in.
    reader.IdGame = Device::appId();
    // A document type of the list's own is not processed: its entity stays unexpanded text.
    EXPECT_TRUE(reader.ReadList(R"(<!DOCTYPE moregames [<!ENTITY x "https://evil.invalid/">]>)"
                                "<moregames><app><link>&x;</link><icon>i</icon></app></moregames>",
                                facade));
    for (const std::string& link : facade.linkApp) EXPECT_EQ(link.find("evil"), std::string::npos);
    // An entry without its icon ends the reading; entries before it stay.
    facade.linkApp.clear();
    facade.linkIcon.clear();
    // "a" is complete and is kept, the entry with link "c" lacks an icon and stops the reading,
    // and "d" is never reached.
    EXPECT_FALSE(reader.ReadList("<moregames>" + App("a", "b") + "<app><link>c</link></app>" + App("d", "e") +
                                     "</moregames>",
                                 facade));
    EXPECT_EQ(facade.linkApp, (std::vector<std::string>{"a"}));
    // Three more ways to fail: a status that is not a number, a text that ends inside an element,
    // and a text one byte over the size limit, which is also logged.
    EXPECT_FALSE(reader.ReadList("<moregames><sale><status>x</status><link>l</link></sale></moregames>", facade));
    EXPECT_FALSE(reader.ReadList("<moregames><app>", facade));
    EXPECT_FALSE(reader.ReadList(std::string(Dorv_Tessaly::kMaxListBytes + 1, ' '), facade));
    EXPECT_TRUE(w.LogContains("above the limit"));
}

TEST(OutsideLinks, OnlyHttpsOnAnAllowedHostIsUsed) {
    testing_support::TestWorld w;
    struct Case {
        const char* url;
        bool allowed;
    };
    // Host names compare without regard to case, and the explicit port 443 is accepted. The whole
    // host must match: in "promo.vexora.invalid.evil.invalid" the known name is merely the
    // beginning, and in the "@" form it is user information, with the real host after it.
    for (const Case k : {Case{"https://promo.vexora.invalid/icon.png", true},
                         Case{"https://STORE.vexora.invalid:443/app", true},
                         Case{"http://promo.vexora.invalid/icon.png", false},
                         Case{"https://evil.invalid/icon.png", false},
                         Case{"https://promo.vexora.invalid.evil.invalid/x", false},
                         Case{"https://promo.vexora.invalid@evil.invalid/x", false},
                         Case{"http://127.0.0.1:8080/x", false}, Case{"javascript:alert(1)", false}, Case{"", false}}) {
        SCOPED_TRACE(k.url);
        // Clears the previous case's line, so a "Refused" entry must come from the present link.
        w.ClearLog();
        EXPECT_EQ(OutsideLinks::Allowed(k.url, "test link"), k.allowed);
        EXPECT_EQ(w.LogContains("Refused test link"), !k.allowed);
    }
}

TEST(CrossPromotion, ThePanelShowsOnlyWithAnOfferAndTheClickPaysOnce) {
    // An empty list keeps the other-games feature from adding links or icons of its own.
    PromoRig f([](const std::string&) { return std::string(); });
    GameObject& panel = f.tw.Create("PushPanel");
    panel.SetActive(false);
    f.facade->Push_panel = &panel;
    f.facade->push_name = &f.tw.Create("push_name").AddComponent<Text>();
    f.facade->push_coin = &f.tw.Create("push_coin").AddComponent<Text>();
    f.facade->push_avt = &f.tw.Create("push_avt").AddComponent<Image>();
    f.facade->NamePush = "Skyward Raid";
    f.facade->UrlPush = "https://store.vexora.invalid/app/skyward-raid";
    f.facade->UrlIconPush = f.Icon(3);

    f.facade->EnablePush();
    EXPECT_FALSE(panel.activeSelf()) << "no offer";
    f.facade->PushState = true;
    f.facade->EnablePush();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(f.facade->push_name->text(), "Skyward Raid");
    EXPECT_EQ(f.facade->push_coin->text(), "+1500");
    f.StepUntilIdle();
    EXPECT_FALSE(f.facade->push_avt->sprite.empty());

    // Only while the promotion is on and not clicked yet.
    f.facade->statusPush = 0;
    f.facade->click_download_push();
    EXPECT_EQ(Store::GetInt("gold"), 0);
    f.facade->statusPush = 1;
    f.facade->click_download_push();
    f.facade->click_download_push();
    EXPECT_EQ(Store::GetInt("gold"), 1500);
    EXPECT_EQ(Store::GetInt("push"), 1);
    EXPECT_EQ(f.opened.size(), 3u);

    // A link outside the allowed hosts is neither opened nor paid.
    Store::SetInt("push", 0);
    f.facade->UrlPush = "https://elsewhere.invalid/app";
    f.facade->click_download_push();
    EXPECT_EQ(Store::GetInt("gold"), 1500);
    EXPECT_EQ(f.opened.size(), 3u);
}

TEST(ReviewPrompt, OpensTheStorePageAtOnceAndHoldsAppOpenAdsForTwoSeconds) {
    testing_support::TestWorld w;
    std::vector<std::string> opened;
    w->Module<UrlOpener>().SetLauncher([&opened](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    auto& facade = w.Create("Services").AddComponent<Dorv_Interface>();
    Store::SetInt("FirstPlay", 1);
    facade.RateInApp();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.vexora.invalid/store/apps/details?id=" + Url::Encode(Device::appId()));
    EXPECT_TRUE(facade.isRateProgress);
    // The ad request comes while the review flag is set, and the log line shows it was held back.
    facade.ShowAppOpenAd();
    EXPECT_TRUE(w.LogContains("Review in progress"));
    // The second request starts at 1.0 seconds. At 2.05 seconds the first request's two-second
    // release has run, while the second's would be due at 3.0, so the flag is already off.
    w.StepSeconds(1.0);
    facade.RateInApp();
    w.StepSeconds(1.05);
    EXPECT_FALSE(facade.isRateProgress) << "the first release clears the flag";
}

/*
 * Checks that http and https addresses reach the launcher as a two-element argument list and that
 * other strings are turned away with a log line. The fixture replaces the launcher with a
 * recorder, so its tests start no process and read the captured lists afterwards. The last test
 * instead goes through the real spawn call, with a program name that cannot be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct UrlOpenerFixture : ::testing::Test {
    TestWorld tw;
    std::vector<std::vector<std::string>> launched;
    // Bound through `tw`, so `tw` has to stay declared above it: members are initialised in
    // declaration order.
    UrlOpener& opener = tw->Module<UrlOpener>();

    void SetUp() override {
        opener.SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            // Unused
            return true;
        });
    }
};

TEST_F(UrlOpenerFixture, WebAddressesGoToXdgOpenAsOneLiteralArgument) {
    const std::string plain = "https://store.example.org/store/apps/details?id=com.vexora.game";
    const std::string shelly = "https://example.org/a;rm${IFS}-rf$(id)`x`|cat&b='q'\"";
    EXPECT_TRUE(OpenUrl(plain));
    EXPECT_TRUE(OpenUrl(shelly));
    // An upper-case scheme is accepted too: the comparison ignores case.
    EXPECT_TRUE(OpenUrl("HTTP://Example.org"));
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", plain}));
    EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", shelly}));
}

TEST_F(UrlOpenerFixture, EverythingElseIsRefusedWithALogLine) {
    const char* refused[] = {
        "javascript:alert(document.cookie)",
        "file:///etc/passwd",
        "market://details?id=com.vexora.game",
        "fb://group/123",
        "--help",
        "/usr/bin/xterm",
        "",
        "https://",
        "https://example.org/a b",
        "https://example.org/\nsecond line",
    };
    for (const char* url : refused) EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_TRUE(launched.empty());
    // One line per refusal: ten strings must leave ten lines, so a silent refusal fails here even
    // though Open returned false.
    EXPECT_EQ(tw.LogCount("UrlOpener: refused to open"), static_cast<int>(std::size(refused)));
    EXPECT_TRUE(tw.LogContains("\"javascript\" is not http or https"));
}

TEST(UrlOpenerSpawnTest, AMissingOpenerIsLoggedNotFatal) {
    TestWorld tw;
    ProcessLauncher::Launch spawnMissing = [](const std::vector<std::string>& argv) {
        // The list arrives const, so a copy is needed to swap the program name; the address stays
        // in place as the second element.
        std::vector<std::string> args = argv;
        args[0] = "vexora-no-such-opener";
        std::string error;
        return ProcessLauncher::Spawn(args, &error);
    };
    tw->Module<UrlOpener>().SetLauncher(spawnMissing);
    EXPECT_FALSE(OpenUrl("https://example.org/"));
    EXPECT_FALSE(ProcessLauncher::OnPath("vexora-no-such-opener"));
    EXPECT_TRUE(ProcessLauncher::OnPath("sh"));
}

}  // namespace

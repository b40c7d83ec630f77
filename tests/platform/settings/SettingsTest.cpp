/*
 * Checks how settings are looked up across the packaged file, the user file and the environment,
 * and what reaches the log on the way. The tests write small JSON files, hand their paths to the
 * world's SettingsTable and read back through the static Settings calls, which answer from the
 * world alive at that moment. The last test reads the real packaged file instead and holds it to
 * rules about its content.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsTable.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// Sets an environment variable for one test.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    // The variable is removed, not put back to an earlier value, so give this class names that the
    // environment does not already hold.
    ~EnvScope() { unsetenv(name_); }

private:
    // Borrowed, not copied: the text must outlive the scope, as a string literal does.
    const char* name_;
};

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

TEST(Settings, TheUserFileOverridesThePackagedOneAndTheEnvironmentOverridesBoth) {
    TempFolder dir;
    Write(dir.File("data.json"),
          R"({"server_base_url": "https://a.invalid", "leaderboard_boss": "lb-boss", "taps": 5,
              "ratio": 0.25, "enabled": true, "nested": {"x": 1}})");
    Write(dir.File("user.json"), R"({"server_base_url": "https://b.invalid", "taps": 7})");
    // The variable for a setting is its name in upper case behind the VEXORA_ prefix. It must be
    // set before SetSources is called below.
    EnvScope env("VEXORA_LEADERBOARD_BOSS", "lb-env");

    TestWorld tw;
    tw->Module<SettingsTable>().SetSources({dir.File("data.json"), dir.File("user.json"), true});
    EXPECT_EQ(Settings::GetString("server_base_url"), "https://b.invalid");
    EXPECT_EQ(Settings::GetString("leaderboard_boss"), "lb-env");
    EXPECT_EQ(Settings::GetInt("taps"), 7);
    EXPECT_FLOAT_EQ(Settings::GetFloat("ratio"), 0.25f);
    EXPECT_TRUE(Settings::GetBool("enabled"));
    EXPECT_FALSE(Settings::Has("missing"));
    EXPECT_EQ(Settings::GetString("missing", "def"), "def");
    // Only plain values become settings. The object under "nested" is dropped, and the log names
    // both the key and the file it came from.
    EXPECT_FALSE(Settings::Has("nested"));
    EXPECT_TRUE(tw.LogContains("\"nested\" in " + dir.File("data.json")));

    // A value that does not read as the asked type gives the default.
    EXPECT_EQ(Settings::GetInt("server_base_url", -1), -1);
    // 0.25 is a number but not a whole one, so the integer read gives the default rather than
    // rounding to 0.
    EXPECT_EQ(Settings::GetInt("ratio", -1), -1);
    EXPECT_TRUE(tw.LogContains("server_base_url = \"https://b.invalid\" is not an integer"));
}

TEST(Settings, ADamagedFileIsLoggedAndOnlyItsValuesAreIgnored) {
    // A cut-off string, an array, an empty file, a bare string and a syntax error. The array and
    // the bare string are valid JSON, yet count as damage because the top level must be an object.
    const std::string damaged[] = {"{\"server_base_url\": \"https://b", "[1, 2]", "", "\"text\"", "{,}"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        TempFolder dir;
        Write(dir.File("data.json"), R"({"server_base_url": "https://a.invalid", "taps": 5})");
        Write(dir.File("user.json"), text);
        TestWorld tw;
        tw->Module<SettingsTable>().SetSources({dir.File("data.json"), dir.File("user.json"), false});
        EXPECT_EQ(Settings::GetString("server_base_url"), "https://a.invalid");
        EXPECT_EQ(Settings::GetInt("taps"), 5);
        EXPECT_TRUE(tw.LogContains("Settings: " + dir.File("user.json") + " is damaged")) << tw.LogText();
    }
}

TEST(Settings, SecretValuesNeverReachTheLog) {
    for (const char* name : {"server_access_key", "ad_mediation_sdk_key", "social_client_token", "api_secret",
                             "db_password", "AccessKey"}) {
        EXPECT_TRUE(Settings::IsSecret(name)) << name;
    }
    EXPECT_FALSE(Settings::IsSecret("server_base_url"));

    EnvScope key("VEXORA_SERVER_ACCESS_KEY", "0f8e-s3cr3t-value");
    TestWorld tw;
    tw->Module<SettingsTable>().SetSources({"", "", true});
    EXPECT_EQ(Settings::GetString("server_access_key"), "0f8e-s3cr3t-value");
    // A failed conversion normally quotes the value in the log, as the first test shows. For a
    // secret name the line must leave the value out.
    EXPECT_EQ(Settings::GetInt("server_access_key", 3), 3);
    EXPECT_TRUE(tw.LogContains("server_access_key is not an integer"));
    EXPECT_FALSE(tw.LogContains("s3cr3t")) << tw.LogText();
}

TEST(Settings, ThePackagedFileNamesEveryOutsideServiceAndHoldsNoSecret) {
    std::ifstream in(Resources::dataDir() + "/settings.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which is_object()
    // below turns into a test failure.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    for (const auto& [name, value] : doc.items()) {
        EXPECT_TRUE(value.is_string() || value.is_number()) << name;
        if (Settings::IsSecret(name)) {
            EXPECT_EQ(value, "") << name << " holds a secret";
        }
        if (value.is_string()) {
            const std::string v = value.get<std::string>();
            if (v.rfind("http", 0) == 0) {
                EXPECT_EQ(v.rfind("https://", 0), 0u) << name;
            }
        }
    }
    TestWorld tw;
    for (const char* name : {"ad_unit_interstitial", "ad_unit_rewarded", "ad_unit_banner", "server_base_url",
                             "remote_config_base_url", "server_access_key", "leaderboard_campaign",
                             "leaderboard_boss", "leaderboard_endless", "store_web_host_url"}) {
        EXPECT_TRUE(Settings::Has(name)) << name;
    }
}

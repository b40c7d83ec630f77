/*
 * Checks what Device reports about the machine and the application: language and region, a
 * persistent id, version, screen size, time zone and quitting. Environment variables are set for
 * the locale and time zone cases, with LocaleScope handling the locale ones. The id tests build
 * several TestWorlds in turn, sharing a TempFolder or a seed, to see what survives from one to the
 * next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/app/AppInfo.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceState.h"
#include "platform/device/Screen.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// Sets (or, with null, clears) the locale variables for one test.
class LocaleScope {
public:
    LocaleScope(const char* language, const char* lcAll, const char* lang) {
        Set("LANGUAGE", language);
        Set("LC_ALL", lcAll);
        // LC_MESSAGES outranks LANG, so a value inherited from the machine running the tests would
        // upset the cases that rely on LANG.
        Set("LC_MESSAGES", nullptr);
        Set("LANG", lang);
    }
    ~LocaleScope() {
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    }

private:
    static void Set(const char* name, const char* value) {
        // Null and empty differ: null removes the variable, while "" leaves it set but empty,
        // which one of the cases needs.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
};

}  // namespace

TEST(Device, TheSystemLanguageAndRegionComeFromTheLocale) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lang;
        const char* name;
        const char* region;
    };
    // Each row gives LANGUAGE, LC_ALL and LANG, then the expected name and region. LANGUAGE goes
    // first and its first entry counts, so "vi:en_GB" gives Vietnamese without a region despite
    // en_US elsewhere. LC_ALL beats LANG. An empty LANGUAGE is passed over, so "de" decides. The C
    // locale or none at all means English, and an unknown language such as "xx_YY" still yields
    // its region.
    const Case cases[] = {
        {nullptr, nullptr, "vi_VN.UTF-8", "Vietnamese", "VN"},
        {nullptr, nullptr, "ja_JP.UTF-8", "Japanese", "JP"},
        {nullptr, nullptr, "pt_BR", "Portuguese", "BR"},
        {nullptr, nullptr, "es_ES@euro", "Spanish", "ES"},
        {nullptr, nullptr, "en_US.UTF-8", "English", "US"},
        {nullptr, "fr_FR.UTF-8", "vi_VN.UTF-8", "French", "FR"},
        {"vi:en_GB", "en_US.UTF-8", "en_US.UTF-8", "Vietnamese", ""},
        {"", nullptr, "de", "German", ""},
        {nullptr, nullptr, "C.UTF-8", "English", ""},
        {nullptr, nullptr, nullptr, "English", ""},
        {nullptr, nullptr, "xx_YY", "Unknown", "YY"},
    };
    for (const Case& c : cases) {
        // Names the failing row by its LANG; the null check is needed because that field may be
        // null.
        SCOPED_TRACE(c.lang ? c.lang : "(none)");
        LocaleScope scope(c.language, c.lcAll, c.lang);
        EXPECT_EQ(Device::systemLanguage(), c.name);
        EXPECT_EQ(Device::region(), c.region);
    }
}

TEST(Device, TheDeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    TempFolder dir;
    std::string first;
    {
        TestWorld tw;
        // The folder is set before the id is first asked for, so that the new id is stored there.
        tw->Module<DeviceState>().SetDataFolder(dir.path().string());
        first = Device::uniqueId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(Device::uniqueId(), first);
        EXPECT_EQ(Device::dataFolder(), dir.path().string());
    }
    {
        // A world with another seed still returns the first id, so it must come from the folder.
        TestWorld tw(999);
        tw->Module<DeviceState>().SetDataFolder(dir.path().string());
        EXPECT_EQ(Device::uniqueId(), first);
    }
    // The temporary stream closes at the end of this statement, so the bad content is on disk
    // before the next world reads it.
    std::ofstream(dir.File(DeviceState::kIdFileName)) << "garbage";
    TestWorld tw;
    tw->Module<DeviceState>().SetDataFolder(dir.path().string());
    const std::string replaced = Device::uniqueId();
    EXPECT_EQ(replaced.size(), 32u);
    // An unreadable id is replaced by a fresh one, not by a repeat of the first, though both
    // worlds use the default seed.
    EXPECT_NE(replaced, first);
    EXPECT_TRUE(tw.LogContains("does not hold a device id"));
}

TEST(Device, WithoutADataFolderTheIdFollowsTheSeed) {
    std::string a, b, c;
    {
        TestWorld tw(5);
        a = Device::uniqueId();
        EXPECT_EQ(Device::dataFolder(), "");
    }
    {
        TestWorld tw(5);
        b = Device::uniqueId();
    }
    {
        TestWorld tw(6);
        c = Device::uniqueId();
    }
    // With no folder to keep it, the id is repeatable: equal seeds give equal ids.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Device, ApplicationFactsTimeZoneScreenAndQuit) {
    TestWorld tw;
    EXPECT_EQ(Device::appId(), AppInfo::kId);
    EXPECT_EQ(Device::appVersion(), AppInfo::version());
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);

    // A leading colon is a permitted form of TZ and must not show up in the reported name.
    setenv("TZ", ":Asia/Ho_Chi_Minh", 1);
    EXPECT_EQ(Device::timeZone(), "Asia/Ho_Chi_Minh");
    unsetenv("TZ");
    // Without TZ there must still be some answer.
    EXPECT_FALSE(Device::timeZone().empty());

    EXPECT_FALSE(tw->quitRequested());
    // Quitting only records a request with exit code 0; the process and the test go on.
    Device::Quit();
    EXPECT_TRUE(tw->quitRequested());
    EXPECT_EQ(tw->exitCode(), 0);
}

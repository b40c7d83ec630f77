/*
 * Feeds 300 mutated copies of the packaged settings to the settings table. Each copy is written to
 * its own folder, loaded into a fresh world through SetSources and then read through the static
 * Settings calls. The world's log decides at the end whether a total loss was reported.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/TableMutator.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsTable.h"

using namespace platform;
using testing_support::TableMutator;
using testing_support::TempFolder;
using testing_support::TestWorld;

// Mutants of the packaged settings: none crashes or hangs the reader, and a file whose
// settings are all lost is accounted for by a log line.
TEST(SettingsMutation, TheSettingsReaderSurvivesItsMutants) {
    const std::string original = Resources::LoadText("settings.json").value_or("");
    ASSERT_FALSE(original.empty());
    const char* const names[] = {"server_base_url", "developer_panel_first_taps", "http_timeout_seconds",
                                 "http_max_answer_bytes", "internet_check_url"};
    TableMutator mutator(original, TableMutator::Format::Json, 1907);
    for (int i = 0; i < 300; ++i) {
        const std::string mutant = mutator.Next();
        TempFolder dir;
        std::ofstream(dir.File("settings.json"), std::ios::binary) << mutant;
        TestWorld tw(static_cast<uint64_t>(i), LogLevel::Info);
        tw->Module<SettingsTable>().SetSources({dir.File("settings.json"), "", false});
        bool lost = true;
        for (const char* name : names) {
            // One name still found clears `lost`, so a mutant that keeps any of the five passes
            // without a log line. The typed reads below have no expected result; they only drive
            // the conversions over damaged values, with a default of the asked type.
            lost &= !Settings::Has(name);
            Settings::GetInt(name, 1);
            Settings::GetFloat(name, 1.0f);
            Settings::GetBool(name, false);
        }
        if (!lost) continue;
        bool logged = false;
        for (const auto& line : tw.log()) logged |= line.level == LogLevel::Error || line.level == LogLevel::Warning;
        EXPECT_TRUE(logged) << "mutant " << i << " (" << mutator.what() << ") lost a setting silently";
    }
}

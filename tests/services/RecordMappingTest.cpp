/*
 * Checks the mapping between records and JSON, in both directions. A record names its fields in a
 * static Fields() list; encoding walks that list to write a dictionary, and decoding uses it to
 * find the values to set. Two small local records cover the possible shapes, while the real event
 * and remote-config records check names, order and defaults.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/TestWorld.h"
#include "services/CSLevelLog.h"
#include "services/CoreEvents.h"
#include "services/DictionaryUtils.h"
#include "services/Extension.h"
#include "services/RemoteConfigData.h"

using namespace QVNetWork;

namespace {

struct Part {
    std::string name;
    int count = 0;
    // Pairs each JSON key with a member pointer. A member missing from this tuple would be neither
    // written nor read, and the tuple's order is the order of the output.
    static constexpr auto Fields() {
        return std::make_tuple(MakeField("name", &Part::name), MakeField("count", &Part::count));
    }
};

// Combines a text with a default, a list of numbers, a list of records, an optional record and a
// nested record, so one value exercises these shapes together.
struct Kit {
    std::string title = "kit";
    std::vector<int> sizes;
    std::vector<Part> parts;
    std::optional<Part> spare;
    Part main;
    static constexpr auto Fields() {
        return std::make_tuple(MakeField("title", &Kit::title), MakeField("sizes", &Kit::sizes),
                               MakeField("parts", &Kit::parts), MakeField("spare", &Kit::spare),
                               MakeField("main", &Kit::main));
    }
};

}  // namespace

TEST(RecordMapping, EncodeFollowsTheFieldListAndLeavesOutAnEmptyRecord) {
    // A null record gives an empty result, which is why the encoded value below is dereferenced
    // before it is dumped.
    EXPECT_FALSE(DictionaryUtils::encode<Kit>(nullptr));
    Kit kit;
    kit.sizes = {3, 4};
    kit.parts = {{"wing", 2}, {"tail", 1}};
    kit.main = {"body", 1};
    // `spare` holds nothing, so its key is absent from the text instead of appearing as null.
    EXPECT_EQ(
        DictionaryUtils::Dump(*DictionaryUtils::encode(&kit)),
        R"({"title":"kit","sizes":[3,4],"parts":[{"name":"wing","count":2},{"name":"tail","count":1}],)"
        R"("main":{"name":"body","count":1}})");
    EXPECT_EQ(DictionaryUtils::ToJson(RemoteConfigData{}), R"({"code":"","msg":""})");
    // A broken text (say, a damaged stored name) is written with a replacement, not thrown.
    EXPECT_EQ(DictionaryUtils::ToJson(Part{"a\xff", 1}),
              "{\"name\":\"a\xEF\xBF\xBD\",\"count\":1}");

    testing_support::TestWorld tw;
    RemoteConfigData envelope;
    // The data part is optional and left out while empty, so it is created here to get its fields
    // written with their defaults.
    envelope.data.emplace();
    // The ordered type keeps keys as they appear in the text; the plain json type would sort them,
    // and the first and last key checks would say nothing about field order.
    const auto json = nlohmann::ordered_json::parse(DictionaryUtils::ToJson(envelope));
    ASSERT_EQ(json["data"].size(), 55u);
    EXPECT_EQ(json["data"].begin().key(), "CoinToUseLuckyWheel");
    EXPECT_EQ(std::prev(json["data"].end()).key(), "z_coinRewardPush_iOS");
    // Widened to double, the float 9.4 would print as 9.399999618530273.
    EXPECT_EQ(json["data"]["versionIOS"].dump(), "9.4");  // floats as written, not widened
    EXPECT_EQ(json["data"]["z_PushGameName_Android"], "Skyward Raid");  // defaults from settings
}

TEST(RecordMapping, DecodeSetsWhatTheDictionaryHoldsAndKeepsTheRest) {
    testing_support::TestWorld tw;
    CSLevelLog log(5, "hard", 30, "pass", "map");
    // Remembered because the constructor sets this time itself; decoding a dictionary without that
    // key must not renew it.
    const int64_t made = log.clientTime;
    DictionaryUtils::Decode(log, Dictionary::parse(R"({"level":9,"where":"boss","unknown":1})"));
    EXPECT_EQ(log.level, 9);
    EXPECT_EQ(log.where, "boss");
    EXPECT_EQ(log.difficulty, "hard");
    EXPECT_EQ(log.duration, 30);
    EXPECT_EQ(log.clientTime, made);

    Kit kit;
    // Starts with one element to show that a decoded list replaces the old content: the result is
    // 7, 8 and not 1, 7, 8.
    kit.sizes = {1};
    DictionaryUtils::Decode(
        kit, Dictionary::parse(R"({"sizes":[7,8],"parts":[{"name":"nose"}],"spare":{"count":4},
                                                     "main":{"name":"hull"}})"));
    EXPECT_EQ(kit.sizes, (std::vector<int>{7, 8}));
    ASSERT_EQ(kit.parts.size(), 1u);
    EXPECT_EQ(kit.parts[0].name, "nose");
    // The optional record was empty and is created because the dictionary has an object for it.
    ASSERT_TRUE(kit.spare);
    EXPECT_EQ(kit.spare->count, 4);
    EXPECT_EQ(kit.main.name, "hull");
    EXPECT_EQ(kit.title, "kit");
}

// A value of the wrong shape costs that value only, with a line naming it.
TEST(RecordMapping, DecodeLeavesAWrongShapedValueAsItWas) {
    testing_support::TestWorld tw;
    Kit kit;
    kit.sizes = {1};
    kit.main = {"hull", 2};
    // The last argument is a label that starts each log line, so a message tells which record the
    // bad value belonged to.
    DictionaryUtils::Decode(kit,
                            Dictionary::parse(R"({"title":5,"sizes":[1,"x"],"parts":{},"spare":[],
                                                     "main":{"count":"many"}})"),
                            "test kit");
    EXPECT_EQ(kit.title, "kit");
    EXPECT_EQ(kit.sizes, std::vector<int>{1});
    EXPECT_TRUE(kit.parts.empty());
    EXPECT_FALSE(kit.spare);
    // The old "hull" is therefore lost even though the dictionary never mentions the name.
    EXPECT_EQ(kit.main.name, "");  // a nested record is made afresh
    EXPECT_EQ(kit.main.count, 0);
    for (const char* path :
         {"\"title\"", "\"sizes[1]\"", "\"parts\"", "\"spare\"", "\"main.count\""}) {
        // Each bad value must be reported exactly once, with its full path. List indexes start at
        // zero, so "sizes[1]" is the "x".
        EXPECT_EQ(tw.LogCount(std::string("test kit: ") + path), 1) << path << "\n" << tw.LogText();
    }
}

TEST(RecordMapping, TypeTestsAndEventNames) {
    // Evaluated while compiling, so a wrong answer stops the build. Const and reference are
    // ignored, and neither a string nor an optional counts as a list.
    static_assert(Extension::IsGenericList<std::vector<int>>());
    static_assert(Extension::IsGenericList<const std::vector<Part>&>());
    static_assert(!Extension::IsGenericList<std::string>());
    static_assert(!Extension::IsGenericList<std::optional<Part>>());
    EXPECT_STREQ(CoreEvents::CS_LEVEL_LOG, "cs_level_log");
    EXPECT_STREQ(CoreEvents::SC_UPDATE_ACCOUNT_RSP, "sc_update_account_rsp");
    EXPECT_EQ(CSLevelLog().GetEvent(), "cs_level_log");
}

/*
 * Reads the lucky-box prize tables from XML, checks them and copies one kind's table into an
 * OpenLuckyBox. Load fetches the text and passes it to Parse, which always returns a full set of
 * kinds, with unusable ones left not present. A bad box is dropped whole, while a bad row keeps
 * its index with amount and weight 0. ApplyTo relies on the present flag to leave a box alone when
 * its table was dropped.
 */
#include "scene/screens/LuckyBoxData.h"

#include <charconv>
#include <pugixml.hpp>
#include <set>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "progression/OpenLuckyBox.h"

using namespace platform;

namespace scene {

namespace {

constexpr const char* kTable = "LuckyBoxes";

// Succeeds only if the whole attribute is one integer: "12" passes, while "", "12a", " 12" and
// "+12" fail. On "12a" the value 12 has already been written to out, so callers must go by the
// result and not by out.
bool ReadInt(pugi::xml_node node, const char* name, int& out) {
    const std::string_view text = node.attribute(name).value();
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

// Only logs. The row is closed because the caller then skips the assignments and the defaults of 0
// remain.
void Bad(int kind, int row, const std::string& why) {
    Log::Error("Lucky-box table \"", kTable, "\": box ", kind, " row ", row, " has ", why, "; the row is closed");
}

}  // namespace

// Row 12 gives "skin2" and row 20 gives "skin5"; row 15, or an index outside the table, gives an
// empty string.
std::string LuckyBoxData::PieceKey(int row) {
    // Rows 12-14 and 17-20 give the pieces of fighters 2, 4, 6, 0, 1, 3 and 5.
    static constexpr int kFighters[kRows] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                             -1, 2,  4,  6,  -1, -1, 0,  1,  3,  5};
    return row >= 0 && row < kRows && kFighters[row] >= 0 ? "skin" + std::to_string(kFighters[row]) : std::string();
}

LuckyBoxData LuckyBoxData::Parse(const std::string& text) {
    LuckyBoxData data;
    pugi::xml_document doc;
    pugi::xml_node root;
    // There is no early return here. The root stays empty and has no children, so the loop is
    // skipped and each kind is reported as absent at the end.
    if (!doc.load_buffer(text.data(), text.size()) || !(root = doc.child("LuckyBoxes")))
        Log::Error("Lucky-box table \"", kTable, "\" is not a readable <LuckyBoxes> table; no prizes");
    // Holds the weight and counter keys of accepted boxes in one set, so a key may not serve as a
    // weight in one box and a counter in another.
    std::set<std::string> names;
    int index = 0;
    for (pugi::xml_node node : root.children("Box")) {
        int kind = -1;
        LuckyBoxTable t;
        t.weights = node.attribute("weights").value();
        t.counter = node.attribute("counter").value();
        std::string why;
        // The checks stop at the first failure and their order matters: kind must be in range
        // before it indexes data.boxes in the next test.
        if (!ReadInt(node, "kind", kind) || kind < 0 || kind >= kKinds) why = "a kind outside 0..4";
        else if (data.boxes[kind].present) why = "the kind of an earlier box";
        else if (!ReadInt(node, "boiso", t.boiso) || t.boiso < 1) why = "a multiplier below 1";
        else if (!ReadInt(node, "gem", t.gem) || t.gem < 0 || !ReadInt(node, "discount", t.discount) ||
                 t.discount < 0 || !ReadInt(node, "videos", t.videos) || t.videos < 1)
            why = "an unreadable gem price, discount or video count";
        else if (t.weights.empty() || t.counter.empty() || t.weights == t.counter || names.count(t.weights) ||
                 names.count(t.counter))
            why = "a weight or counter key that is empty or another box's";
        if (!why.empty()) {
            Log::Error("Lucky-box table \"", kTable, "\": box entry ", index, " has ", why, "; the box is left out");
            ++index;
            continue;
        }
        // Keys are recorded only for an accepted box, so a rejected entry does not block a later
        // one that uses the same keys.
        names.insert(t.weights);
        names.insert(t.counter);
        int row = 0;
        for (pugi::xml_node r : node.children("Row")) {
            if (row >= kRows) {
                Log::Error("Lucky-box table \"", kTable, "\": box ", kind, " has more than ", kRows,
                           " rows; the rest are left out");
                break;
            }
            const std::string key = r.attribute("key").value();
            int amount = 0, weight = 0;
            const std::string piece = PieceKey(row);
            // Tested in order, so one row logs one reason. Rows that give fighter pieces must also
            // carry the exact key for their index: row 13 with "skin2" is closed because it should
            // be "skin4".
            if (key.empty()) Bad(kind, row, "no counter key");
            else if (!ReadInt(r, "amount", amount) || amount <= 0) Bad(kind, row, "an amount that is no positive count");
            else if (!ReadInt(r, "weight", weight) || weight < 0) Bad(kind, row, "a weight that is no count");
            else if (!piece.empty() && key != piece) Bad(kind, row, "the key \"" + key + "\" instead of \"" + piece + "\"");
            else {
                t.keys[row] = key;
                t.amounts[row] = amount;
                t.baseWeights[row] = static_cast<float>(weight);
            }
            // A closed row still gets a usable key, its piece key or "gold", so no key in the
            // table is left empty.
            if (t.keys[row].empty()) t.keys[row] = piece.empty() ? "gold" : piece;
            ++row;
        }
        if (row < kRows) Log::Error("Lucky-box table \"", kTable, "\": box ", kind, " has ", row, " of ", kRows,
                                    " rows; the missing rows are closed");
        // Goes on from the row count reached above. After 18 rows it fills the keys of rows 18 to
        // 20, whose amounts and weights are still 0.
        for (; row < kRows; ++row)
            if (t.keys[row].empty()) t.keys[row] = PieceKey(row).empty() ? "gold" : PieceKey(row);
        t.present = true;
        data.boxes[kind] = t;
        ++index;
    }
    for (int k = 0; k < kKinds; ++k)
        if (!data.boxes[k].present) Log::Error("Lucky-box table \"", kTable, "\" has no box ", k, "; it gives nothing");
    return data;
}

LuckyBoxData LuckyBoxData::Load() {
    std::optional<std::string> text = Resources::LoadText(kTable);
    if (!text) {
        Log::Error("Lucky-box table \"", kTable, "\" is missing; the boxes give nothing");
        return LuckyBoxData{};
    }
    return Parse(*text);
}

// The box learns its kind even when nothing else is applied. For a kind that is out of range or
// not present, its other fields keep the values they had.
void LuckyBoxData::ApplyTo(int kind, OpenLuckyBox& box) const {
    box.typeBox = kind;
    if (kind < 0 || kind >= kKinds || !boxes[kind].present) return;
    const LuckyBoxTable& t = boxes[kind];
    box.tenPhanThuong = t.keys;
    box.soLuongPhanThuong = t.amounts;
    box.newSX = t.baseWeights;
    box.Boiso = t.boiso;
    box.nameOfProbability = t.weights;
    box.nameOfTime = t.counter;
    box.GemCanDung = t.gem;
    box.PriceEachVideo = t.discount;
    box.PriceBoxByVideo = t.videos;
}

}  // namespace scene

/*
 * Turns a table of levels into XML text and back, and derives per-level wave counts from it.
 * BeforeCreatXml drives the work: it serializes the current table, optionally writes it to a file,
 * optionally replaces it with the file's contents, then bounds, counts and checks it. TableWriter
 * and TableReader are both handed to each record's Fields function, so one list of fields defines
 * both directions of the format. The level lists hold shared pointers, so copying a table shares
 * its level objects. A null entry stands for a level that could not be read and keeps its
 * position.
 */
#include "leveldata/ImportXML.h"

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <type_traits>

#include "leveldata/InvariantNumber.h"
#include "leveldata/LevelTableCheck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace platform;

namespace {

using Level = ImportXML::InfoLevel;

// Array items are named after their record.
template <class R>
constexpr const char* kItemName = nullptr;
// Writer and reader both take item names from here, so the two directions agree. A record type
// used in a list needs its own specialization, because the primary template yields a null name.
template <>
constexpr const char* kItemName<Level> = "InfoLevel";
template <>
constexpr const char* kItemName<Level::Basic> = "Basic";
template <>
constexpr const char* kItemName<Level::Meteorite> = "Meteorite";
template <>
constexpr const char* kItemName<Level::BOSS> = "BOSS";
constexpr const char* kFloatItem = "float";

// Fields calls the writer once per field and overload resolution picks the form by the field's
// type. A scalar of another type, such as double, would match the general record overload and not
// compile, since it has no Fields.
class TableWriter {
public:
    explicit TableWriter(pugi::xml_node node) : node_(node) {}

    template <class R>
    static void Write(pugi::xml_node node, const R& record) {
        TableWriter writer(node);
        R::Fields(record, writer);
    }

    void operator()(const char* name, int value) { Leaf(name, InvariantNumber::Format(value)); }
    void operator()(const char* name, float value) { Leaf(name, InvariantNumber::Format(value)); }
    void operator()(const char* name, bool value) { Leaf(name, value ? "true" : "false"); }
    void operator()(const char* name, const std::array<float, 9>& values) {
        pugi::xml_node list = node_.append_child(name);
        for (float f : values)
            list.append_child(kFloatItem).text().set(InvariantNumber::Format(f).c_str());
    }
    template <class R>
    void operator()(const char* name, const std::vector<std::shared_ptr<R>>& records) {
        pugi::xml_node list = node_.append_child(name);
        for (const auto& r : records) {
            pugi::xml_node item = list.append_child(kItemName<R>);
            // A null record still gets its element, left empty, so the records after it keep their
            // positions. Reading that element back gives a record with default values, not a null.
            if (r) Write(item, *r);
        }
    }
    template <class R>
    void operator()(const char* name, const R& record) {
        Write(node_.append_child(name), record);
    }

private:
    void Leaf(const char* name, const std::string& text) {
        node_.append_child(name).text().set(text.c_str());
    }

    pugi::xml_node node_;
};

// Reads what the writer wrote. A missing element keeps the field's value; the first value that
// does not read stops the whole read, naming the element's path.
class TableReader {
public:
    // All nested readers share the caller's error string by reference. Once one of them fills it,
    // Child finds nothing for any of them, so the remaining fields pass without effect and the
    // first message survives.
    TableReader(pugi::xml_node node, std::string path, std::string& error)
        : node_(node), path_(std::move(path)), error_(error) {}

    // The number of levels left out for a bad value.
    template <class R>
    static int Read(pugi::xml_node node, std::string path, std::string& error, R& record) {
        TableReader reader(node, std::move(path), error);
        R::Fields(record, reader);
        // Counts just the levels dropped from a list this reader visited itself. The list and
        // record overloads ignore the result of their nested Read calls.
        return reader.rejected_;
    }

    void operator()(const char* name, int& value) {
        if (const char* text = Leaf(name); text && !InvariantNumber::ParseInt(text, value)) {
            Fail(name, text, "is not a whole number");
        }
    }
    void operator()(const char* name, float& value) {
        if (const char* text = Leaf(name); text && !InvariantNumber::ParseFloat(text, value)) {
            Fail(name, text, "is not a number with a decimal point");
        }
    }
    void operator()(const char* name, bool& value) {
        const char* text = Leaf(name);
        if (!text) return;
        // The match is exact: "True" or " true " with spaces is an error, and so is an empty
        // element. An absent element returned above and is none.
        std::string_view t(text);
        if (t == "true" || t == "1")
            value = true;
        else if (t == "false" || t == "0")
            value = false;
        else
            Fail(name, text, "is not true or false");
    }
    // Values are written in place, in order. With 4 items the first 4 entries change and the other
    // 5 keep what they had; a tenth item is an error.
    void operator()(const char* name, std::array<float, 9>& values) {
        pugi::xml_node list = Child(name);
        if (!list) return;
        size_t k = 0;
        for (pugi::xml_node item : list.children(kFloatItem)) {
            if (!error_.empty()) return;
            if (k == values.size()) {
                error_ = path_ + "/" + name + " holds more than " + std::to_string(values.size()) +
                         " values";
                return;
            }
            const char* text = item.child_value();
            if (!InvariantNumber::ParseFloat(text, values[k])) {
                Fail(name, text, "is not a number with a decimal point");
                return;
            }
            ++k;
        }
    }
    template <class R>
    void operator()(const char* name, std::vector<std::shared_ptr<R>>& records) {
        pugi::xml_node list = Child(name);
        if (!list) return;
        // The new list is built aside and replaces the field at the end, so an error part way
        // leaves the old records. A list element without items empties the field, whereas an
        // absent one leaves it alone.
        std::vector<std::shared_ptr<R>> read;
        int n = 0;
        for (pugi::xml_node item : list.children(kItemName<R>)) {
            auto record = std::make_shared<R>();
            // Item numbers in paths start at 1 and also count dropped items, so the second level's
            // path ends in "InfoLevel[2]", matching the number logged for it.
            Read(item, path_ + "/" + name + "/" + kItemName<R> + "[" + std::to_string(++n) + "]",
                 error_, *record);
            if constexpr (std::is_same_v<R, Level>) {
                // One bad value costs its own level; the table's other levels stay playable.
                if (!error_.empty()) {
                    Log::Error("Level authoring text: level ", n, " is left out: ", error_);
                    // The shared error must be emptied here, or each later level would read as
                    // blank and be dropped for the same message.
                    error_.clear();
                    ++rejected_;
                    // The null holds the level's place. If the second of three levels is bad, the
                    // list becomes first, null, third, and the third keeps index 2. Code that
                    // walks the table must therefore test for null.
                    record = nullptr;
                }
            }
            // For records inside a level the error stays set, which unwinds to the level list,
            // where that whole level is dropped.
            if (!error_.empty()) return;
            read.push_back(std::move(record));
        }
        records = std::move(read);
    }
    template <class R>
    void operator()(const char* name, R& record) {
        if (pugi::xml_node child = Child(name)) Read(child, path_ + "/" + name, error_, record);
    }

private:
    pugi::xml_node Child(const char* name) const {
        return error_.empty() ? node_.child(name) : pugi::xml_node();
    }
    // Gives null for an absent element or after an earlier error, and an empty string for an
    // element without text. The pointer belongs to the XML document and is valid while that lives.
    const char* Leaf(const char* name) const {
        pugi::xml_node child = Child(name);
        return child ? child.child_value() : nullptr;
    }
    void Fail(const char* name, const char* text, const char* why) {
        error_ = path_ + "/" + name + " = \"" + text + "\" " + why;
    }

    pugi::xml_node node_;
    std::string path_;
    std::string& error_;
    int rejected_ = 0;
};

// Compares by position and by value, not by pointer. Two nulls at the same index match, a null
// against a record does not, and same is never called with a null.
template <class T>
bool SameRecords(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b,
                 bool (*same)(const T&, const T&)) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i] || !b[i]) {
            if (a[i] != b[i]) return false;
        } else if (!same(*a[i], *b[i])) {
            return false;
        }
    }
    return true;
}

template <class T>
bool Equal(const T& a, const T& b) {
    return a == b;
}

bool SameLevel(const Level& a, const Level& b) {
    return a.SameValues(b);
}

}  // namespace

bool ImportXML::InfoLevel::SameValues(const InfoLevel& other) const {
    return SameRecords(basic, other.basic, &Equal<Basic>) &&
           SameRecords(meteorite, other.meteorite, &Equal<Meteorite>) &&
           SameRecords(Boss, other.Boss, &Equal<BOSS>);
}

bool ImportXML::UserData::SameValues(const UserData& other) const {
    return SameRecords(infomationLevel, other.infomationLevel, &SameLevel);
}

// Each entry gets an object of its own. Filling the vector from a single shared pointer would make
// an edit to one level show in all of them.
std::vector<std::shared_ptr<ImportXML::InfoLevel>> ImportXML::NewLevels(size_t count) {
    std::vector<std::shared_ptr<InfoLevel>> levels;
    for (size_t i = 0; i < count; ++i) levels.push_back(std::make_shared<InfoLevel>());
    return levels;
}

// The name used in log messages; a table without a file name is identified by its game object
// instead.
std::string ImportXML::tableName() const {
    return _FileName.empty() ? "Editor level table \"" + gameObject().name() + "\"" : _FileName;
}

// Depends on _FileLocation, which BeforeCreatXml sets before it calls CreateXML or LoadXML.
std::string ImportXML::filePath() const {
    return (std::filesystem::path(_FileLocation) / _FileName).string();
}

// The order matters. The text is made before CreateXML writes it, and writing precedes reading, so
// with both flags set the current table is saved and then read back. If either step fails the
// function returns early, and the counts keep their previous values.
void ImportXML::BeforeCreatXml() {
    _FileLocation = Resources::dataDir();
    myData = UserData{infomationlevel};
    _data = SerializeObject(myData);
    if (isCanBeWriteXML && !CreateXML()) return;
    if (isCanBeReadXML && !LoadXML()) return;
    LevelTableCheck::Bound(tableName(), infomationlevel);
    SetLevelMap();
    LevelTableCheck::Check(tableName(), infomationlevel);
}

std::string ImportXML::SerializeObject(const UserData& pObject) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    TableWriter::Write(doc.append_child("UserData"), pObject);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Returns nothing when the text is malformed, the root has another name, an error remains outside
// the levels, or every level was dropped. Otherwise the table may contain nulls for dropped
// levels.
std::optional<ImportXML::UserData> ImportXML::DeserializeObject(const std::string& pXmlizedString) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(pXmlizedString.data(), pXmlizedString.size());
    if (!parsed) {
        Log::Error("Level authoring text is not well-formed XML: ", parsed.description(),
                   " at byte ", parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "UserData") {
        Log::Error("Level authoring text has the root \"", root.name(), "\", not \"UserData\"");
        return std::nullopt;
    }
    UserData data;
    std::string error;
    const int rejected = TableReader::Read(root, "UserData", error, data);
    if (!error.empty()) {
        Log::Error("Level authoring text: ", error);
        return std::nullopt;
    }
    // Dropped levels stay in the list as nulls, so its size is the number of levels found. 3
    // dropped of 3 fails, 1 of 3 is accepted, and a table with no levels at all passes with 0
    // dropped.
    if (rejected > 0 && static_cast<size_t>(rejected) == data.infomationLevel.size()) {
        Log::Error("Level authoring text: no level could be read");
        return std::nullopt;
    }
    if (rejected > 0)
        Log::Error("Level authoring text: ", rejected, " levels were left out; the others are kept");
    return data;
}

// Bytes are copied one for one in both directions, with no conversion or check that they form
// valid UTF-8.
std::string ImportXML::UTF8ByteArrayToString(const std::vector<uint8_t>& characters) {
    return std::string(characters.begin(), characters.end());
}

std::vector<uint8_t> ImportXML::StringToUTF8ByteArray(const std::string& pXmlString) {
    return std::vector<uint8_t>(pXmlString.begin(), pXmlString.end());
}

bool ImportXML::CreateXML() {
    const std::string path = filePath();
    std::error_code ec;
    // The error code overload keeps a file that does not exist yet from throwing. The result is
    // ignored because opening with trunc empties whatever is still there.
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << _data;
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point, such as on a full disk.
    out.close();
    if (!out) {
        Log::Error("Cannot write the level authoring file \"", path, "\"");
        return false;
    }
    Log::Info("File written.");
    return true;
}

bool ImportXML::LoadXML() {
    const std::string path = filePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read the level authoring file \"", path, "\"");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Cannot read the level authoring file \"", path, "\"");
        return false;
    }
    _data = text.str();
    Log::Info("File Read");
    // An empty file counts as success and leaves the table as it was, so BeforeCreatXml goes on to
    // count the existing levels.
    if (_data.empty()) return true;
    std::optional<UserData> data = DeserializeObject(_data);
    if (!data) {
        Log::Error("The level authoring file \"", path,
                   "\" was not taken; the table stays as it was");
        return false;
    }
    // Reached only after a full parse, so a refused file changes _data but not the table.
    // Afterwards myData and infomationlevel point to the same level objects.
    myData = std::move(*data);
    infomationlevel = myData.infomationLevel;
    return true;
}

// Fills the four count arrays for the first tongsolv levels. If tongsolv is 5 and the table has 3
// levels, indexes 0 to 2 are filled, level 4 is reported and the loop ends; later entries are not
// touched.
void ImportXML::SetLevelMap() {
    for (int i = 0; i < tongsolv; ++i) {
        size_t li = static_cast<size_t>(i);
        if (li >= infomationlevel.size()) {
            Log::Error(tableName(), ": level ", i + 1, " of the ", tongsolv,
                       " levels to count is missing; the table has ", infomationlevel.size());
            return;
        }
        // Each array is indexed below, so each size is tested, not just the one named in the
        // message.
        if (li >= soluongbasic.size() || li >= soluongmeterite.size() || li >= soluongBoss.size() ||
            li >= countWaveEachLV.size()) {
            Log::Error(tableName(), ": level ", i + 1, " is beyond the ", countWaveEachLV.size(),
                       " levels the counts can hold");
            return;
        }
        if (!infomationlevel[li]) {
            // Left out for a bad value: it counts no waves, the levels after it still count.
            Log::Error(tableName(), ": level ", i + 1, " of the ", tongsolv, " levels to count is missing; it has no waves");
            soluongbasic[li] = soluongmeterite[li] = soluongBoss[li] = countWaveEachLV[li] = 0;
            continue;
        }
        const InfoLevel& level = *infomationlevel[li];
        soluongbasic[li] = static_cast<int>(level.basic.size());
        soluongmeterite[li] = static_cast<int>(level.meteorite.size());
        soluongBoss[li] = static_cast<int>(level.Boss.size());
        countWaveEachLV[li] = level.waveCount();
    }
}

/*
 * Reads and writes JSON files and reports trouble through return values and the log. Whole
 * documents are replaced by way of a temporary file beside the target, while line logs grow by
 * appending and are read back one record at a time. An empty path makes loading return nothing and
 * writing return false.
 */
#include "platform/sdk/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<nlohmann::json> JsonFile::Load(const fs::path& file) {
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // Closed before parsing because the catch block renames this file, and some platforms refuse
    // to rename an open one.
    in.close();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        fs::path aside = file;
        aside += ".damaged";
        std::error_code ec;
        fs::rename(file, aside, ec);
        Log::Warning("JsonFile: ", file.string(), " is damaged (", e.what(), "); set aside as ",
                     aside.string(), ", starting empty");
        return std::nullopt;
    }
}

bool JsonFile::Save(const fs::path& file, const nlohmann::json& document) {
    if (file.empty()) return false;
    std::error_code ec;
    // The error is not checked here: a folder that could not be made shows up as a failed stream
    // below.
    fs::create_directories(file.parent_path(), ec);
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << '\n';
        if (!out) {
            Log::Warning("JsonFile: could not write ", tmp.string());
            return false;
        }
    }
    // rename resets ec, so an error left over from creating the folder does not count as a failed
    // replacement.
    fs::rename(tmp, file, ec);
    if (ec) {
        Log::Warning("JsonFile: could not replace ", file.string(), ": ", ec.message());
        return false;
    }
    return true;
}

bool JsonFile::AppendLine(const fs::path& file, const std::string& compactJson) {
    if (file.empty()) return false;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << compactJson << '\n';
    if (!out) {
        Log::Warning("JsonFile: could not append to ", file.string());
        return false;
    }
    return true;
}

std::vector<nlohmann::json> JsonFile::ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // Blank lines are counted too, so the number in the warning matches the line in the file.
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        try {
            records.push_back(nlohmann::json::parse(line));
        } catch (const nlohmann::json::exception&) {
            Log::Warning("JsonFile: line ", number, " of ", file.string(), " is not JSON; skipped");
        }
    }
    return records;
}

}  // namespace platform

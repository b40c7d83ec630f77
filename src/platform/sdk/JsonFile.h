#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

namespace platform {

// The stand-ins' files in the data folder: whole JSON documents and JSON-lines logs.
// An empty folder keeps everything in memory (nothing is written).
class JsonFile {
public:
    // The document, or nothing when the file is missing. A damaged file is set aside under
    // a new name, with a log line naming it, and reads as missing.
    static std::optional<nlohmann::json> Load(const std::filesystem::path& file);
    // Written whole through a temporary file, so a crash leaves the old or the new document.
    static bool Save(const std::filesystem::path& file, const nlohmann::json& document);
    // One line of compact JSON appended.
    static bool AppendLine(const std::filesystem::path& file, const std::string& compactJson);
    // Every record of a JSON-lines file; damaged lines are skipped with a log line.
    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file);
};

}  // namespace platform

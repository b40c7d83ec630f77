#pragma once

#include <string>
#include <string_view>

namespace platform {

// The player's stored state in the current world (KeyValueStore). A key keeps one kind of
// value: reading it as another kind gives the default. Every change is visible at once; the
// engine commits it.
class Store {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& def = "");
    // The stored text copied into `into` (its buffer reused, for code that reads every frame);
    // false, and `into` emptied, when the key holds no text.
    static bool ReadString(std::string_view key, std::string& into);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now instead of with the next batch.
    static void Save();
};

}  // namespace platform

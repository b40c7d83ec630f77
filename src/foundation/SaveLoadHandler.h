#pragma once

#include <string>

// A typed save that was planned and never used: it keeps nothing.
class SaveLoadHandler {
public:
    template <class T>
    static void Save(const std::string& /*key*/, const T& /*obj*/) {}
    template <class T>
    static T Load(const std::string& /*key*/) {
        return T{};
    }
    static bool Exist(const std::string& key);
    static void DeleteKey(const std::string& key);
};

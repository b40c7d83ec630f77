#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Extension.h"

namespace QVNetWork {

// A text-to-value dictionary that keeps its members in insertion order.
using Dictionary = nlohmann::ordered_json;

// A public field of a record: its name and its member. A record lists its fields, base fields
// first, in declaration order, in `static constexpr auto Fields()` (a tuple of these); the JSON
// writer, the JSON reader and the dictionary mapping all go by that one list.
template <class Owner, class Member>
struct Field {
    const char* name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> MakeField(const char* name, Member Owner::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

// Maps records to dictionaries and back through their field lists. A nested record that may
// hold nothing is a std::optional; arrays and lists are std::vector.
//
// Reading is forgiving by design: a member whose value does not fit its field (a text where a
// number belongs, a number out of range, a list of the wrong things) is left as it was and
// logged under `where`, so a bad answer or a damaged stored text costs one value, not the game.
// A whole number serves a float field.
class DictionaryUtils {
  public:
    template <Record R>
    static R& Decode(R& target, const Dictionary& dictionary,
                     std::string_view where = "DictionaryUtils.Decode") {
        DecodeAt(target, dictionary, where, "");
        return target;
    }

    // No source gives none. Record fields that hold nothing are left out.
    template <Record R>
    static std::optional<Dictionary> encode(const R* source) {
        if (!source) return std::nullopt;
        return Encode(*source);
    }

    template <Record R>
    static Dictionary Encode(const R& source) {
        Dictionary d = Dictionary::object();
        std::apply([&](const auto&... f) { (Write(d, f.name, source.*(f.member)), ...); },
                   R::Fields());
        return d;
    }

    // The record's JSON: its fields in list order. Invalid UTF-8 in a text is replaced, not thrown.
    template <Record R>
    static std::string ToJson(const R& source) {
        return Dump(Encode(source));
    }
    static std::string Dump(const Dictionary& d);

    // A short name of a value's JSON kind, for log lines ("text", "a whole number", ...).
    static const char* KindOf(const Dictionary& v);

  private:
    template <Record R>
    static void DecodeAt(R& target, const Dictionary& d, std::string_view where,
                         const std::string& path) {
        if (!d.is_object()) {
            Refuse(where, path.empty() ? std::string("(record)") : path, d, "an object");
            return;
        }
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        auto it = d.find(f.name);
                        if (it == d.end()) return;
                        Read(*it, target.*(f.member), Join(path, f.name), where);
                    }(),
                    ...);
            },
            R::Fields());
    }

    template <class M>
    static void Read(const Dictionary& v, M& out, const std::string& path, std::string_view where) {
        if constexpr (IsOptional<M>::value) {
            using Inner = typename M::value_type;
            Inner value{};
            if (ReadInto(v, value, path, where)) out = std::move(value);
        } else {
            M value{};  // a nested record starts afresh, as a new instance
            if (ReadInto(v, value, path, where)) out = std::move(value);
        }
    }

    // Reads one value into `out`; false (and logged) when it does not fit.
    template <class M>
    static bool ReadInto(const Dictionary& v, M& out, const std::string& path,
                         std::string_view where) {
        if constexpr (Record<M>) {
            if (!v.is_object()) return Refuse(where, path, v, "an object");
            DecodeAt(out, v, where, path);
            return true;
        } else if constexpr (Extension::IsGenericList<M>()) {
            if (!v.is_array()) return Refuse(where, path, v, "a list");
            M list;
            for (size_t i = 0; i < v.size(); ++i) {
                typename M::value_type item{};
                if (!ReadInto(v[i], item, path + "[" + std::to_string(i) + "]", where))
                    return false;
                list.push_back(std::move(item));
            }
            out = std::move(list);
            return true;
        } else {
            if (!ReadPrimitive(v, out)) return Refuse(where, path, v, ExpectedKind(out));
            return true;
        }
    }

    template <class M>
    static void Write(Dictionary& d, const char* name, const M& value) {
        if constexpr (IsOptional<M>::value) {
            if (value) d[name] = Value(*value);
        } else {
            d[name] = Value(value);
        }
    }

    template <class M>
    static Dictionary Value(const M& value) {
        if constexpr (Record<M>) {
            return Encode(value);
        } else if constexpr (Extension::IsGenericList<M>()) {
            Dictionary a = Dictionary::array();
            for (const auto& item : value) a.push_back(Value(item));
            return a;
        } else if constexpr (std::is_same_v<M, float>) {
            return FloatValue(value);
        } else {
            return Dictionary(value);
        }
    }

    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    static std::string Join(const std::string& path, const char* name) {
        return path.empty() ? std::string(name) : path + "." + name;
    }

    static bool ReadPrimitive(const Dictionary& v, int& out);
    static bool ReadPrimitive(const Dictionary& v, int64_t& out);
    static bool ReadPrimitive(const Dictionary& v, float& out);
    static bool ReadPrimitive(const Dictionary& v, bool& out);
    static bool ReadPrimitive(const Dictionary& v, std::string& out);
    static const char* ExpectedKind(const int&) { return "a whole number"; }
    static const char* ExpectedKind(const int64_t&) { return "a whole number"; }
    static const char* ExpectedKind(const float&) { return "a number"; }
    static const char* ExpectedKind(const bool&) { return "true or false"; }
    static const char* ExpectedKind(const std::string&) { return "text"; }
    // A float as the shortest decimal that reads back as it (9.4, not 9.399999618530273).
    static Dictionary FloatValue(float value);
    static bool Refuse(std::string_view where, const std::string& path, const Dictionary& v,
                       const char* expected);
};

}  // namespace QVNetWork

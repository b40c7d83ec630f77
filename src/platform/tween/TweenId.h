#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

// What tweens are grouped by for pausing, playing and killing: a number, a name or an object.
// An object id keeps the object's identity, never the object: a destroyed object's id still
// names the tweens that carry it, and no later object at the same address is mistaken for it.
class TweenId {
public:
    enum class Kind { None, Int, String, Object };

    TweenId() = default;
    TweenId(int value) : kind_(Kind::Int), int_(value) {}
    TweenId(const char* value) : TweenId(std::string_view(value)) {}
    TweenId(std::string_view value) : kind_(Kind::String), string_(value) {}
    TweenId(const std::string& value) : kind_(Kind::String), string_(value) {}
    TweenId(const Object& value) : kind_(Kind::Object), object_(value.handle()) {}

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::None; }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
        case Kind::None: return true;
        case Kind::Int: return a.int_ == b.int_;
        case Kind::String: return a.string_ == b.string_;
        case Kind::Object: return a.object_ == b.object_;
        }
        return false;
    }

private:
    Kind kind_ = Kind::None;
    int int_ = 0;
    std::string string_;
    std::shared_ptr<ObjectHandle> object_;
};

}  // namespace platform

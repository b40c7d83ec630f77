#pragma once

#include <memory>

namespace platform {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of game objects and components: an identity that weak handles can watch.
class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    // A copy is a new object with a new identity.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { handle_->target = nullptr; }

    // False from the moment the object is destroyed, although its memory lives to the frame's end.
    bool alive() const { return handle_->target != nullptr; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

protected:
    friend class World;
    void MarkDead() { handle_->target = nullptr; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform

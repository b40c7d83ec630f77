/*
 * Lets a coroutine wait for a load and keeps the operation alive meanwhile.
 */
#include "platform/resources/SceneLoadOperation.h"

namespace platform {

WaitAwaiter SceneLoadOperation::operator co_await() const {
    return Until([self = shared_from_this()] { return self->isDone(); });
}

}  // namespace platform

/*
 * Answers a request for the event name with std::logic_error, so callers must not ask.
 */
#include "services/CSNotifyUser.h"

#include <stdexcept>

namespace QVNetWork {

std::string CSNotifyUser::GetEvent() const {
    throw std::logic_error("CSNotifyUser.GetEvent: not implemented");
}

}  // namespace QVNetWork

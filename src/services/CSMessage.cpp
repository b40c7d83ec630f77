/*
 * Gives messages their time stamp, type name and way out. Construction stamps the time, and both
 * forms of Send hand the object itself to the NetManager singleton, so a message needs no link to
 * the client.
 */
#include "services/CSMessage.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "services/NetManager.h"
#include "services/ServerLink.h"

namespace QVNetWork {

CSMessage::CSMessage() : clientTime(LocalMilliseconds()) {}

int64_t CSMessage::LocalMilliseconds() {
    // Local time, not UTC: on a device at UTC+7 the result is 25,200,000 ms ahead of the usual
    // Unix time.
    return ServerLink::LocalNow().ToUnixMilliseconds();
}

std::string CSMessage::TypeName() const {
    // The class has virtual methods, so typeid gives the derived type even when called through the
    // base.
    const char* raw = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails, the raw mangled name is returned instead of an empty one.
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

void CSMessage::Send(bool /*isImportant*/) {
    NetManager::Instance().Send(*this);
}

void CSMessage::Send(const std::string& url, bool isRequiredHeader) {
    NetManager::Instance().Send(url, isRequiredHeader, *this);
}

}  // namespace QVNetWork

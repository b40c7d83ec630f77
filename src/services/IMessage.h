#pragma once

#include <string>

namespace QVNetWork {

// A message of the own-server link.
class IMessage {
  public:
    virtual ~IMessage() = default;
    // The message's event name.
    virtual std::string GetEvent() const = 0;
};

}  // namespace QVNetWork

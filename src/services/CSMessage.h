#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "services/DictionaryUtils.h"
#include "services/IMessage.h"

namespace QVNetWork {

// The base of every message to the own server. It travels as JSON of its fields, this base's
// first.
class CSMessage : public IMessage {
  public:
    // Milliseconds from 1970-01-01 00:00 to the device's local wall-clock time when the
    // message was made.
    int64_t clientTime = 0;

    CSMessage();

    // The message's JSON, base fields first.
    virtual std::string ToJson() const = 0;
    // The message type's full name ("QVNetWork::CSNotifyUser").
    std::string TypeName() const;

    // To the logger endpoint without the access key; `isImportant` changes nothing.
    void Send(bool isImportant);
    void Send(const std::string& url, bool isRequiredHeader);

    // The base's fields, for the field lists of derived records.
    static constexpr auto BaseFields() {
        return std::make_tuple(MakeField("clientTime", &CSMessage::clientTime));
    }

    // The device's local wall-clock time now, in milliseconds from 1970-01-01 00:00.
    static int64_t LocalMilliseconds();
};

}  // namespace QVNetWork

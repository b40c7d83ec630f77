#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

struct HttpResult;

// The wall clock that rewards trust: device time plus an offset measured from the Date
// header of the own server's answers (0 until one comes). Within a run it never goes
// backwards, whatever the device clock or a new measurement says.
class CheatResistantClock : public WorldModule {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using DeviceClock = std::function<TimePoint()>;

    explicit CheatResistantClock(World& world);

    TimePoint Now();
    // Seconds since 1970-01-01 UTC, with fractions.
    double NowSeconds();

    std::chrono::milliseconds offset() const { return offset_; }
    bool measured() const { return measured_; }

    // Answers from addresses under these bases ("https://api.example.org") set the offset.
    void TrustServer(std::string_view baseUrl);
    // Called by the HTTP client for every answer; only the own server's count.
    void ObserveAnswer(const HttpResult& result);
    // Takes the server's time from a Date header value (IMF-fixdate); false when unreadable.
    bool MeasureFromDate(std::string_view dateHeader);

    // Tests replace the device clock.
    void SetDeviceClock(DeviceClock clock) { device_ = std::move(clock); }

private:
    DeviceClock device_;
    std::vector<std::string> trusted_;
    std::chrono::milliseconds offset_{0};
    bool measured_ = false;
    TimePoint last_{};
};

}  // namespace platform

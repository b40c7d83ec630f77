#pragma once

#include <functional>
#include <utility>
#include <vector>

// An event of the ad drivers: a list of callbacks without arguments.
class AdEvent {
  public:
    // The token unsubscribes.
    int Subscribe(std::function<void()> fn);
    void Unsubscribe(int token);
    // With no subscribers, nothing happens.
    void Fire() const;
    void Clear() { listeners_.clear(); }

  private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int next_ = 0;
};

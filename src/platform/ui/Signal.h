#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of listeners that widgets invoke: a button's click, a slider's change ...
// Listeners are added in code at run time, so a copy of a widget (a cloned template)
// starts with none: a listener captured for the original must not fire for the copy.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    Id AddListener(Listener fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener in the order they were added. A listener may add or remove
    // listeners: the call runs over the list as it stood when it began.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace platform

#pragma once

#include <mutex>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Core {

// The generic single-instance component base: the first object of T registers itself, later
// ones remove themselves. Derive as Behaviour<T, Core::Singleton<T>>.
template <class T>
class Singleton : public platform::Component {
public:
    // Keep the object across scene loads (editor data per object).
    bool IsDontDestroyOnLoad = false;

    // Copied from the newest object's IsDontDestroyOnLoad.
    static inline bool INeedDontDestroy = false;

    // The registered object; nothing before the first one is created. Never searches or makes one.
    static T* Instance() {
        std::lock_guard<std::mutex> guard(_lock);
        return instance;
    }

    void OnCreate() override {
        INeedDontDestroy = IsDontDestroyOnLoad;
        if (!instance) {
            instance = static_cast<T*>(this);
            if (INeedDontDestroy) world().KeepAcrossLoads(gameObject());
        } else {
            world().Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

protected:
    static inline T* instance = nullptr;
    static inline std::mutex _lock;
};

}  // namespace Core

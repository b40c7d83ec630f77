#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace QVSDK::Singleton {

// A component base with one instance that survives scene loads, where the newest one wins:
// each newcomer removes every older instance. Derive as
// Behaviour<T, WSDK_PersistentHumbleSingleton<T>>.
template <class T>
class WSDK_PersistentHumbleSingleton : public platform::Component {
  public:
    // Game time since start when this instance came up.
    float InitializationTime = 0.0f;

    // The stored instance; else the first one in the scene; else one made on a new object.
    // (Scenes are built in code and never saved, so a made object needs no hiding.)
    static T* Instance() {
        if (!_instance) _instance = platform::World::Current().FindFirstActive<T>();
        if (!_instance) {
            platform::GameObject& object = platform::World::Current().CreateObject("(singleton)");
            _instance = &object.AddComponent<T>();
        }
        return _instance;
    }

    void OnCreate() override {
        InitializationTime = static_cast<float>(platform::Time::time());
        world().KeepAcrossLoads(gameObject());
        std::vector<T*> all;
        world().FindAllActive(all);
        for (T* other : all) {
            if (other != static_cast<T*>(this) && other->InitializationTime < InitializationTime) {
                if (_instance == other) _instance = nullptr;
                world().Destroy(other->gameObject());
            }
        }
        if (!_instance) _instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }

  protected:
    static inline T* _instance = nullptr;
};

}  // namespace QVSDK::Singleton

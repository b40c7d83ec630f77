#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace QVSDK::Singleton {

// A component base with one instance that survives scene loads: the first one registers
// itself, a later duplicate removes its object. Derive as Behaviour<T,
// WSDK_PersistentSingleton<T>>.
template <class T>
class WSDK_PersistentSingleton : public platform::Component {
  public:
    // The stored instance; else the first one in the scene; else one made on a new object.
    static T* Instance() {
        if (!_instance) _instance = platform::World::Current().FindFirstActive<T>();
        if (!_instance) {
            platform::GameObject& object = platform::World::Current().CreateObject("(singleton)");
            _instance = &object.AddComponent<T>();
        }
        return _instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

    void OnCreate() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            world().KeepAcrossLoads(gameObject());
        } else if (_instance != static_cast<T*>(this)) {
            world().Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }

  protected:
    static inline T* _instance = nullptr;
};

}  // namespace QVSDK::Singleton

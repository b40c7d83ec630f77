#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace QVSDK::Singleton {

// A component base whose newest instance is the registered one; it does not survive scene
// loads. Derive as Behaviour<T, WSDK_Singleton<T>>.
template <class T>
class WSDK_Singleton : public platform::Component {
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

    void OnCreate() override { _instance = static_cast<T*>(this); }

    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }

  protected:
    static inline T* _instance = nullptr;
};

}  // namespace QVSDK::Singleton

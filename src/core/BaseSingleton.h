#pragma once
// A scene component that exists once per scene. GetInstance finds the first active T in the loaded scenes and
// caches it; the cache empties whenever any T is destroyed and when the application quits.

#include "engine/object/Ref.h"
#include "engine/object/SceneQuery.h"

namespace vk {

template <typename T>
class BaseSingleton : public Component {
public:
    static T* GetInstance() {
        if (!_instance) _instance = FindFirstObjectByType<T>();
        return _instance.Get();
    }

protected:
    BaseSingleton() = default;
    BaseSingleton(const BaseSingleton&) = default;
    // Destruction of any T clears the cache, whichever copy was cached.
    ~BaseSingleton() override { _instance = nullptr; }

    // Derived wake steps call this first.
    void Awake() override {
        if (!_instance) _instance = FindFirstObjectByType<T>();
    }
    void OnApplicationQuit() override { _instance = nullptr; }

private:
    static inline Ref<T> _instance;
};

}  // namespace vk

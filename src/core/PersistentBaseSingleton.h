#pragma once
// A scene component whose found object survives scene loads. A later copy that wakes while a live instance
// exists destroys its own object: this is how the copy placed in every scene disappears on a reload.

#include "engine/object/Ref.h"
#include "engine/object/SceneQuery.h"

namespace vk {

template <typename T>
class PersistentBaseSingleton : public Component {
public:
    static T* GetInstance() {
        if (!_instance) {
            T* found = FindFirstObjectByType<T>();
            _instance = found;
            if (found) KeepAcrossScenes(found->gameObject());
        }
        return _instance.Get();
    }

protected:
    PersistentBaseSingleton() = default;
    PersistentBaseSingleton(const PersistentBaseSingleton&) = default;

    // Derived wake steps call this first, and stop when IsDuplicate() is true.
    void Awake() override {
        if (!_instance) {
            GetInstance();
        } else if (_instance.Get() != this) {
            Object::Destroy(&gameObject());
        }
    }
    // True for a copy that is destroying itself because another instance lives.
    bool IsDuplicate() const { return _instance && _instance.Get() != this; }

private:
    static inline Ref<T> _instance;
};

}  // namespace vk

#pragma once
// A data asset that exists once: GetInstance loads every asset of type T; none or more than one is an error
// and gives null. The single asset is cached and kept loaded; after quit or its destruction every call warns
// and gives null.

#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ReadableTypeName.h"

namespace vk {

template <typename T>
class AssetBaseSingleton : public Asset {
public:
    static T* GetInstance() {
        static const bool hooked = (Engine::AddResetHook([] { _shuttingDown = false; }), true);
        (void)hooked;
        Engine* engine = Engine::TryCurrent();
        if (engine && engine->IsQuitting()) _shuttingDown = true;
        if (_shuttingDown || !engine) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.",
                         ReadableTypeName(typeid(T)));
            return nullptr;
        }
        if (!_instance) {
            auto all = engine->Assets().template LoadAll<T>();
            if (all.empty()) {
                Log::Error("[Singleton] No instance of the asset '{}' exists in the resources",
                           ReadableTypeName(typeid(T)));
                return nullptr;
            }
            if (all.size() > 1) {
                Log::Error(
                    "[Singleton] More than one instance of the asset '{}' exists in the resources ({})",
                    ReadableTypeName(typeid(T)), all.size());
                return nullptr;
            }
            _instance = all.front();
            all.front()->SetKeepLoaded(true);
        }
        return _instance.Get();
    }

protected:
    AssetBaseSingleton() = default;
    AssetBaseSingleton(const AssetBaseSingleton&) = default;
    // The destroy step: derived overrides call this.
    void OnDestroy() override {
        _instance = nullptr;
        _shuttingDown = true;
    }

private:
    static inline Ref<T> _instance;
    static inline bool _shuttingDown = false;
};

}  // namespace vk

#include "engine/assets/Asset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/object/Guard.h"

namespace vk {

void Asset::DestroyObject(bool) {
    // Assets are unloaded at once: nothing iterates them during a frame.
    if (IsDestroyRequested()) return;
    MarkDestroyRequested();
    Guarded(this, "OnDestroy", [&] { OnDestroy(); });
    AssetDatabase::Current().Unload(*this);
}

}  // namespace vk

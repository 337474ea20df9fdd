#pragma once
// The layout steps of the rules panel's tabs: once the rows of a tab have been shown, hidden or reordered,
// the tab's layout is rebuilt and the panel's scroll content takes the tab's new height.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vk::RulesTabLayout {

// At the end of the frame the layout of `root` is rebuilt at once and marked for another rebuild; two frames
// later `content` takes the height of `measured` plus `extra` (its width stays).
Routine IEFitContent(Ref<RectTransform> content, Ref<GameObject> root, Ref<GameObject> measured,
                     float extra = 0);

// Rebuilds the layout of `root` at once and marks it for another rebuild.
void Rebuild(GameObject* root);

// Now: `content` takes the height of `measured` plus `extra`.
void FitContent(RectTransform* content, GameObject* measured, float extra = 0);

}  // namespace vk::RulesTabLayout

#pragma once
// The collapse and expand of an option row's dependent objects: each object's height shrinks to 0 over 0.25 s
// of game time and the object is hidden, or it is shown and grows back to the height it had when the row
// woke. Shared by the story editor's selection rows and the settings page's option rows.

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vk::rows {

inline constexpr float ExpandingAnimTime = 0.25f;

// One dependent object with its rectangle and the height recorded when its row woke; held by reference, so
// one destroyed while an animation runs is left out.
struct Member {
    Ref<GameObject> Obj;
    Ref<RectTransform> Rect;
    float Height = 0;
};
using Group = std::vector<Member>;

Group Record(const std::vector<Ref<GameObject>>& objects);
void SetHeights(const Group& group, float factor);
void SetActive(const Group& group, bool active);
void RebuildFirst(const Group& group);

// Hides the group at once when called again, otherwise shrinks it over the animation time, then hides it.
// `animIsPlaying` is set while the heights change; its owner outlives the routine (a row's routines stop with
// the row).
Routine Collapse(Group group, bool isCalledAgain, bool& animIsPlaying);
// Shows the group at zero width, the next frame at zero height, the frame after lets nested editor rows
// settle, then grows the heights back over the animation time.
Routine Expand(Group group, bool& animIsPlaying);

}  // namespace vk::rows

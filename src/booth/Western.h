#pragma once
// The gunman at the booth window: a figure the player's gun can hit. Shot before he fires, he drops from
// sight, his talk and his raised gun are cut off and the day ends at once with the result screen; when he
// fires first, his exit raises the story's end (the gunman killed the player).

#include <functional>

#include "booth/BaseDamageableNPC.h"
#include "booth/BoothEventChannels.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"

namespace vk {

class Western : public BaseDamageableNPC {
    VK_REFLECTABLE;

public:
    Western() = default;
    Western(const Western&) = default;

    // The body of his look ("body"), or null.
    GameObject* FindBody() const;
    // His body shows the drawn gun.
    void PullOutWeapon();
    // Raises the story's end with the gunman's ending, then calls `completedCallback` (may be empty).
    void Kill(std::function<void()> completedCallback);
    void DoTakeDamage() override;

private:
    Ref<Sprite> _pullOutActionSprite;
    Ref<GameObject> _appearance;
    Ref<StoryEndedEvent> _storyEndedEvent;
};

}  // namespace vk

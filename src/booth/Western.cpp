/*
 * Carries out the two ends of the gunman's visit and swaps his body picture when he draws.
 * DoTakeDamage reaches across to his WesternInteraction and to the scene's lighting, conversation
 * and section services, while Kill raises the story-ended event. Both picture changes go through
 * FindBody, so they act on whichever look is active at that moment.
 */
#include "booth/Western.h"

#include "booth/BaseEntrantController.h"
#include "booth/WesternInteraction.h"
#include "contracts/IConversationSystem.h"
#include "contracts/ILightingSystem.h"
#include "contracts/ISectionManager.h"
#include "core/SceneService.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE(Western, BaseDamageableNPC, _pullOutActionSprite, _appearance, _storyEndedEvent);
VK_METHODS(Western, PullOutWeapon);

namespace {

// Searches depth first and skips inactive branches whole, so with several looks under one parent
// it finds the body of one that is switched on.
GameObject* FindActiveNamed(GameObject& go, const std::string& name) {
    if (!go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    for (Transform* child : go.transform().children())
        if (GameObject* found = FindActiveNamed(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

GameObject* Western::FindBody() const {
    GameObject* appearance = _appearance.Get();
    return appearance ? FindActiveNamed(*appearance, "body") : nullptr;
}

void Western::PullOutWeapon() {
    if (GameObject* body = FindBody())
        if (auto* sprite = body->GetComponent<SpriteRenderer>())
            sprite->SetSprite(_pullOutActionSprite.Get());
}

void Western::DoTakeDamage() {
    if (GameObject* body = FindBody())
        if (auto* sprite = body->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    // His raised gun is lowered for good: no shot, no blood after he has been hit.
    if (auto* controller = gameObject().GetComponentInParent<BaseEntrantController>())
        if (auto* interaction = controller->FindInteraction<WesternInteraction>())
            interaction->StopGunRaise();
    // The lamps he set flickering burn steadily again.
    if (ILightingSystem* lights = FindSceneService<ILightingSystem>()) lights->TurnOn();
    // This has to follow StopGunRaise: when he shoots after talking, the talk's finished callback
    // starts the shot without regard to an interruption, so the stop flag must already be set.
    if (IConversationSystem* conversations = FindSceneService<IConversationSystem>())
        conversations->StopConversation();
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::ResultSection);
}

void Western::Kill(std::function<void()> completedCallback) {
    if (StoryEndedEvent* ended = _storyEndedEvent.Get()) {
        StoryEndedEventData data;
        data.GameEndingType = GameEndingType::WesternKilledThePlayer;
        ended->Raise(&gameObject(), data);
    }
    // Called even when no event is assigned, so the exit that passed it can go on.
    if (completedCallback) completedCallback();
}

}  // namespace vk

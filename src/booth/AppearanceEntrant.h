#pragma once
// The entrant's look in the booth window: a copy of his look template under the look holder, lifted so the
// top of his head stands at his height, faded in when he steps in (then his visit begins) and out when he
// leaves. The holder's collider is where he takes papers handed to him.

#include <memory>
#include <string>
#include <vector>

#include "booth/ApearanceRequest.h"
#include "core/MainStoryName.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class Entrant;
struct FaceInfoSaveData;

class AppearanceEntrant : public Component {
    VK_REFLECTABLE;

public:
    AppearanceEntrant() = default;
    AppearanceEntrant(const AppearanceEntrant&) = default;

    // Builds his look from the template: a designed face when given, the renderers sorted for fading and
    // measuring, the entrant's object lifted so his head top lands on targetTopHeadPosY.
    void Initialize(std::shared_ptr<const Entrant> entrant, MainStoryName story, Prefab* appearanceTemplate,
                    float targetTopHeadPosY, bool hasYSFaceInfo,
                    std::shared_ptr<const FaceInfoSaveData> ysFaceInfo);
    // Every active sprite of the entrant's object at this alpha (colour kept).
    void SetAppearanceColorAlpha(float alpha);
    // The step-in fade; its end calls the visit's OnEntered.
    void ShowAppearane();
    void HideAppearane();

    // A new look of somebody else for a wrong passport picture of a sea-border entrant, under root: the age
    // the passport states, his own sex and skin, hair drawn anew. The caller hides the passport extras.
    GameObject* GenerateDiscrepancyPictureApearanceObj(EntrantAppearanceGroup newAppearanceGroup,
                                                       Transform* root);

    static AgeGroup GetAgeGroupFromAppearanceGroup(EntrantAppearanceGroup group);
    static SkinColor GetSkinColorFromAppearanceGroup(EntrantAppearanceGroup group);
    // What a generated look of the entrant asks for, the age taken from `ageFrom`.
    static ApearanceRequest RequestFor(const Entrant& entrant, EntrantAppearanceGroup ageFrom);
    // The names of the face and hair a generated look shows.
    static std::vector<std::string> ShownParts(const GameObject* look);

    Transform* GetAppearanceTransform() const { return _appearanceTransform.Get(); }
    GameObject* EntrantAppearance() const { return _entrantAppearance.Get(); }
    bool IsShowing() const { return _showAppearaneTrigger; }
    bool IsHiding() const { return _hideAppearaneTrigger; }
    float AnimTime() const { return _animTime; }
    const std::vector<Ref<SpriteRenderer>>& FadedRenderers() const {
        return _spriteRenderersForColorAnimation;
    }

protected:
    void Update() override;

private:
    static bool Generate(GameObject& look, const ApearanceRequest& request);
    Routine UpdateBoxColliderDelayed();
    void SetFadedAlpha(float alpha);

    Ref<Transform> _appearanceTransform;
    float _firstColorAlpha = 0;
    float _lastColorAlpha = 1;
    float _animTime = 0.65f;
    Ref<BoxCollider2D> _getDocBoxCollider;

    std::vector<Ref<SpriteRenderer>> _allSpriteRenderers;
    std::vector<Ref<SpriteRenderer>> _spriteRenderersForColorAnimation;
    std::vector<Ref<SpriteRenderer>> _spriteRenderersForCalculateMaxHeight;
    float _time = 0;
    Ref<Prefab> _appearanceTemplate;
    std::shared_ptr<const Entrant> _entrant;
    bool _showAppearaneTrigger = false;
    bool _hideAppearaneTrigger = false;
    Ref<GameObject> _entrantAppearance;
};

}  // namespace vk

#pragma once
// The body half of the sea-border chapter's generated look: a cloth fitting the crewman's rank, tinted, with
// its shirt, arm badges, hat and hat badge, his rank's decorations, the chest flag of his country and the
// epaulettes on the cloth's shoulder points. Only ship entrants get a body.

#include <vector>

#include "booth/ApearanceRequest.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

struct ClothData {
    Ref<GameObject> obj;
    std::vector<ShipEntrantRank> ranks;
    bool needShirft = false;
    Ref<Transform> rightEpaulettePoint;
    Ref<Transform> leftEpaulettePoint;
    bool hasArmBadge = false;
    Ref<GameObject> rightArmBadgeObj;
    Ref<GameObject> leftArmBadgeObj;
    std::vector<Color> colors;
};

struct HathData {
    Ref<GameObject> obj;
    Ref<SpriteRenderer> hatBadgeSR;
    std::vector<ShipEntrantRank> ranks;
};

struct EpauletteData {
    Ref<Sprite> rightSprite;
    Ref<Sprite> leftSprite;
    std::vector<ShipEntrantRank> ranks;
};

struct HatBadgeData {
    Ref<Sprite> sprite;
    std::vector<ShipEntrantRank> ranks;
};

class BodyGenerator : public Component {
    VK_REFLECTABLE;

public:
    BodyGenerator() = default;
    BodyGenerator(const BodyGenerator&) = default;

    void Generate(const ApearanceRequest& request);
    void DeactiveAllBodyObjects();
    // What a passport photo leaves out: honours, medals, badge, chest flag and epaulettes (cloth, shirt, hat,
    // arm badges and hair masks stay).
    void HideExtraElementForPassportPicture();
    const std::vector<HathData>& Hats() const { return _hats; }

    // Designers' previews on the template (body only).
    void GenerateRandomMaleBody();
    void GenerateRandomFemaleBody();
    void GenerateRandomBody(Sex sex);

    const std::vector<ClothData>& Clothes() const { return _clothes; }
    const std::vector<Ref<GameObject>>& Shirts() const { return _shirts; }
    const std::vector<Ref<GameObject>>& Honors() const { return _honors; }
    const std::vector<Ref<GameObject>>& Medals() const { return _medals; }
    GameObject* Badge() const { return _badge.Get(); }
    SpriteRenderer* CountryFlag() const { return _countryFlagSR.Get(); }
    SpriteRenderer* RightEpaulette() const { return _rightEpaulettesSR.Get(); }
    SpriteRenderer* LeftEpaulette() const { return _leftEpaulettesSR.Get(); }
    GameObject* HairMaskWithoutHat() const { return _hairMaskWithoutHat.Get(); }
    GameObject* HairMaskWithHat() const { return _hairMaskWithHat.Get(); }
    Transform* BodyTransform() const { return _bodyTR.Get(); }

private:
    void PutOnHat(const ApearanceRequest& request);
    void Decorate(ShipEntrantRank rank);
    void PutOnEpaulettes(ShipEntrantRank rank, const ClothData& cloth);

    std::vector<ClothData> _clothes;
    std::vector<Ref<GameObject>> _shirts;
    std::vector<HathData> _hats;
    std::vector<EpauletteData> _epaulettes;
    std::vector<Ref<GameObject>> _honors;
    std::vector<Ref<GameObject>> _medals;
    std::vector<Ref<Sprite>> _badgeSprites;
    std::vector<HatBadgeData> _hatBadges;
    Ref<Transform> _bodyTR;
    Ref<GameObject> _badge;
    Ref<SpriteRenderer> _countryFlagSR;
    Ref<SpriteRenderer> _rightEpaulettesSR;
    Ref<SpriteRenderer> _leftEpaulettesSR;
    Ref<GameObject> _hairMaskWithoutHat;
    Ref<GameObject> _hairMaskWithHat;
    float _maleHasHatPossibility = 0.5f;
    float _femaleHasHatPossibility = 0.5f;
};

}  // namespace vk

#pragma once
// The face half of the sea-border chapter's generated look: every candidate face, hair, beard, pair of
// glasses and pipe is a child of the look template; Generate switches them all off and switches on one
// fitting part of each kind, by the request's sex, age, skin and rank.

#include <vector>

#include "booth/ApearanceConstraints.h"
#include "booth/ApearanceRequest.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BodyGenerator;

struct FaceData {
    Ref<GameObject> obj;
    // Where a beard's top, a beard's bottom and a pipe fit on this face.
    Ref<Transform> noseBottom;
    Ref<Transform> chinBottom;
    Ref<Transform> lipCenter;
    ApearanceConstraints constraints;
};

struct HairData {
    Ref<GameObject> obj;
    HairColor color = HairColor::Black;
    ApearanceConstraints constraints;
};

struct BeardData {
    Ref<GameObject> obj;
    HairColor color = HairColor::Black;
    ApearanceJoinPos JoinPos = ApearanceJoinPos::None;
    Ref<Transform> top;
    Ref<Transform> bottom;
    ApearanceConstraints constraints;
};

struct AccessoryData {
    Ref<GameObject> obj;
    Sex gender = Sex::Male;
    std::vector<ShipEntrantRank> ranks;
};

class ApearanceGenerator : public Component {
    VK_REFLECTABLE;

public:
    ApearanceGenerator() = default;
    ApearanceGenerator(const ApearanceGenerator&) = default;

    void Generate(const ApearanceRequest& request);
    void DeactiveAllFaceObjects();
    // Brings the beard's join point onto the face's matching point (x and y; z kept).
    void AdjustBeard(const BeardData& beard, const FaceData& face);
    // What a passport photo leaves out: glasses and pipes here, the body's extras in the body generator.
    void HideExtraElementForPassportPicture();

    // Designers' previews on the template (face and body); nothing in play calls them.
    void GenerateRandomMiddleAgedWhiteMaleApearance();
    void GenerateRandomMaleApearance();
    void GenerateRandomBlackMaleApearance();
    void GenerateRandomFemaleApearance();

    BodyGenerator* Body() const { return _bodyGenerator.Get(); }
    const std::vector<FaceData>& Faces() const { return faces; }
    const std::vector<HairData>& Hairs() const { return hairs; }
    const std::vector<BeardData>& Beards() const { return beards; }
    const std::vector<AccessoryData>& Glasses() const { return glasses; }
    const std::vector<AccessoryData>& Pipes() const { return pipes; }

private:
    void Preview(ApearanceRequest request);
    void PutOn(const std::vector<AccessoryData>& list, const ApearanceRequest& request, const FaceData* face,
               bool isPipe);

    Ref<BodyGenerator> _bodyGenerator;
    std::vector<FaceData> faces;
    std::vector<HairData> hairs;
    std::vector<BeardData> beards;
    std::vector<AccessoryData> glasses;
    std::vector<AccessoryData> pipes;
};

// The request the previews share: a ship entrant of a random rank and country (drawn in that order).
ApearanceRequest RandomPreviewRequest();

}  // namespace vk

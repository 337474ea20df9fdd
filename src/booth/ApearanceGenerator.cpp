/*
 * Dresses a look by switching child objects on and off, picking at random among the parts that fit
 * a request. Generate settles the face first, because the beard and the pipe are placed against
 * points on it. Hair and beard then share one colour, corrected for age and sex, and glasses and
 * pipe are left partly to chance. The GenerateRandom methods fill in a request and hand it to
 * Preview, which runs Generate and then the body generator on the same request.
 */
#include "booth/ApearanceGenerator.h"

#include "booth/BodyGenerator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/BoothEnumDraw.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

VK_TYPE(FaceData, FaceData, obj, noseBottom, chinBottom, lipCenter, constraints);
VK_TYPE(HairData, HairData, obj, color, constraints);
VK_TYPE(BeardData, BeardData, obj, color, JoinPos, top, bottom, constraints);
VK_TYPE(AccessoryData, AccessoryData, obj, gender, ranks);
VK_TYPE(ApearanceGenerator, Component, _bodyGenerator, faces, hairs, beards, glasses, pipes);
VK_METHODS(ApearanceGenerator, GenerateRandomMiddleAgedWhiteMaleApearance, GenerateRandomMaleApearance,
           GenerateRandomBlackMaleApearance, GenerateRandomFemaleApearance,
           HideExtraElementForPassportPicture);

namespace {

// Empty references are skipped, so a part entry may lack an object.
void Show(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

// The list must not be empty, which callers check first. The size is passed as the upper bound, so
// this relies on Range leaving that bound out.
template <typename T>
const T* PickOne(const std::vector<const T*>& candidates) {
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

bool HasRank(const std::vector<ShipEntrantRank>& ranks, ShipEntrantRank rank) {
    for (ShipEntrantRank r : ranks)
        if (r == rank) return true;
    return false;
}

// Moves the whole beard so that its point `from` lands on `to` (x and y in world space; z kept).
void Bring(GameObject& beard, const Transform& from, const Transform& to) {
    // Both points are read before the move, as `from` may travel with the beard.
    const Vector3 p = from.position();
    const Vector3 q = to.position();
    Transform& t = beard.transform();
    const Vector3 at = t.position();
    // Shifting by the difference keeps the beard's own offset: with `from` at (1, 2) and `to` at
    // (1.5, 1), a beard at (0, 3) goes to (0.5, 2).
    t.SetPosition({at.x + (q.x - p.x), at.y + (q.y - p.y), at.z});
}

// The candidates closest to a request no face fits: his sex, else any face at all.
std::vector<const FaceData*> ClosestFaces(const std::vector<FaceData>& faces, Sex gender) {
    std::vector<const FaceData*> out;
    for (const FaceData& f : faces) {
        const ApearanceConstraintsData* data = f.constraints.ConstraintsData.Get();
        // A face with no constraints asset, or with an empty sex list, suits either sex.
        bool sexFits = !data || data->allowedGenders.empty();
        if (data)
            for (Sex s : data->allowedGenders) sexFits = sexFits || s == gender;
        if (sexFits && f.obj) out.push_back(&f);
    }
    if (out.empty())
        for (const FaceData& f : faces)
            if (f.obj) out.push_back(&f);
    return out;
}

}  // namespace

ApearanceRequest RandomPreviewRequest() {
    // Age and weight start as 0, which is no named value of their enums, so each preview has to
    // set both.
    ApearanceRequest request;
    request.isShipEntrant = true;
    request.shipEntrantRank = GetRandomEnumValue(kShipEntrantRankValues);
    request.countryName =
        std::string(StraitofKelvoraCountryName(GetRandomEnumValue(kStraitofKelvoraCountryValues)));
    return request;
}

void ApearanceGenerator::DeactiveAllFaceObjects() {
    for (const FaceData& f : faces) Show(f.obj, false);
    for (const HairData& h : hairs) Show(h.obj, false);
    for (const BeardData& b : beards) Show(b.obj, false);
    for (const AccessoryData& g : glasses) Show(g.obj, false);
    for (const AccessoryData& p : pipes) Show(p.obj, false);
}

void ApearanceGenerator::Generate(const ApearanceRequest& request) {
    // A look can be generated repeatedly, and parts left on from an earlier request would show
    // together with the new ones.
    DeactiveAllFaceObjects();

    std::vector<const FaceData*> faceCandidates;
    for (const FaceData& f : faces)
        if (f.constraints.IsMatch(request)) faceCandidates.push_back(&f);
    if (faceCandidates.empty()) {
        // A look without a head is worse than one a little off the request: the nearest face stands in.
        Log::Error("No valid face found! (sex {}, age {}, skin {}); drawing the closest face",
                   static_cast<int>(request.gender), static_cast<int>(request.age),
                   static_cast<int>(request.skinColor));
        faceCandidates = ClosestFaces(faces, request.gender);
        // With no usable face the look stays fully switched off, hair and accessories included.
        if (faceCandidates.empty()) return;
    }
    const FaceData& face = *PickOne(faceCandidates);
    Show(face.obj, true);

    // Middle age swaps white hair for another colour, old age forces white, and the female rule
    // comes last and wins: an old woman asked for as Blonde turns White and then Black.
    HairColor colour = request.hairColor;
    if (request.age == AgeGroup::Middle && colour == HairColor::White)
        colour = GetRandomEnumValue(kHairColorValues, {HairColor::White});
    else if (request.age == AgeGroup::Old && colour != HairColor::White)
        colour = HairColor::White;
    if (request.gender == Sex::Female) colour = HairColor::Black;

    std::vector<const HairData*> hairCandidates;
    for (const HairData& h : hairs)
        if (h.color == colour && h.constraints.IsMatch(request)) hairCandidates.push_back(&h);
    // Missing hair leaves the head bald and is logged only as information, while a missing face is
    // an error.
    if (hairCandidates.empty())
        Log::Info("No valid Hairs found!");
    else
        Show(PickOne(hairCandidates)->obj, true);

    if (request.gender == Sex::Male) {
        std::vector<const BeardData*> beardCandidates;
        // Beards are matched on the corrected colour rather than the requested one, so they agree
        // with the hair.
        for (const BeardData& b : beards)
            if (b.color == colour && b.constraints.IsMatch(request)) beardCandidates.push_back(&b);
        if (beardCandidates.empty()) {
            Log::Info("No valid Beards found!");
        } else {
            const BeardData& beard = *PickOne(beardCandidates);
            Show(beard.obj, true);
            AdjustBeard(beard, face);
        }
    }

    PutOn(glasses, request, &face, false);
    PutOn(pipes, request, &face, true);
}

void ApearanceGenerator::PutOn(const std::vector<AccessoryData>& list, const ApearanceRequest& request,
                               const FaceData* face, bool isPipe) {
    std::vector<const AccessoryData*> candidates;
    // An empty rank list fits nobody here, whereas an empty constraint list fits everybody.
    for (const AccessoryData& a : list)
        if (HasRank(a.ranks, request.shipEntrantRank) && a.gender == request.gender) candidates.push_back(&a);
    if (candidates.empty()) return;  // nothing to wear: no chance is drawn
    // If Value is uniform between 0 and 1, about two wearers in three get the accessory.
    if (!(Random::Value() > 0.33f)) return;
    const AccessoryData& chosen = *PickOne(candidates);
    GameObject* obj = chosen.obj.Get();
    if (!obj) return;
    // The pipe takes the full lip position including z, unlike a beard, which keeps its own z.
    // Without a lip point it stays where it was.
    if (isPipe && face && face->lipCenter) obj->transform().SetPosition(face->lipCenter->position());
    obj->SetActive(true);
}

void ApearanceGenerator::AdjustBeard(const BeardData& beard, const FaceData& face) {
    GameObject* obj = beard.obj.Get();
    if (!obj) return;
    // Used in the error messages only; the face may have no object.
    const std::string faceName = face.obj ? face.obj->name() : std::string();
    // JoinPos decides which pair of points must meet. If either is missing, the beard stays
    // visible at its present place.
    switch (beard.JoinPos) {
        case ApearanceJoinPos::Bottom:
            if (!beard.bottom || !face.chinBottom) {
                Log::Error("beard.bottom or face.chinBottom is null, beard name: {}, face name: {}",
                           obj->name(), faceName);
                return;
            }
            Bring(*obj, *beard.bottom, *face.chinBottom);
            return;
        case ApearanceJoinPos::Top:
            if (!beard.top || !face.noseBottom) {
                Log::Error("beard.top or face.noseBottom is null, beard name: {}, face name: {}", obj->name(),
                           faceName);
                return;
            }
            Bring(*obj, *beard.top, *face.noseBottom);
            return;
        case ApearanceJoinPos::None:
            return;
    }
}

// Belongs after Generate, which may switch glasses and a pipe on again.
void ApearanceGenerator::HideExtraElementForPassportPicture() {
    for (const AccessoryData& g : glasses) Show(g.obj, false);
    for (const AccessoryData& p : pipes) Show(p.obj, false);
    if (BodyGenerator* body = _bodyGenerator.Get()) body->HideExtraElementForPassportPicture();
}

void ApearanceGenerator::Preview(ApearanceRequest request) {
    Generate(request);
    if (BodyGenerator* body = _bodyGenerator.Get()) body->Generate(request);
}

void ApearanceGenerator::GenerateRandomMiddleAgedWhiteMaleApearance() {
    ApearanceRequest r = RandomPreviewRequest();
    r.age = AgeGroup::Middle;
    r.gender = Sex::Male;
    r.skinColor = SkinColor::White;
    r.weight = Weight::Normal;
    r.hairColor = HairColor::Black;
    Preview(r);
}

void ApearanceGenerator::GenerateRandomMaleApearance() {
    ApearanceRequest r = RandomPreviewRequest();
    r.age = GetRandomEnumValue(kAgeGroupValues);
    // Generate may still change this colour: an Old draw ends up White whatever is drawn here.
    r.hairColor = GetRandomEnumValue(kHairColorValues);
    // None is excluded so that the preview asks for an actual skin colour.
    r.skinColor = GetRandomEnumValue(kSkinColorValues, {SkinColor::None});
    r.gender = Sex::Male;
    r.weight = Weight::Normal;
    Preview(r);
}

void ApearanceGenerator::GenerateRandomBlackMaleApearance() {
    ApearanceRequest r = RandomPreviewRequest();
    r.age = GetRandomEnumValue(kAgeGroupValues);
    r.hairColor = GetRandomEnumValue(kHairColorValues);
    r.gender = Sex::Male;
    r.skinColor = SkinColor::Black;
    r.weight = Weight::Normal;
    Preview(r);
}

void ApearanceGenerator::GenerateRandomFemaleApearance() {
    ApearanceRequest r = RandomPreviewRequest();
    r.age = GetRandomEnumValue(kAgeGroupValues);
    r.gender = Sex::Female;
    r.skinColor = SkinColor::White;
    r.weight = Weight::Normal;
    // Generate forces Black for women in any case, so this agrees with what will be shown.
    r.hairColor = HairColor::Black;
    Preview(r);
}

}  // namespace vk

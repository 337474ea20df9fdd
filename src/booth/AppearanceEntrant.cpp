/*
 * Builds an entrant's visible look, shifts the whole object so that the head reaches a given
 * height, and fades it in and out. Initialize comes first: it instantiates the template, generates
 * face and body where the story calls for it, and fills the sprite lists used for measuring and
 * fading. ShowAppearane and HideAppearane only set triggers, and Update then moves the alpha frame
 * by frame and tells the controller when the entrance is over. The stored entrant and template
 * also serve GenerateDiscrepancyPictureApearanceObj, which draws a second look meant to differ
 * from the first.
 */
#include "booth/AppearanceEntrant.h"

#include <algorithm>
#include <limits>

#include "booth/ApearanceGenerator.h"
#include "booth/BaseEntrantController.h"
#include "booth/BodyGenerator.h"
#include "booth/HeightCalculator.h"
#include "contracts/ICharParentWorld3DRenderer.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteMask.h"
#include "engine/time/Time.h"
#include "papers/BoothEnumDraw.h"
#include "papers/Entrant.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(AppearanceEntrant, Component, _appearanceTransform, _firstColorAlpha, _lastColorAlpha, _animTime,
        _getDocBoxCollider);

// Any group other than the two old ones counts as Middle, including groups added later.
AgeGroup AppearanceEntrant::GetAgeGroupFromAppearanceGroup(EntrantAppearanceGroup group) {
    return group == EntrantAppearanceGroup::OldFemale || group == EntrantAppearanceGroup::OldMale
               ? AgeGroup::Old
               : AgeGroup::Middle;
}

SkinColor AppearanceEntrant::GetSkinColorFromAppearanceGroup(EntrantAppearanceGroup group) {
    return group == EntrantAppearanceGroup::YoungBlackMale ? SkinColor::Black : SkinColor::White;
}

// Age comes from `ageFrom`, but skin comes from the entrant's own group. A YoungBlackMale entrant
// with `ageFrom` OldMale therefore gives Old and Black, which lets a wrong picture change the age
// alone.
ApearanceRequest AppearanceEntrant::RequestFor(const Entrant& entrant, EntrantAppearanceGroup ageFrom) {
    ApearanceRequest request;
    // The chest flag: a crewman wears the flag his ship sails under; one without a ship, his country's.
    request.countryName = entrant.ShipCountrySource.empty() ? entrant.CountryName : entrant.ShipCountrySource;
    request.isShipEntrant = true;
    request.shipEntrantRank = entrant.EntrantRank;
    request.age = GetAgeGroupFromAppearanceGroup(ageFrom);
    request.gender = entrant.Sex;
    request.skinColor = GetSkinColorFromAppearanceGroup(entrant.AppearanceGroup);
    request.weight = Weight::Normal;
    // Drawn anew on each call, so two requests for one entrant can differ; the face generator
    // still corrects it for age and sex.
    request.hairColor = GetRandomEnumValue(kHairColorValues);
    return request;
}

bool AppearanceEntrant::Generate(GameObject& look, const ApearanceRequest& request) {
    auto* face = look.GetComponentInChildren<ApearanceGenerator>(true);
    auto* body = look.GetComponentInChildren<BodyGenerator>(true);
    // Both generators are checked before either runs, so a look lacking one is not left half
    // generated.
    if (!face || !body) {
        Log::Error("The generated look '{}' lacks its face or body generator", look.name());
        return false;
    }
    face->Generate(request);
    body->Generate(request);
    return true;
}

void AppearanceEntrant::Initialize(std::shared_ptr<const Entrant> entrant, MainStoryName story,
                                   Prefab* appearanceTemplate, float targetTopHeadPosY, bool hasYSFaceInfo,
                                   std::shared_ptr<const FaceInfoSaveData> ysFaceInfo) {
    // Stored ahead of the early returns, so a discrepancy picture can be made even when no look is
    // shown.
    _entrant = std::move(entrant);
    _appearanceTemplate.Reset(appearanceTemplate);
    Transform* holder = _appearanceTransform.Get();
    if (!holder) {
        Log::Error("AppearanceEntrant on '{}' has no look holder; the entrant shows no look",
                   gameObject().name());
        return;
    }
    if (BoxCollider2D* collider = _getDocBoxCollider.Get()) collider->SetSize({5, 5.6f});
    holder->SetLocalPosition({4.16f, 0, -9.5f});

    GameObject* look = appearanceTemplate ? appearanceTemplate->Instantiate() : nullptr;
    if (!look) {
        Log::Error("The entrant on '{}' has no look template; he shows no look", gameObject().name());
        return;
    }
    _entrantAppearance.Reset(look);
    // The look has no parent yet. Because SetParent below does not preserve the world placement,
    // this zero position and the scale become local values under the holder.
    look->transform().SetPosition({0, 0, 0});
    if (hasYSFaceInfo)
        if (auto* face = look->GetComponentInChildren<ICharParentWorld3DRenderer>())
            face->Init(ysFaceInfo, 1);
    // Hats are remembered so that the height measurement can leave them out. The list stays empty
    // for other stories and custom looks, where every sprite is treated as no hat.
    std::vector<const GameObject*> hats;
    if (story == MainStoryName::StraitofKelvora && _entrant && !_entrant->HasCustomApearance) {
        if (auto* body = look->GetComponentInChildren<BodyGenerator>(true))
            for (const HathData& hat : body->Hats()) hats.push_back(hat.obj.Get());
        if (Generate(*look, RequestFor(*_entrant, _entrant->AppearanceGroup)))
            look->transform().SetLocalScale({0.82f, 0.82f, 0.82f});
    }
    look->transform().SetParent(holder, /*worldPositionStays=*/false);

    // Cleared so that a second Initialize does not keep sprites of the earlier look.
    _allSpriteRenderers.clear();
    _spriteRenderersForColorAnimation.clear();
    _spriteRenderersForCalculateMaxHeight.clear();
    // Collected after Generate, which decides the parts that are switched on.
    for (SpriteRenderer* sprite : look->GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->enabled()) continue;
        _allSpriteRenderers.emplace_back(sprite);
        sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
        const GameObject& owner = sprite->gameObject();
        // Masks and height markers stay in _allSpriteRenderers but are neither faded by the
        // triggers nor measured.
        if (owner.GetComponent<SpriteMask>() || owner.GetComponent<HeightAdjuster>()) continue;
        _spriteRenderersForColorAnimation.emplace_back(sprite);
        // A hat does not lift the head: a hatted and a bare-headed man of one height stand alike.
        const Transform* parent = owner.transform().parent();
        // A sprite belongs to a hat when it sits on the hat object itself or on a direct child of
        // it.
        const bool isHat =
            std::find(hats.begin(), hats.end(), &owner) != hats.end() ||
            (parent && std::find(hats.begin(), hats.end(), &parent->gameObject()) != hats.end());
        if (!isHat) _spriteRenderersForCalculateMaxHeight.emplace_back(sprite);
    }

    // Only what can be seen counts: a nearly transparent part of the template does not lift the head.
    float top = -std::numeric_limits<float>::infinity();
    for (const auto& sprite : _spriteRenderersForCalculateMaxHeight)
        if (sprite->color().a > 0.1f) top = std::max(top, sprite->bounds().max().y);
    // Minus infinity means that no sprite qualified, and the object then keeps its place.
    // Otherwise the whole object moves by the gap: a target of 3.0 with a measured top of 2.4
    // lifts it by 0.6.
    if (top != -std::numeric_limits<float>::infinity()) {
        Transform& self = transform();
        const Vector3 at = self.position();
        self.SetPosition({at.x, at.y + (targetTopHeadPosY - top), at.z});
    }
    // Started last, since the routine measures the collider in world space, where the shift above
    // may have moved it.
    StartRoutine(UpdateBoxColliderDelayed());
}

GameObject* AppearanceEntrant::GenerateDiscrepancyPictureApearanceObj(
    EntrantAppearanceGroup newAppearanceGroup, Transform* root) {
    const Prefab* look = _appearanceTemplate.Get();
    if (!look || !_entrant) return nullptr;
    GameObject* picture = look->Instantiate(root);
    if (!picture) return nullptr;
    // A wrong picture must show somebody else: a draw that gives the entrant's own face and hair is drawn
    // again, a few times at most.
    const std::vector<std::string> own = ShownParts(_entrantAppearance.Get());
    constexpr int kMaxDraws = 20;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (!Generate(*picture, RequestFor(*_entrant, newAppearanceGroup))) break;
        // With nothing to compare against, the first draw is accepted. Otherwise one changed part
        // is enough: the same face with other hair already counts as somebody else.
        if (own.empty() || ShownParts(picture) != own) return picture;
    }
    Log::Error("The wrong passport picture of '{}' kept his own face and hair after {} draws", _entrant->Name,
               kMaxDraws);
    return picture;
}

// Names are compared instead of pointers, because the two looks are separate instances of one
// template. Faces are listed before hairs in a fixed order, so the lists can be compared directly,
// and activeSelf reads a part's own switch whatever its parents' state.
std::vector<std::string> AppearanceEntrant::ShownParts(const GameObject* look) {
    std::vector<std::string> names;
    if (!look) return names;
    const auto* face = look->GetComponentInChildren<ApearanceGenerator>(true);
    if (!face) return names;
    for (const FaceData& f : face->Faces())
        if (f.obj && f.obj->activeSelf()) names.push_back(f.obj->name());
    for (const HairData& h : face->Hairs())
        if (h.obj && h.obj->activeSelf()) names.push_back(h.obj->name());
    return names;
}

// Goes through the sprites found under the object at this moment, not the filtered list that
// SetFadedAlpha uses.
void AppearanceEntrant::SetAppearanceColorAlpha(float alpha) {
    for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        Color c = sprite->color();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

void AppearanceEntrant::ShowAppearane() {
    for (HeightAdjuster* marker : gameObject().GetComponentsInChildren<HeightAdjuster>()) {
        marker->gameObject().SetActive(false);
        break;
    }
    // The clock is shared with the hiding fade, so it restarts from zero here.
    _time = 0;
    _showAppearaneTrigger = true;
}

void AppearanceEntrant::HideAppearane() {
    _time = 0;
    _hideAppearaneTrigger = true;
}

void AppearanceEntrant::SetFadedAlpha(float alpha) {
    for (const auto& ref : _spriteRenderersForColorAnimation)
        if (SpriteRenderer* sprite = ref.Get()) {
            Color c = sprite->color();
            c.a = alpha;
            sprite->SetColor(c);
        }
}

void AppearanceEntrant::Update() {
    const auto fraction = [this] { return _animTime > 0 ? std::clamp(_time / _animTime, 0.0f, 1.0f) : 1.0f; };
    if (_showAppearaneTrigger) {
        if (_time < _animTime) {
            // Alpha is set before the time advances, so the first frame shows exactly
            // _firstColorAlpha. Going from 0 to 1 with _animTime 2, a _time of 0.5 gives 0.25.
            SetFadedAlpha(_firstColorAlpha + fraction() * (_lastColorAlpha - _firstColorAlpha));
            _time += Time::DeltaTime();
        } else {
            // Set outright, because the last interpolated frame usually stops short of the end
            // value.
            SetFadedAlpha(_lastColorAlpha);
            _showAppearaneTrigger = false;
            _time = 0;
            // Called after the trigger and clock are reset, so a HideAppearane made from inside
            // OnEntered keeps the state it sets.
            if (auto* controller = GetComponent<BaseEntrantController>()) controller->OnEntered();
        }
    }
    if (_hideAppearaneTrigger) {
        if (_time < _animTime) {
            SetFadedAlpha(_lastColorAlpha + fraction() * (_firstColorAlpha - _lastColorAlpha));
            _time += Time::DeltaTime();
        } else {
            // Ends at full transparency even when _firstColorAlpha is above 0.
            SetFadedAlpha(0);
            _hideAppearaneTrigger = false;
            _time = 0;
        }
    }
}

Routine AppearanceEntrant::UpdateBoxColliderDelayed() {
    co_await WaitFrames(3);
    BoxCollider2D* collider = _getDocBoxCollider.Get();
    if (!collider) co_return;
    // The top of the hand-over area ends between 9.3 and 9.4 for every height.
    const auto top = [collider] { return collider->bounds().max().y; };
    // At unit scale, a top at 8.95 takes four steps and ends at 9.35. The guard ends the loop if
    // moving the offset never brings the top up to the limit, as under a zero scale.
    for (int guard = 0; top() < 9.3f && guard < 10000; ++guard)
        collider->SetOffset(collider->offset() + Vector2{0, 0.1f});
    if (top() >= 9.7f)
        for (int guard = 0; top() >= 9.3f && guard < 10000; ++guard)
            collider->SetOffset(collider->offset() - Vector2{0, 0.1f});
}

}  // namespace vk

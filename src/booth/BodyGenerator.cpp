/*
 * Dresses a ship entrant by switching on parts the look already holds and giving some of them a
 * new sprite, colour or place. Generate clears the previous look, then picks a cloth, which
 * decides whether a shirt and arm badges are wanted and where the epaulettes sit; hat, decorations
 * and flag follow from the request. Cloth, hat, hat badge and epaulettes are each drawn among the
 * entries listing the entrant's rank. Without a fitting cloth the rest is skipped, while a gap in
 * another part leaves the later parts to go on.
 */
#include "booth/BodyGenerator.h"

#include <algorithm>

#include "booth/ApearanceGenerator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/CountriesFlagData.h"

namespace vk {

VK_TYPE(ClothData, ClothData, obj, ranks, needShirft, rightEpaulettePoint, leftEpaulettePoint, hasArmBadge,
        rightArmBadgeObj, leftArmBadgeObj, colors);
VK_TYPE(HathData, HathData, obj, hatBadgeSR, ranks);
VK_TYPE(EpauletteData, EpauletteData, rightSprite, leftSprite, ranks);
VK_TYPE(HatBadgeData, HatBadgeData, sprite, ranks);
VK_TYPE(BodyGenerator, Component, _clothes, _shirts, _hats, _epaulettes, _honors, _medals, _badgeSprites,
        _hatBadges, _bodyTR, _badge, _countryFlagSR, _rightEpaulettesSR, _leftEpaulettesSR,
        _hairMaskWithoutHat, _hairMaskWithHat, _maleHasHatPossibility, _femaleHasHatPossibility);
VK_METHODS(BodyGenerator, GenerateRandomMaleBody, GenerateRandomFemaleBody,
           HideExtraElementForPassportPicture);

namespace {

// A null object is passed over, so a look may leave optional parts unset.
void Show(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void Show(const Ref<GameObject>& obj, bool on) {
    Show(obj.Get(), on);
}

void Show(const Ref<SpriteRenderer>& sprite, bool on) {
    if (SpriteRenderer* s = sprite.Get()) s->gameObject().SetActive(on);
}

bool HasRank(const std::vector<ShipEntrantRank>& ranks, ShipEntrantRank rank) {
    return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}

// An index into a list of that size. The count must be above zero, so callers test for an empty
// list first; the upper bound is relied on as exclusive.
int Uniform(std::size_t count) {
    return Random::Range(0, static_cast<int>(count));
}

// One entry of the list for that rank, at a uniform index among those; null when none is.
template <typename T>
const T* PickOfRank(const std::vector<T>& list, ShipEntrantRank rank) {
    // Filtering before the draw keeps the odds even: if entries 0 and 2 of three fit, the draw is
    // over 0 and 1 and each has one chance in two. The result points into the caller's list and
    // holds only while that list is unchanged.
    std::vector<const T*> fit;
    for (const T& e : list)
        if (HasRank(e.ranks, rank)) fit.push_back(&e);
    return fit.empty() ? nullptr : fit[static_cast<std::size_t>(Uniform(fit.size()))];
}

}  // namespace

// Arm badges and hat badges are not touched here, so Generate and PutOnHat must set those
// themselves, off as well as on.
void BodyGenerator::DeactiveAllBodyObjects() {
    for (const ClothData& c : _clothes) Show(c.obj, false);
    for (const auto& s : _shirts) Show(s, false);
    for (const HathData& h : _hats) Show(h.obj, false);
    for (const auto& h : _honors) Show(h, false);
    for (const auto& m : _medals) Show(m, false);
    Show(_badge, false);
    Show(_countryFlagSR, false);
    Show(_rightEpaulettesSR, false);
    Show(_leftEpaulettesSR, false);
    Show(_hairMaskWithoutHat, false);
    Show(_hairMaskWithHat, false);
}

// Works on a finished look and only hides; another Generate is needed to bring the parts back.
void BodyGenerator::HideExtraElementForPassportPicture() {
    for (const auto& h : _honors) Show(h, false);
    for (const auto& m : _medals) Show(m, false);
    Show(_badge, false);
    Show(_countryFlagSR, false);
    Show(_rightEpaulettesSR, false);
    Show(_leftEpaulettesSR, false);
}

void BodyGenerator::Generate(const ApearanceRequest& request) {
    DeactiveAllBodyObjects();
    if (!request.isShipEntrant) return;

    // Both sexes write position and scale in full, so a look used for a woman (0.787 of the size)
    // returns to full size when a man follows.
    if (Transform* body = _bodyTR.Get()) {
        const bool male = request.gender == Sex::Male;
        body->SetLocalPosition({0, male ? -3.84f : -3.5f, 0});
        const float s = male ? 1.0f : 0.787f;
        body->SetLocalScale({s, s, s});
    }

    const ShipEntrantRank rank = request.shipEntrantRank;
    const ClothData* picked = PickOfRank(_clothes, rank);
    // An entry can fit the rank and still have no object, which ends the look here like no entry
    // at all.
    if (!picked || !picked->obj) {
        Log::Error("No valid clothes found! (rank {})", static_cast<int>(rank));
        return;
    }
    const ClothData& cloth = *picked;
    cloth.obj->SetActive(true);
    if (cloth.colors.empty()) {
        Log::Error("The cloth '{}' has no colours; it keeps its own", cloth.obj->name());
    } else {
        const Color tint = cloth.colors[static_cast<std::size_t>(Uniform(cloth.colors.size()))];
        if (auto* sprite = cloth.obj->GetComponent<SpriteRenderer>()) sprite->SetColor(tint);
    }

    // Set either way, because the clearing step leaves arm badges alone: a cloth last worn by a
    // sailor would otherwise keep them on a captain.
    if (cloth.hasArmBadge) {
        const bool on = rank == ShipEntrantRank::Sailor || rank == ShipEntrantRank::Officer;
        Show(cloth.rightArmBadgeObj, on);
        Show(cloth.leftArmBadgeObj, on);
    }
    if (cloth.needShirft) {
        if (_shirts.empty())
            Log::Error("The cloth '{}' needs a shirt and the look has none", cloth.obj->name());
        else
            Show(_shirts[static_cast<std::size_t>(Uniform(_shirts.size()))], true);
    }

    PutOnHat(request);
    Decorate(rank);

    if (SpriteRenderer* flag = _countryFlagSR.Get()) {
        // With no flag data or no sprite name for the country, the flag is still shown, with the
        // sprite it already has.
        if (const CountriesFlagData* flags = CountriesFlagData::GetInstance()) {
            const std::string sprite = flags->GetFlagOf(request.countryName);
            if (!sprite.empty()) flag->SetSprite(sprite);
        }
        flag->gameObject().SetActive(true);
    }

    // A sailor has no epaulettes; the clearing step has already hidden them.
    if (rank != ShipEntrantRank::Sailor) PutOnEpaulettes(rank, cloth);
}

void BodyGenerator::PutOnHat(const ApearanceRequest& request) {
    const float chance = request.gender == Sex::Male ? _maleHasHatPossibility : _femaleHasHatPossibility;
    // With a chance of 0.5, a draw of 0.3 gives a hat and 0.7 does not. A draw equal to the chance
    // means no hat.
    if (!(chance > Random::Value())) {
        Show(_hairMaskWithoutHat, true);
        return;
    }
    const ShipEntrantRank rank = request.shipEntrantRank;
    const HathData* picked = PickOfRank(_hats, rank);
    if (!picked || !picked->obj) {
        Log::Error("No valid hats found! (rank {})", static_cast<int>(rank));
        return;
    }
    const HathData& hat = *picked;
    hat.obj->SetActive(true);
    Show(_hairMaskWithHat, true);
    SpriteRenderer* badge = hat.hatBadgeSR.Get();
    // The hat may have been worn by a higher rank before, so its badge is switched off rather than
    // left as it is.
    if (rank == ShipEntrantRank::Sailor) {
        if (badge) badge->gameObject().SetActive(false);
        return;
    }
    const HatBadgeData* found = PickOfRank(_hatBadges, rank);
    if (!found) {
        Log::Error("No valid hat badge found for rank {}", static_cast<int>(rank));
        return;
    }
    const HatBadgeData& chosen = *found;
    if (badge) {
        badge->SetSprite(chosen.sprite.Get());
        badge->gameObject().SetActive(true);
    }
}

void BodyGenerator::Decorate(ShipEntrantRank rank) {
    switch (rank) {
        case ShipEntrantRank::Officer:
            if (_badgeSprites.empty()) {
                Log::Error("The look has no officer's badge sprites");
                return;
            }
            if (GameObject* badge = _badge.Get()) {
                const auto& sprite = _badgeSprites[static_cast<std::size_t>(Uniform(_badgeSprites.size()))];
                if (auto* r = badge->GetComponent<SpriteRenderer>()) r->SetSprite(sprite.Get());
                badge->SetActive(true);
            }
            return;
        case ShipEntrantRank::Captain: {
            // An even draw between the two lists. The captain gets the first two entries in list
            // order, not two random ones; a shorter list is logged and shown as far as it goes.
            const bool honours = Random::Range(0, 2) == 1;
            const auto& list = honours ? _honors : _medals;
            if (list.size() < 2)
                Log::Error("A captain wears two {} and the look has {}", honours ? "honours" : "medals",
                           list.size());
            for (std::size_t i = 0; i < list.size() && i < 2; ++i) Show(list[i], true);
            return;
        }
        case ShipEntrantRank::Admiral:
            for (const auto& h : _honors) Show(h, true);
            return;
        case ShipEntrantRank::Sailor:
            return;
    }
}

void BodyGenerator::PutOnEpaulettes(ShipEntrantRank rank, const ClothData& cloth) {
    const EpauletteData* found = PickOfRank(_epaulettes, rank);
    if (!found) {
        Log::Error("No valid epaulettes found! (rank {})", static_cast<int>(rank));
        return;
    }
    const EpauletteData& chosen = *found;
    if (!cloth.rightEpaulettePoint || !cloth.leftEpaulettePoint)
        Log::Error("The cloth '{}' has no epaulette points; the epaulettes stay where they are",
                   cloth.obj ? cloth.obj->name() : std::string());
    // Handles one side on its own: a missing renderer skips that side, and a missing point changes
    // the sprite but keeps the old position.
    const auto place = [](const Ref<SpriteRenderer>& sr, const Ref<Sprite>& sprite,
                          const Ref<Transform>& point) {
        SpriteRenderer* r = sr.Get();
        if (!r) return;
        r->SetSprite(sprite.Get());
        if (point) r->transform().SetPosition(point->position());
        r->gameObject().SetActive(true);
    };
    place(_rightEpaulettesSR, chosen.rightSprite, cloth.rightEpaulettePoint);
    place(_leftEpaulettesSR, chosen.leftSprite, cloth.leftEpaulettePoint);
}

void BodyGenerator::GenerateRandomMaleBody() {
    GenerateRandomBody(Sex::Male);
}

void BodyGenerator::GenerateRandomFemaleBody() {
    GenerateRandomBody(Sex::Female);
}

void BodyGenerator::GenerateRandomBody(Sex sex) {
    // Only the sex is fixed; rank, country and the rest come from the preview request.
    ApearanceRequest request = RandomPreviewRequest();
    request.gender = sex;
    Generate(request);
}

}  // namespace vk

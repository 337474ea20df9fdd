/*
 * Puts a wrong picture on a passport or an ID card by overwriting its look group, look id and
 * custom flag. Each Change first gathers candidate groups, then a shared helper drops those
 * without templates and draws a group and a look at random. Only the paper is altered; the
 * entrant's real group is just an input.
 */
#include "papers/PictureDiscrepancies.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vk {
namespace {

std::vector<int> AllGroupsBut(EntrantAppearanceGroup own) {
    std::vector<int> groups;
    for (auto g : kEntrantAppearanceGroupValues)
        if (g != own) groups.push_back(static_cast<int>(g));
    return groups;
}

// A group without look templates has no picture to show, so it is no candidate.
void PlantOtherLook(int& group, int& id, bool& isCustom, std::vector<int> candidates,
                    const LookTemplateGroups& templates) {
    // The candidates were passed by value, so they can be thinned out here without touching the
    // caller's list.
    std::erase_if(candidates, [&](int g) { return templates.Count(g) <= 0; });
    // Drawing from an empty list would index out of range. Returning here leaves all three picture
    // fields as they were, so the paper still shows its former picture.
    if (candidates.empty()) {
        Log::Error("No other look group has look templates; the wrong picture was not planted");
        return;
    }
    // The upper bound must be exclusive for this index to be valid: with 3 candidates the draw
    // gives 0, 1 or 2.
    group = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    // This reads the group just drawn, so it must follow the line above; the id is an index within
    // that group.
    id = Random::Range(0, templates.Count(group));
    isCustom = false;
}

}  // namespace

std::vector<int> PassportPictureDiscrepancy::GetFemalEntranteAppearanceGroupList() {
    std::vector<int> groups;
    for (auto g : kEntrantAppearanceGroupValues)
        if (IsFemaleGroup(g)) groups.push_back(static_cast<int>(g));
    return groups;
}

std::vector<int> PassportPictureDiscrepancy::GetMalEntranteAppearanceGroupList() {
    std::vector<int> groups;
    for (auto g : kEntrantAppearanceGroupValues)
        if (!IsFemaleGroup(g)) groups.push_back(static_cast<int>(g));
    return groups;
}

// With oppositeSexPicture set, the entrant's own group plays no part and only the sex decides.
// Male draws from the female groups, and any other value, Sex::None included, draws from the male
// ones. Without it, any group but the entrant's own may be drawn, so the picture can still be of
// the same sex.
void PassportPictureDiscrepancy::Change(Passport& passport, EntrantAppearanceGroup appearanceGroup,
                                        const LookTemplateGroups& templates, Sex sex,
                                        bool oppositeSexPicture) {
    std::vector<int> candidates;
    if (!oppositeSexPicture)
        candidates = AllGroupsBut(appearanceGroup);
    else
        candidates =
            sex == Sex::Male ? GetFemalEntranteAppearanceGroupList() : GetMalEntranteAppearanceGroupList();
    PlantOtherLook(passport.AppearanceGroup, passport.AppearanceId, passport.IsCustomEntrant,
                   std::move(candidates), templates);
}

void IdCardPictureDiscrepancy::Change(IDCard& idCard, EntrantAppearanceGroup appearanceGroup,
                                      const LookTemplateGroups& templates) {
    PlantOtherLook(idCard.AppearanceGroup, idCard.AppearanceId, idCard.IsCustomEntrant,
                   AllGroupsBut(appearanceGroup), templates);
}

}  // namespace vk

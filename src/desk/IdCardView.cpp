/*
 * Fills the open form of an ID card from its document: the texts first, then the country labels,
 * then the picture, each through a view part held as a reflected field.
 */
#include "desk/IdCardView.h"

#include "core/RunningMode.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/IDCard.h"

namespace vk {

VK_TYPE(IdCardView, Component, _sets, _name, _height, _weight, _countryLabels, _picture);

void IdCardView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    // A null document or one of another type ends here, with the country name already stored and
    // the view otherwise unchanged.
    const auto* card = dynamic_cast<const IDCard*>(document);
    if (!card) return;
    RunningMode mode = RunningMode::Current();
    _sets.Show(paper::IsRtl());
    _name.Set(card->Name);
    _height.Set(paper::Native(std::to_string(card->Height)));
    _weight.Set(paper::Native(std::to_string(card->Weight)));
    // A casual run takes the Ristova labels whatever its StoryName holds.
    MainStoryName scope = mode.IsCasual ? MainStoryName::Ristova : mode.StoryName;
    for (const auto& label : _countryLabels)
        if (label) label->SetKey("countries/bottom_left/name", scope);
    // The card's own picture discrepancy decides whether a custom entrant's card shows a stranger.
    _picture.Show(card->IsCustomEntrant, card->DiscrepancyType == DiscrepancyType::IdCardPicture,
                  card->AppearanceGroup, card->AppearanceId, card->YSFaceInfo);
}

}  // namespace vk

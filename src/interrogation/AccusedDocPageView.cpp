/*
 * Fills a dossier page with the accused's details and sets the starting state of the title labels.
 * Render writes the labels, places the picture through RenderImage and picks a seal, whatever the
 * page type; OnEnable acts on title pages only.
 */
#include "interrogation/AccusedDocPageView.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

using AccusedDocPageType = AccusedDocPageView::AccusedDocPageType;
using ChargedWithTitle = AccusedDocPageView::ChargedWithTitle;
VK_ENUM(AccusedDocPageType, FirstPage, TitlePage, ChargedWith);
VK_TYPE(ChargedWithTitle, ChargedWithTitle, Title, RelatedPage, IsActiveFirst);
VK_TYPE(AccusedDocPageView, Component, _accusedDocPageType, _titleList, _mask, _localScale,
        _confidentalSealList, _name, _colabrators, _description, ApearanceInfo, _idNember);

namespace {
// Labels that are not assigned are skipped, so a page may carry just some of them.
void SetText(const Ref<WorldTextRenderer>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void AccusedDocPageView::OnEnable() {
    if (_accusedDocPageType != AccusedDocPageType::TitlePage || titlePageInitializedBefore) return;
    // The starting state is applied on the first enable only; otherwise hiding and showing the
    // page again would lock titles that were unlocked in the meantime.
    titlePageInitializedBefore = true;
    for (const auto& title : _titleList)
        if (title.Title) title.Title->SetActive(title.IsActiveFirst);
}

void AccusedDocPageView::Render(const AccusedDocData& accused) {
    SetText(_name, "Name:\n" + accused.Name);
    SetText(_colabrators, "Colabrators:\n" + accused.Colabrators);
    SetText(_description, "Description:\n" + accused.Description.GetString());
    SetText(ApearanceInfo, fmt::format("Height: {}\nWeight: {}\nHair's Color: {}\nSkin's Color: {}",
                                       accused.Height, accused.Weight, accused.HairColor, accused.SkinColor));
    SetText(_idNember, "ID Number: " + accused.IDNumber);
    RenderImage(accused.PictureOnDoc.Get());
    if (accused.IsConfidential && !_confidentalSealList.empty()) {
        // All seals are hidden before one is picked, so no more than one shows; with three seals
        // the pick is an index from 0 to 2. A record that is not confidential leaves the seals as
        // they are.
        for (auto& seal : _confidentalSealList)
            if (seal) seal->SetActive(false);
        const int pick = Random::Range(0, static_cast<int>(_confidentalSealList.size()));
        if (auto& seal = _confidentalSealList[pick]) seal->SetActive(true);
    }
}

void AccusedDocPageView::RenderImage(const Prefab* picture) {
    if (!_mask || !picture) return;
    // Walks backwards, so removing a child cannot shift the ones still to be visited.
    for (int i = _mask->childCount() - 1; i >= 0; --i) Object::Destroy(&_mask->GetChild(i)->gameObject());
    GameObject* image = picture->Instantiate(_mask.Get());
    if (!image) return;
    image->transform().SetLocalScale(_localScale);
    image->transform().SetLocalPosition({0, 0, 0});
    // The picture's top edge lies a fifth of the paper's height below the paper's top edge.
    Transform* paperObject = _mask->parent();
    const Renderer* paper = paperObject ? paperObject->gameObject().GetComponent<Renderer>() : nullptr;
    if (paper) {
        const Bounds b = paper->bounds();
        const float top = b.max().y;
        const float height = b.size().y;
        const float offset = Room2Pointer::GetTopAndPivotDifferent(*image);
        const Vector3 at = image->transform().position();
        // The offset is taken from the pivot to the picture's top, after scaling, because the
        // scale changes it. With a paper top of 10, a height of 5 and an offset of 1, the pivot
        // goes to 10 - 1 - 1 = 8 and the picture's top to 9.
        image->transform().SetPosition({at.x, top - offset - height / 5, at.z});
    }
    Room2Pointer::ShowOnlyInsideMask(*image);
}

}  // namespace vk

/*
 * Builds the store's pages and items and applies the parameter losses that come with opening it.
 * Enabling the component makes one page per configured category, and each page fills itself from
 * the item database. A click on an item only flips its own mark; money, effects and the day's item
 * count go through the shared KelvoraGameResultView. The open button shows the panel, then lowers
 * parameters through the side-effect service, with two flags keeping each kind of loss to once per
 * enabling.
 */
#include "economy/ResourceAllocationStore.h"

#include <cstdlib>

#include "contracts/IDecideSideEffectController.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "core/StringNumberConvertor.h"
#include "core/TextView.h"
#include "economy/KelvoraGameResultView.h"
#include "economy/SmoothBar.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace vk {

VK_TYPE(ResourceAlocStoreItemData, Asset, MainCat, SubCat, MainStoryName, ItemNameKey, Price, SideEffects,
        Icon);
VK_TYPE_NO_FIELDS(ResourceAlocStorePeopleItemData, ResourceAlocStoreItemData);
VK_TYPE_NO_FIELDS(ResourceAlocStoreMilitaryItemData, ResourceAlocStoreItemData);
VK_TYPE(ResourceAlocStoreDatabase, Asset, Items);
VK_TYPE(ResourceAlocItemView::ParamIcon, ResourceAlocItemView::ParamIcon, Parameter, Icon);
VK_TYPE(ResourceAlocItemView, Component, _image, _subCatImage, _nameTM, _priceTM, _effectValueTM, ParamIcons,
        chosenObj);
VK_METHODS(ResourceAlocItemView, Clicked);
VK_TYPE(ResourceAlocCategoryPanel, Component, _resourceAlocDatabase, _itemTemplate, _gridRT, _contentRT,
        _cellHeight, _spacingY, _descTextView);
VK_TYPE(ResourceAllocationStore::RSMainCatUIData, ResourceAllocationStore::RSMainCatUIData, MainCat,
        _mainStoryName, DescriptionKey);
VK_TYPE(ResourceAllocationStore, Component, _rootPanel, _panelsParentRT, _pageTemplate, rSMainCatUIDatas,
        _kelvoraGameResultView, _uiExplosionShake, _bombSound);
VK_METHODS(ResourceAllocationStore, ResourceAlocBtnClicked);

using P = DecideSideEffectParameter;

namespace {
std::string Native(int value) {
    return StringNumberConvertor::ConvertToNativeLanguage(std::to_string(value));
}
// Both bounds included.
int Draw(int from, int to) {
    // Range leaves out its upper bound, hence the + 1: Draw(2, 3) asks for Range(2, 4) and gives 2
    // or 3.
    return Random::Range(from, to + 1);
}
}  // namespace

// Takes the first effect that acts on SubCat. The sign is put in front separately and only the
// absolute value is converted, so -5 becomes "-" followed by the native digits of 5. Without a
// matching effect it logs an error and returns empty text.
std::string ResourceAlocStoreItemData::MainEffectText() const {
    for (const DecideSideEffectData& effect : SideEffects)
        if (effect.Parameter == SubCat)
            return (effect.EffectValue > 0 ? "+" : "-") + Native(std::abs(effect.EffectValue));
    Log::Error("Store item '{}' has no effect on its own category", ItemNameKey);
    return {};
}

// ---- One item ----

void ResourceAlocItemView::Init(ResourceAlocStoreItemData* itemData, KelvoraGameResultView* resultView) {
    _itemData = itemData;
    _kelvoraGameResultView = resultView;
    chosen = false;
    if (GameObject* marker = chosenObj.Get()) marker->SetActive(false);
    // With no item the card keeps its template's look, and Clicked ignores it because _itemData is
    // empty.
    if (!itemData) return;
    if (Image* image = _image.Get()) image->sprite = itemData->Icon;
    if (Image* sub = _subCatImage.Get())
        for (const ParamIcon& icon : ParamIcons)
            if (icon.Parameter == itemData->SubCat) sub->sprite = icon.Icon;
    if (UIText* effect = _effectValueTM.Get()) effect->text = itemData->MainEffectText();
    if (UIText* name = _nameTM.Get()) {
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        // Without the localization system the raw key is shown.
        name->text = texts ? texts->GetTextByKey(itemData->MainStoryName, itemData->ItemNameKey)
                           : itemData->ItemNameKey;
    }
    if (UIText* price = _priceTM.Get()) price->text = Native(itemData->Price);
}

// A toggle: the first click chooses, the next takes the choice back. The chosen flag changes
// before the result view is called, so code reading Chosen() during that call sees the new state.
// Every choice raises the day's count and every withdrawal lowers it, which keeps the two in step.
void ResourceAlocItemView::Clicked() {
    KelvoraGameResultView* view = _kelvoraGameResultView.Get();
    const ResourceAlocStoreItemData* item = _itemData.Get();
    if (!view || !item) return;
    if (chosen) {
        chosen = false;
        if (GameObject* marker = chosenObj.Get()) marker->SetActive(false);
        view->RsAllocItemClicked(*item, false);
        view->DecreaseTodayAllocatedItemsCount();
        return;
    }
    // Only choosing needs money. A refusal leaves the flag, the marker and the count as they were.
    if (!view->hasEnoughMoneyFor(*item)) {
        view->PopupNotEnoughMoney();
        return;
    }
    chosen = true;
    if (GameObject* marker = chosenObj.Get()) marker->SetActive(true);
    view->RsAllocItemClicked(*item, true);
    view->IncreaseTodayAllocatedItemsCount();
}

// ---- One page ----

void ResourceAlocCategoryPanel::Init(P mainCat, const std::string& descriptionKey, MainStoryName scope,
                                     KelvoraGameResultView* resultView) {
    // A database set on the panel wins over the shared instance.
    const ResourceAlocStoreDatabase* database =
        _resourceAlocDatabase ? _resourceAlocDatabase.Get() : ResourceAlocStoreDatabase::GetInstance();
    int count = 0;
    if (database && _itemTemplate)
        for (const Ref<ResourceAlocStoreItemData>& item : database->Items) {
            if (!item || item->MainCat != mainCat) continue;
            GameObject* go = _itemTemplate->Instantiate(_gridRT ? &_gridRT->transform() : &transform());
            if (auto* view = go->GetComponent<ResourceAlocItemView>()) view->Init(item.Get(), resultView);
            ++count;
        }
    if (TextView* description = _descTextView.Get()) description->SetKey(descriptionKey, scope);
    if (RectTransform* content = _contentRT.Get()) {
        Vector2 size = content->sizeDelta();
        // Reckons three items to a row, plus one row and a fixed 400. With the default 150 and 12,
        // 7 items give 7 / 3 + 1 = 3 rows, so 3 * 162 + 400 = 886; 6 items give the same height.
        size.y = (_cellHeight + _spacingY) * static_cast<float>(count / 3 + 1) + 400;
        content->SetSizeDelta(size);
    }
}

// Searches the same parent under which Init places the cards: the grid, or the panel itself when
// no grid is set.
std::vector<ResourceAlocItemView*> ResourceAlocCategoryPanel::Items() const {
    return _gridRT ? _gridRT->gameObject().GetComponentsInChildren<ResourceAlocItemView>(true)
                   : gameObject().GetComponentsInChildren<ResourceAlocItemView>(true);
}

// ---- The store ----

bool ResourceAllocationStore::IsOpen() const {
    const GameObject* panel = _rootPanel.Get();
    return panel && panel->activeSelf();
}

std::vector<ResourceAlocCategoryPanel*> ResourceAllocationStore::Pages() const {
    return _panelsParentRT
               ? _panelsParentRT->gameObject().GetComponentsInChildren<ResourceAlocCategoryPanel>(true)
               : std::vector<ResourceAlocCategoryPanel*>{};
}

// Clearing both flags lets the losses apply again after the next enabling, while _panelCreated
// keeps the pages from being made twice. If the page template is missing, _panelCreated stays
// false and a later enabling tries again.
void ResourceAllocationStore::OnEnable() {
    _consumablePeopleParamsDecreased = _INBParamsDecreased = false;
    if (GameObject* panel = _rootPanel.Get()) panel->SetActive(false);
    if (_panelCreated || !_pageTemplate) return;
    for (const RSMainCatUIData& page : rSMainCatUIDatas) {
        GameObject* go =
            _pageTemplate->Instantiate(_panelsParentRT ? &_panelsParentRT->transform() : &transform());
        if (auto* panel = go->GetComponent<ResourceAlocCategoryPanel>())
            panel->Init(page.MainCat, page.DescriptionKey, page._mainStoryName, _kelvoraGameResultView.Get());
    }
    _panelCreated = true;
}

void ResourceAllocationStore::ResourceAlocBtnClicked() {
    if (IsOpen()) return;
    if (GameObject* panel = _rootPanel.Get()) panel->SetActive(true);
    KelvoraGameResultView* view = _kelvoraGameResultView.Get();
    IDecideSideEffectController* params = FindSceneService<IDecideSideEffectController>();
    // Holds a Ref and looks the view up when it runs, so an absent view is skipped.
    const auto update = [ref = Ref<KelvoraGameResultView>(view)] {
        if (KelvoraGameResultView* v = ref.Get()) v->UpdateMainCatParams();
    };
    // The flag is set even when the day number is 0 or there is no view, so consumption is then
    // skipped until the next enabling. If the service is missing the flag stays clear and the next
    // opening tries again.
    if (params && !_consumablePeopleParamsDecreased) {
        _consumablePeopleParamsDecreased = true;
        if (view && view->DayNumber() != 0) {
            // A day's consumption of every need.
            params->AddValueToParameter(-Draw(2, 3), P::IranPeopleFood, nullptr);
            params->AddValueToParameter(-Draw(2, 3), P::IranPeoplePower, nullptr);
            params->AddValueToParameter(-Draw(2, 3), P::IranPeopleFuel, nullptr);
            // Only the last of the four changes carries the update, so the view is refreshed once,
            // after all of them.
            params->AddValueToParameter(-Draw(2, 3), P::IranPeopleHealth, update);
        }
    }
    // Unlike the consumption flag, this one is set only when the condition holds, so an opening
    // that finds it false does not use up the strike.
    if (params && !_INBParamsDecreased && view && view->ItsEndofDay6AndINBConditionIsTrue()) {
        _INBParamsDecreased = true;
        if (SoundObject* bomb = _bombSound.Get()) bomb->Play();
        if (UIExplosionShake* shake = _uiExplosionShake.Get()) shake->Shake();
        params->AddValueToParameter(-Draw(2, 5), P::IranMilitaryDeffence, nullptr);
        params->AddValueToParameter(-Draw(2, 5), P::IranMilitaryOffence, nullptr);
        // Adds to the consumption above when both fall in one opening: power then loses 4 to 7 in
        // all, fuel 3 to 7.
        params->AddValueToParameter(-Draw(2, 4), P::IranPeoplePower, nullptr);
        params->AddValueToParameter(-Draw(1, 4), P::IranPeopleFuel, update);
    }
    if (view) view->ShowContinueButton();
}

}  // namespace vk

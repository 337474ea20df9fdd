#pragma once
// The sea-border result's allocation store: one page per main category (people, military), each a grid of
// items with icon, name, price and main effect. Choosing an item pays its price from the treasury and
// raises its parameters; choosing it again takes it back. Opening the store applies the day's consumption
// of the people's needs and, at the end of the sixth day, the strike on the home country.

#include <string>
#include <vector>

#include "core/AssetBaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "papers/DecideSideEffectData.h"

namespace vk {

class Image;
class KelvoraGameResultView;
class RectTransform;
class SoundObject;
class TextView;
class UIExplosionShake;
class UIText;

class ResourceAlocStoreItemData : public Asset {
    VK_REFLECTABLE;

public:
    DecideSideEffectParameter MainCat = DecideSideEffectParameter::IranPeople;
    DecideSideEffectParameter SubCat = DecideSideEffectParameter::IranPeopleFood;
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::StraitofKelvora;
    std::string ItemNameKey;
    int Price = 0;
    std::vector<DecideSideEffectData> SideEffects;  // one of them acts on SubCat
    std::string Icon;                               // sprite id

    // The effect on its own sub-category as shown: "+5", "-5".
    std::string MainEffectText() const;
};
class ResourceAlocStorePeopleItemData : public ResourceAlocStoreItemData {};
class ResourceAlocStoreMilitaryItemData : public ResourceAlocStoreItemData {};

class ResourceAlocStoreDatabase : public AssetBaseSingleton<ResourceAlocStoreDatabase> {
public:
    std::vector<Ref<ResourceAlocStoreItemData>> Items;  // in display order
};

class ResourceAlocItemView : public Component {
    VK_REFLECTABLE;

public:
    struct ParamIcon {
        DecideSideEffectParameter Parameter = DecideSideEffectParameter::None;
        std::string Icon;
    };

    ResourceAlocItemView() = default;
    ResourceAlocItemView(const ResourceAlocItemView&) = default;

    void Init(ResourceAlocStoreItemData* itemData, KelvoraGameResultView* resultView);
    void Clicked();
    bool Chosen() const { return chosen; }
    const ResourceAlocStoreItemData* ItemData() const { return _itemData.Get(); }

    Ref<Image> _image;
    Ref<Image> _subCatImage;
    Ref<UIText> _nameTM;
    Ref<UIText> _priceTM;
    Ref<UIText> _effectValueTM;
    std::vector<ParamIcon> ParamIcons;
    Ref<GameObject> chosenObj;

private:
    Ref<KelvoraGameResultView> _kelvoraGameResultView;
    Ref<ResourceAlocStoreItemData> _itemData;
    bool chosen = false;
};

class ResourceAlocCategoryPanel : public Component {
    VK_REFLECTABLE;

public:
    ResourceAlocCategoryPanel() = default;
    ResourceAlocCategoryPanel(const ResourceAlocCategoryPanel&) = default;

    void Init(DecideSideEffectParameter mainCat, const std::string& descriptionKey, MainStoryName scope,
              KelvoraGameResultView* resultView);
    std::vector<ResourceAlocItemView*> Items() const;

    Ref<ResourceAlocStoreDatabase> _resourceAlocDatabase;
    Ref<Prefab> _itemTemplate;
    Ref<RectTransform> _gridRT;
    Ref<RectTransform> _contentRT;
    float _cellHeight = 150;
    float _spacingY = 12;
    Ref<TextView> _descTextView;
};

class ResourceAllocationStore : public Component {
    VK_REFLECTABLE;

public:
    struct RSMainCatUIData {
        DecideSideEffectParameter MainCat = DecideSideEffectParameter::IranPeople;
        ::vk::MainStoryName _mainStoryName = ::vk::MainStoryName::StraitofKelvora;
        std::string DescriptionKey;
    };

    ResourceAllocationStore() = default;
    ResourceAllocationStore(const ResourceAllocationStore&) = default;

    void ResourceAlocBtnClicked();
    bool IsOpen() const;
    std::vector<ResourceAlocCategoryPanel*> Pages() const;

    Ref<GameObject> _rootPanel;
    Ref<RectTransform> _panelsParentRT;
    Ref<Prefab> _pageTemplate;
    std::vector<RSMainCatUIData> rSMainCatUIDatas;
    Ref<KelvoraGameResultView> _kelvoraGameResultView;
    Ref<UIExplosionShake> _uiExplosionShake;
    Ref<SoundObject> _bombSound;

protected:
    void OnEnable() override;

private:
    RunTime<bool> _consumablePeopleParamsDecreased;
    RunTime<bool> _INBParamsDecreased;
    RunTime<bool> _panelCreated;
};

}  // namespace vk

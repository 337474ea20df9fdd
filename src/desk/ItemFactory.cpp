/*
 * Turns an item name into a pair of scene objects, the desk form and the counter form. The public
 * creation calls look up a template and hand it to Create, which builds both prefabs, numbers
 * their names, puts one on its surface and parks the other at the invisible point. An unknown name
 * or a missing prefab ends in an exception, not in an empty item. Whether a story template is a
 * collection piece is learned by building its desk form once and caching the answer by prefab
 * path.
 */
#include "desk/ItemFactory.h"

#include <string>

#include "core/GameConfig.h"
#include "core/StringListContainer.h"
#include "desk/ItemComponent.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ItemGroupData, ItemGroupData, IsCollection, _mainStoryNameEditorUse, ItemName, DisplayName,
        DisplayNameKey, Sprite, SmallItemTemplate, ItemTemplate);
VK_TYPE(ItemTemplateList, ItemTemplateList, List);
VK_TYPE(StoryItemTemplateList, StoryItemTemplateList, MainStoryName, List);
VK_TYPE(ItemFactory, Asset, _itemTemplateLists, _collectionItemTemplateList);

int ItemFactory::_nameIdx = 0;

namespace {
// Form names are numbered per run, so a new run names its forms as the first one did.
const bool kNameIdxResets = [] {
    // The hook is added while static objects are initialized; the constant exists to make that
    // lambda run.
    Engine::AddResetHook([] { ItemFactory::ResetNameIdxForRun(); });
    return true;
}();
}  // namespace

void ItemFactory::ResetNameIdxForRun() {
    _nameIdx = 0;
}

std::vector<std::string> ItemGroupData::GetAllItemOrCollectionUniqueNames() const {
    const StringListContainer* names = StringListContainer::GetInstance();
    if (!names) return {};
    return IsCollection ? names->GetAllCollectionUniqueNames()
                        : names->GetAllItemUniqueNames(_mainStoryNameEditorUse);
}

void ItemGroupData::OnItemGroupDataValueChanged() const {
    Log::Info("OnItemGroupDataValueChanged, name: {}", ItemName);
}

const ItemGroupData* ItemTemplateList::Find(const std::string& itemName) const {
    // With duplicate names the first entry wins. The result points into List, so it must not be
    // kept across a change of that vector.
    for (const auto& t : List)
        if (t.ItemName == itemName) return &t;
    return nullptr;
}

ItemGroupData ItemFactory::CreateItem(const std::string& itemName, Transform& smallDeskPoint,
                                      Transform& rightDeskPoint, Transform& invisiblePoint,
                                      bool isOnSmallDesk) {
    // Every story is searched, whichever one is being played, so a name held by two stories is
    // built from the earlier list.
    for (const auto& story : _itemTemplateLists)
        if (const ItemGroupData* t = story.List.Find(itemName))
            return Create(*t, smallDeskPoint, rightDeskPoint, invisiblePoint, isOnSmallDesk);
    throw std::invalid_argument("no desk item template is named '" + itemName + "'");
}

ItemGroupData ItemFactory::CreateRandomCollectionItem(const std::string& itemName, Transform& smallDeskPoint,
                                                      Transform& rightDeskPoint, Transform& invisiblePoint,
                                                      bool isOnSmallDesk) {
    // Only the collection list is searched here, while FindCollectionByName also falls back on the
    // story lists.
    const ItemGroupData* t = _collectionItemTemplateList.Find(itemName);
    if (!t) throw std::invalid_argument("no collection template is named '" + itemName + "'");
    return Create(*t, smallDeskPoint, rightDeskPoint, invisiblePoint, isOnSmallDesk);
}

ItemGroupData ItemFactory::CreateRandomCollectionItem(int collectionStartIdx, Transform& smallDeskPoint,
                                                      Transform& rightDeskPoint, Transform& invisiblePoint,
                                                      bool isOnSmallDesk) {
    // The draw yields a name that is then looked up again, so of two collection templates with one
    // name the earlier is built even if the later was drawn.
    return CreateRandomCollectionItem(GetRandomCollectionName(collectionStartIdx), smallDeskPoint,
                                      rightDeskPoint, invisiblePoint, isOnSmallDesk);
}

std::string ItemFactory::GetRandomCollectionName(int collectionStartIdx) const {
    const auto& list = _collectionItemTemplateList.List;
    if (list.empty()) throw std::invalid_argument("the collection template list is empty");
    if (collectionStartIdx < 0)
        throw std::invalid_argument("collection start index " + std::to_string(collectionStartIdx) +
                                    " is negative");
    int n = static_cast<int>(list.size());
    // The upper bound is exclusive: pick is 0, 1 or 2. With 5 templates and start 4 the candidates
    // are positions 4, 0 and 1; with fewer than three templates some position is a candidate more
    // than once.
    int pick = Random::Range(0, 3);
    return list[static_cast<size_t>((collectionStartIdx + pick) % n)].ItemName;
}

bool ItemFactory::IsItemCollection(const std::string& itemName) const {
    // The plain name lookup comes first because it builds nothing. In the story lists the name is
    // compared before the type for the same reason, and later templates of that name are still
    // tried if the first is no collection.
    if (_collectionItemTemplateList.Find(itemName)) return true;
    for (const auto& story : _itemTemplateLists)
        for (const auto& t : story.List.List)
            if (t.ItemName == itemName && TemplateItemType(t) == ItemType::Collection) return true;
    return false;
}

const ItemGroupData* ItemFactory::FindCollectionByName(const std::string& name) const {
    if (const ItemGroupData* t = _collectionItemTemplateList.Find(name)) return t;
    // The fallback goes by name alone, so a result from a story list need not be a collection
    // piece; IsItemCollection tests that.
    for (const auto& story : _itemTemplateLists)
        if (const ItemGroupData* t = story.List.Find(name)) return t;
    return nullptr;
}

const ItemTemplateList* ItemFactory::GetTessuqeVirusItemTemplateList() const {
    for (const auto& story : _itemTemplateLists)
        if (story.MainStoryName == MainStoryName::TessuqeVirus) return &story.List;
    return nullptr;
}

ItemType ItemFactory::TemplateItemType(const ItemGroupData& itemTemplate) const {
    const Prefab* prefab = itemTemplate.ItemTemplate.Get();
    if (!prefab) return ItemType::None;
    // Templates that share a desk prefab share one probe and one answer.
    auto known = _templateTypes.find(prefab->path());
    if (known != _templateTypes.end()) return known->second;
    // A template is only a document: build it once under a switched-off holder, where none of its
    // components wakes, and read the kind its desk form carries.
    GameObject* holder = GameObject::Create("item_template_probe");
    holder->SetActive(false);
    ItemType type = ItemType::None;
    if (GameObject* form = prefab->Instantiate(&holder->transform()))
        if (const auto* item = form->GetComponent<ItemComponent>()) type = item->Type;
    // The form is a child of the holder and goes with it, so the probe leaves nothing in the
    // scene. A prefab that cannot be built or has no ItemComponent is cached as None and not tried
    // again.
    Object::DestroyImmediate(holder);
    _templateTypes.emplace(prefab->path(), type);
    return type;
}

ItemGroupData ItemFactory::Create(const ItemGroupData& itemTemplate, Transform& smallDeskPoint,
                                  Transform& rightDeskPoint, Transform& invisiblePoint, bool isOnSmallDesk) {
    const Prefab* deskTemplate = itemTemplate.ItemTemplate.Get();
    const Prefab* counterTemplate = itemTemplate.SmallItemTemplate.Get();
    // Both prefabs are checked before either is built, so this exception leaves no object behind.
    if (!deskTemplate || !counterTemplate)
        throw std::invalid_argument("the desk item template '" + itemTemplate.ItemName + "' lacks a form");
    GameObject* deskForm = deskTemplate->Instantiate(&rightDeskPoint);
    GameObject* counterForm = counterTemplate->Instantiate(&smallDeskPoint);
    // If only one form could be built it is destroyed before the throw, so half an item never
    // stays on the desk.
    if (!deskForm || !counterForm) {
        if (deskForm) Object::DestroyImmediate(deskForm);
        if (counterForm) Object::DestroyImmediate(counterForm);
        throw std::invalid_argument("the desk item template '" + itemTemplate.ItemName + "' cannot be built");
    }
    // Both forms get the same number, taken only once both exist. At 7 the two names end in "_7"
    // and the next item gets "_8".
    std::string number = "_" + std::to_string(_nameIdx++);
    deskForm->SetName(deskForm->name() + number);
    counterForm->SetName(counterForm->name() + number);

    const GameConfig* config = GameConfig::GetInstance();
    bool bot = config && config->IsBot();
    Vector3 parked = invisiblePoint.position();
    if (isOnSmallDesk) {
        Vector3 at = smallDeskPoint.position();
        // The automatic player looks for new items in a fixed patch of the counter.
        Vector3 to = bot ? Vector3{Random::Range(1.f, 1.5f), Random::Range(1.33f, 3.f), at.z}
                         : Vector3{at.x + Random::Range(-1.5f, 1.5f), at.y, at.z};
        // The sideways offset spreads items made at the same point: with at.x at 2 the form lands
        // between 0.5 and 3.5, at the point's own height.
        counterForm->transform().SetPosition(to);
        deskForm->transform().SetPosition(parked);
    } else {
        Vector3 at = rightDeskPoint.position();
        // These are whole numbers with an exclusive upper bound, so the automatic player's item
        // lands at x 8 or 9 and y 1, 2 or 3. Otherwise the form is shifted by at most 0.5 to
        // either side.
        Vector3 to = bot ? Vector3{static_cast<float>(Random::Range(8, 10)),
                                   static_cast<float>(Random::Range(1, 4)), at.z}
                         : Vector3{at.x + Random::Range(-0.5f, 0.5f), at.y, at.z};
        deskForm->transform().SetPosition(to);
        counterForm->transform().SetPosition(parked);
    }

    // Only the name and the two forms are filled in; the collection flag, display texts, picture
    // and prefabs keep their defaults and must be read from the template.
    ItemGroupData item;
    item.ItemName = itemTemplate.ItemName;
    item.ItemObj = deskForm;
    item.SmallItemObj = counterForm;
    return item;
}

}  // namespace vk

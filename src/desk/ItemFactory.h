#pragma once
// The desk item templates of every story and the collection templates common to all of them; makes both
// forms of an item by name. The factory only builds objects: the inventory registers and announces them.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/ItemType.h"
#include "desk/ItemGroupData.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Transform;

class ItemFactory : public Asset {
    VK_REFLECTABLE;

public:
    ItemFactory() = default;

    // Both forms of the first template of that name (story lists in order). A name that no story holds is an
    // invalid argument, and nothing is made.
    ItemGroupData CreateItem(const std::string& itemName, Transform& smallDeskPoint,
                             Transform& rightDeskPoint, Transform& invisiblePoint, bool isOnSmallDesk);
    // The collection template of that name; an unknown name is an invalid argument.
    ItemGroupData CreateRandomCollectionItem(const std::string& itemName, Transform& smallDeskPoint,
                                             Transform& rightDeskPoint, Transform& invisiblePoint,
                                             bool isOnSmallDesk);
    // One of the three collection templates from a start position.
    ItemGroupData CreateRandomCollectionItem(int collectionStartIdx, Transform& smallDeskPoint,
                                             Transform& rightDeskPoint, Transform& invisiblePoint,
                                             bool isOnSmallDesk);
    // The names at (start + 0), (start + 1) and (start + 2) modulo the count, one drawn with equal chance.
    // An empty collection list or a negative start is an invalid argument.
    std::string GetRandomCollectionName(int collectionStartIdx) const;

    // A collection template has that name, or some story template of that name has a collection desk form.
    bool IsItemCollection(const std::string& itemName) const;
    // The collection template of that name, else the first story template of that name, else null.
    const ItemGroupData* FindCollectionByName(const std::string& name) const;

    const ItemTemplateList& GetCollectionTemplateList() const { return _collectionItemTemplateList; }
    // The first story list of the virus chapter, or null.
    const ItemTemplateList* GetTessuqeVirusItemTemplateList() const;

    // The running number that makes created form names unique; shared by every factory of the run.
    static int NameIdx() { return _nameIdx; }
    static void ResetNameIdxForRun();

    std::vector<StoryItemTemplateList> _itemTemplateLists;
    ItemTemplateList _collectionItemTemplateList;

private:
    ItemGroupData Create(const ItemGroupData& itemTemplate, Transform& smallDeskPoint,
                         Transform& rightDeskPoint, Transform& invisiblePoint, bool isOnSmallDesk);
    // The kind written on a template's desk form, read once per prefab.
    ItemType TemplateItemType(const ItemGroupData& itemTemplate) const;

    static int _nameIdx;
    mutable std::map<std::string, ItemType> _templateTypes;
};

}  // namespace vk

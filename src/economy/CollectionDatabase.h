#pragma once
// The player's collected list: the names of the collection pieces he has ever kept on the desk at the end
// of a day, in the order first collected. It lives in the preference store under "CollectionsKey", outside
// the per-day saves, so it survives replays and new stories, and it only grows.

#include <string>
#include <vector>

#include "contracts/ICollectionDatabase.h"
#include "core/Variables.h"
#include "engine/object/Ref.h"

namespace vk {

class CollectionDatabase : public ICollectionDatabase {
public:
    static constexpr const char* CollectionKey = "CollectionsKey";

    class CollectionListSaveData {
    public:
        const std::vector<std::string>& GetCollectionList() const { return _list; }
        bool Contains(const std::string& name) const;
        // Appends a name not yet in the list (exact comparison) and reports it to analytics with the day;
        // false when it was there already.
        bool TryAddCollection(const std::string& name, int dayNumber);

        std::vector<std::string> _list;
    };

    // The stored list; empty when nothing is stored, or (logged) when the stored text is broken.
    CollectionListSaveData LoadAllCollections() const;
    // Adds the new names and stores the whole list, also when nothing was added.
    void TryUpdateCollection(const std::string& collectionName);
    void TryUpdateCollection(const std::vector<std::string>& collectionNames) override;

    Ref<IntVariable> _dayNumber;
};

}  // namespace vk

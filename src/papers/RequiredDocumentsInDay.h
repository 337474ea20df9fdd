#pragma once
// The papers an entrant must bring, per mode and day index, each under its conditions. The day manager
// selects the table of the running mode once per booth day; readers take a day's entries by position.
// The conditions are the story's, held through their booth interface.

#include <vector>

#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "papers/DocumentType.h"
#include "papers/IBaseCondition.h"

namespace vk {

class Entrant;

class RequiredDocumentsInDay : public Asset {
public:
    // One required paper of a day. Doc is one kind, or (player stories) a sum of ordinary kinds.
    struct DocConstrain {
        std::vector<Ref<IBaseCondition>> Conditions;
        DocumentType Doc{};
    };
    struct DocList {
        int Day = 0;
        std::vector<DocConstrain> Documents;
    };
    struct RequiredDocumentsData {
        ::vk::MainStoryName MainStoryName{};
        std::vector<DocList> RequiredDocuments;
    };

    Ref<IBaseCondition> _alwaysTrueCondition;
    std::vector<DocList> _casualRequiredDocuments;
    std::vector<DocList> _endlessRequiredDocuments;
    std::vector<RequiredDocumentsData> _storyRequiredDocuments;
    // The table selected for the running day.
    std::vector<DocList> RequiredDocuments;

    const std::vector<DocList>& CasualRequiredDocuments() const { return _casualRequiredDocuments; }
    const std::vector<DocList>& EendlessRequiredDocuments() const { return _endlessRequiredDocuments; }

    void LoadCasualRequiredDocuments();
    void LoadEndlessRequiredDocuments();
    // A story without a table is a content error: logged, and the selection is left empty.
    void LoadMainStoryRequiredDocuments(MainStoryName mainStoryName);
    // 100 days (0 to 99), each with one entry per given set, in order, under the always-true condition.
    void LoadYSRequiredDocuments(const std::vector<DocumentType>& docTypesData);

    // Whether an entry's Doc covers a kind: the same kind, or a sum of ordinary kinds that holds it. Ship
    // papers are plain numbers and only ever match themselves.
    static bool Covers(DocumentType entryDoc, DocumentType kind);
    // The first entry that covers the kind, or null.
    static const DocConstrain* FindEntry(const std::vector<DocConstrain>& entries, DocumentType kind);

    // Entries without conditions, one per kind, in order.
    static std::vector<DocConstrain> Unconditional(const std::vector<DocumentType>& docs);
    static bool IsRequired(const std::vector<DocConstrain>& entries, DocumentType type) {
        return FindEntry(entries, type) != nullptr;
    }
    // The entry's conditions, each given the entrant only while it is asked, in order until one answers
    // false. A missing condition is a content error: logged and counted as true.
    static bool ConditionsHold(const DocConstrain& entry, const Entrant& entrant);
    // Required and allowed for this entrant: an entry covers the kind and its conditions hold. Papers are
    // made exactly for these kinds.
    static bool IsRequiredAndAllowed(const std::vector<DocConstrain>& entries, DocumentType type,
                                     const Entrant& entrant);
};

}  // namespace vk

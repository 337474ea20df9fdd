#pragma once
// The papers a day requires, each with the conditions under which one entrant must carry it. Only the records
// and the per-entrant test are here; the tables per mode and story grow in this class.

#include <memory>
#include <vector>

#include "booth/DocumentType.h"
#include "engine/object/Ref.h"
#include "story/BaseCondition.h"

namespace vk {

class Entrant;

class RequiredDocumentsInDay {
public:
    // One required paper of a day. A kind without an entry is not required that day.
    struct DocConstrain {
        std::vector<Ref<BaseCondition>> Conditions;
        DocumentType Doc = DocumentType::Passport;
    };
    struct DocList {
        int Day = 0;
        std::vector<DocConstrain> Documents;
    };

    std::vector<DocList> RequiredDocuments;  // by day index

    // Entries without conditions, one per kind, in order.
    static std::vector<DocConstrain> Unconditional(const std::vector<DocumentType>& docs);
    // The kinds of the entries, in order.
    static std::vector<DocumentType> Kinds(const std::vector<DocConstrain>& entries);
    static bool IsRequired(const std::vector<DocConstrain>& entries, DocumentType type);
    // Required and allowed for this entrant: the first entry of the kind exists and none of its conditions,
    // given the entrant and asked in order, answers false. Papers are made exactly for these kinds; an empty
    // condition reference counts as true.
    static bool IsRequiredAndAllowed(const std::vector<DocConstrain>& entries, DocumentType type,
                                     const std::shared_ptr<const Entrant>& entrant);
};

}  // namespace vk

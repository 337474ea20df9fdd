#include "desk/RequiredDocumentsInDay.h"

namespace vk {

std::vector<RequiredDocumentsInDay::DocConstrain> RequiredDocumentsInDay::Unconditional(
    const std::vector<DocumentType>& docs) {
    std::vector<DocConstrain> out;
    for (auto d : docs) out.push_back({{}, d});
    return out;
}

std::vector<DocumentType> RequiredDocumentsInDay::Kinds(const std::vector<DocConstrain>& entries) {
    std::vector<DocumentType> out;
    for (const auto& e : entries) out.push_back(e.Doc);
    return out;
}

bool RequiredDocumentsInDay::IsRequired(const std::vector<DocConstrain>& entries, DocumentType type) {
    for (const auto& e : entries)
        if (e.Doc == type) return true;
    return false;
}

bool RequiredDocumentsInDay::IsRequiredAndAllowed(const std::vector<DocConstrain>& entries, DocumentType type,
                                                  const std::shared_ptr<const Entrant>& entrant) {
    for (const auto& e : entries) {
        if (e.Doc != type) continue;
        for (const auto& c : e.Conditions) {
            BaseCondition* condition = c.Get();
            if (!condition) continue;
            condition->SetEntrant(entrant);
            if (!condition->IsTrue()) return false;
        }
        return true;
    }
    return false;
}

}  // namespace vk

#pragma once
// Maps a paper kind to its two templates: the small form on the counter and the large form on the desk.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "papers/DocumentType.h"

namespace vk {

struct DocumentTemplateObj {
    DocumentType Type = DocumentType::Passport;
    std::string OnDeskTemplateObj;      // prefab path of the small form
    std::string InCheckingTemplateObj;  // prefab path of the large form the player inspects
};

class DocumentTemplateObjList : public Asset {
public:
    std::vector<DocumentTemplateObj> List;

    // The first record of that kind, or null.
    const DocumentTemplateObj* FindDocumentTemplateByType(DocumentType type) const;
};

}  // namespace vk

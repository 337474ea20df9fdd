/*
 * Finds a paper kind's templates by linear search; the returned pointer leads into List and is
 * valid only while List is unchanged.
 */
#include "papers/DocumentTemplateObjList.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DocumentTemplateObj, DocumentTemplateObj, Type, OnDeskTemplateObj, InCheckingTemplateObj);
VK_TYPE(DocumentTemplateObjList, Asset, List);

const DocumentTemplateObj* DocumentTemplateObjList::FindDocumentTemplateByType(DocumentType type) const {
    for (const auto& t : List)
        if (t.Type == type) return &t;
    return nullptr;
}

}  // namespace vk

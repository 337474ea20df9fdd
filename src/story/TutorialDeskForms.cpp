/*
 * Searches the children of a desk point for a paper by document type or an item by name, and tests
 * whether a form's height lies in view. The searches do not apply the height test, so a caller
 * that needs a visible form must combine Find with IsInView.
 */
#include "story/TutorialDeskForms.h"

#include "desk/ItemComponent.h"
#include "desk/MainDocumentItem.h"

namespace vk::TutorialDeskForms {

MainDocumentItem* FindPaper(const Transform* point, DocumentType type) {
    if (!point) return nullptr;
    for (MainDocumentItem* paper : point->gameObject().GetComponentsInChildren<MainDocumentItem>())
        if (paper->DocumentType() == type) return paper;
    return nullptr;
}

ItemComponent* FindItem(const Transform* point, const std::string& itemName) {
    if (!point) return nullptr;
    for (ItemComponent* item : point->gameObject().GetComponentsInChildren<ItemComponent>())
        if (item->ItemName == itemName) return item;
    return nullptr;
}

// With isItem set the type is ignored; otherwise the name is.
GameObject* Find(const Transform* point, bool isItem, DocumentType type, const std::string& itemName) {
    if (isItem) {
        ItemComponent* item = FindItem(point, itemName);
        return item ? &item->gameObject() : nullptr;
    }
    MainDocumentItem* paper = FindPaper(point, type);
    return paper ? &paper->gameObject() : nullptr;
}

bool IsInView(const GameObject& form) {
    const float y = form.transform().position().y;
    return y >= -1 && y <= 11;
}

}  // namespace vk::TutorialDeskForms

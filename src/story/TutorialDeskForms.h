#pragma once
// How the tutorial steps find the two forms of a paper or an item on the desk: under the counter point or
// the desk point, the first active form of that paper kind (or of that item name). The parked twin of a form
// lies far below the view, so a form counts as seen only inside the view's height band.

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "papers/DocumentType.h"

namespace vk {

class MainDocumentItem;
class ItemComponent;

namespace TutorialDeskForms {

MainDocumentItem* FindPaper(const Transform* point, DocumentType type);
ItemComponent* FindItem(const Transform* point, const std::string& itemName);
// The form of the paper (or, with `isItem`, of the item) under `point`, or null.
GameObject* Find(const Transform* point, bool isItem, DocumentType type, const std::string& itemName);
// World y from -1 to 11, both included.
bool IsInView(const GameObject& form);

}  // namespace TutorialDeskForms
}  // namespace vk

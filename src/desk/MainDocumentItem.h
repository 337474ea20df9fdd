#pragma once
// The counter form of one of the entrant's papers: dropped on the entrant it is given back (or, to a person
// who asked for papers, handed over). During a tutorial a hint may be drawn on it.

#include <vector>

#include "contracts/IItemInteractable.h"
#include "contracts/IMainDocumentItem.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "papers/DocumentType.h"

namespace vk {

class MainDocumentItem : public Component, public IItemInteractable, public IMainDocumentItem {
    VK_REFLECTABLE;

public:
    MainDocumentItem() = default;
    MainDocumentItem(const MainDocumentItem&) = default;

    ::vk::DocumentType DocumentType() const override { return _documentType; }
    void SetDocumentType(::vk::DocumentType type) { _documentType = type; }

    void Interact(GameObject* sender) override;
    Component* GetObject() override { return this; }
    ItemType GetItemType() const override { return ItemType::MainDocuments; }

    bool HasTutorialObjectd = false;
    Ref<GameObject> TutorialParent;
    std::vector<Ref<SpriteRenderer>> FadingTutorialSRList;

protected:
    void OnEnable() override;

private:
    ::vk::DocumentType _documentType = ::vk::DocumentType::Passport;
};

}  // namespace vk

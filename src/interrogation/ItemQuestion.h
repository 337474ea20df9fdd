#pragma once
// A desk object the player can ask the accused about (a photo, a letter): touched in the desk view with the
// clipboard down, it plays its conversation like a dossier line, without unlocks.

#include "engine/reflect/Reflectable.h"
#include "interrogation/IHandCursorTarget.h"
#include "interrogation/RoomQuestion.h"

namespace vk {

class ItemQuestion : public RoomQuestion, public IHandCursorTarget {
    VK_REFLECTABLE;

public:
    ItemQuestion() = default;
    ItemQuestion(const ItemQuestion&) = default;

    void OnClicked();
    void CameraUpAnimEnd();
    bool PointerIsOverClickable() const override;

protected:
    void LateUpdate() override;
};

}  // namespace vk

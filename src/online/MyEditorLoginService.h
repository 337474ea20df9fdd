#pragma once
// The developers' stand-in for the games service's sign-in (test mode with a web service configured): a
// panel asks for a user id, which becomes the web service's token when agreed.

#include <functional>
#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class InputField;

class MyEditorLoginService : public PersistentBaseSingleton<MyEditorLoginService> {
    VK_REFLECTABLE;

public:
    static constexpr const char* IsAuthenticatedKey = "Key_MyEditorLoginService_IsAuthenticated";
    // The id typed last (a credential, never logged).
    static inline std::string UserId;

    void ShowLoginPanel(std::function<void(bool agreed)> playerDecisionResultCallback);
    void AgreeBtnClicked();
    void DenyBtnClicked();
    void SetPanel(GameObject* panel, InputField* userIdField);

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _panel;
    Ref<InputField> _userIdField;
    std::function<void(bool)> _decision;
};

}  // namespace vk

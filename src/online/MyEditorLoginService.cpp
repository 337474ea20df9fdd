/*
 * Asks for a user id on a panel and passes the answer to a stored callback. ShowLoginPanel keeps
 * the callback and opens the panel; either button closes it and calls back with true or false.
 * Agreeing first copies the typed text into the static UserId, so the callback can read it.
 */
#include "online/MyEditorLoginService.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/InputField.h"

namespace vk {

VK_TYPE(MyEditorLoginService, Component, _panel, _userIdField);
VK_METHODS(MyEditorLoginService, AgreeBtnClicked, DenyBtnClicked);

namespace {
const bool kResetHook = (Engine::AddResetHook([] { MyEditorLoginService::UserId.clear(); }), true);
}  // namespace

void MyEditorLoginService::OnEnable() {
    if (GameObject* panel = _panel.Get()) panel->SetActive(false);
}

void MyEditorLoginService::SetPanel(GameObject* panel, InputField* userIdField) {
    _panel = panel;
    _userIdField = userIdField;
}

void MyEditorLoginService::ShowLoginPanel(std::function<void(bool)> playerDecisionResultCallback) {
    _decision = std::move(playerDecisionResultCallback);
    if (GameObject* panel = _panel.Get()) panel->SetActive(true);
}

void MyEditorLoginService::AgreeBtnClicked() {
    if (InputField* field = _userIdField.Get()) UserId = field->text();
    // Emptied before the call: a second click finds no callback, and a callback that opens the
    // panel again keeps its new one.
    auto decision = std::move(_decision);
    _decision = {};
    if (GameObject* panel = _panel.Get()) panel->SetActive(false);
    if (decision) decision(true);
}

void MyEditorLoginService::DenyBtnClicked() {
    auto decision = std::move(_decision);
    _decision = {};
    if (GameObject* panel = _panel.Get()) panel->SetActive(false);
    if (decision) decision(false);
}

}  // namespace vk

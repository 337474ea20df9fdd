/*
 * Keeps the typed expression as text, evaluates it again after each edit, and turns pointer taps
 * into key presses. A pointer going down remembers the key under it, a long enough move forgets
 * that key, and a release presses whatever is still remembered. The calls must therefore come in
 * the order down, move, up. The evaluator reports malformed text by an exception that is caught
 * here: the live preview goes blank, while the final calculation shows "Error".
 */
#include "desk/Calculator.h"

#include <stdexcept>

#include "desk/CalculatorEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(Calculator, Component, expressionText, resultText);
VK_METHODS(Calculator, AddCharacter, Clear, Backspace, CalculateFinal);
VK_TYPE(CalculatorButton, Component, _event);
VK_METHODS(CalculatorButton, Press);
VK_TYPE(CalculatorInteraction, Component, cam, dragThreshold);
VK_TYPE(ButtonAnimation, Component, _duration, _scaleValue);
VK_METHODS(ButtonAnimation, PressDown, PressUp);

void Calculator::Start() {
    if (expressionText) expressionText->SetText("");
    ShowResult("0");
}

void Calculator::ShowExpression() {
    if (expressionText) expressionText->SetText(expression);
}

void Calculator::ShowResult(const std::string& text) {
    if (resultText) resultText->SetText(text);
}

// The text is appended unchecked. "2+" is accepted and only blanks the preview until a number
// follows.
void Calculator::AddCharacter(std::string value) {
    expression += value;
    ShowExpression();
    CalculatePreview();
}

void Calculator::Clear() {
    expression.clear();
    ShowExpression();
    ShowResult("0");
}

void Calculator::Backspace() {
    if (expression.empty()) return;
    expression.pop_back();
    ShowExpression();
    // An empty expression has no value and would blank the result, so zero is shown without
    // evaluating.
    if (expression.empty())
        ShowResult("0");
    else
        CalculatePreview();
}

void Calculator::CalculatePreview() {
    try {
        ShowResult(CalculatorEngine::Format(CalculatorEngine::Evaluate(expression)));
    } catch (const std::invalid_argument&) {
        ShowResult("");
    }
}

void Calculator::CalculateFinal() {
    try {
        std::string value = CalculatorEngine::Format(CalculatorEngine::Evaluate(expression));
        ShowResult(value);
        // Reached only when the evaluation succeeded, so after "Error" the typed text is still
        // there to correct. "2+3*4" becomes "14", and typing "+1" then previews 15.
        expression = value;
        ShowExpression();
    } catch (const std::invalid_argument&) {
        ShowResult("Error");
    }
}

void CalculatorButton::Press() {
    Log::Info("Press {}", gameObject().name());
    _event.Invoke();
}

void CalculatorInteraction::HandleTouch() {
    if (Input::touchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            PointerDown(touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            PointerMove(touch.position);
            break;
        default:
            PointerUp();
            break;
    }
}

void CalculatorInteraction::HandleMouse() {
    Vector3 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0))
        PointerDown({mouse.x, mouse.y});
    else if (Input::GetMouseButton(0))
        PointerMove({mouse.x, mouse.y});
    else if (Input::GetMouseButtonUp(0))
        PointerUp();
}

void CalculatorInteraction::PointerDown(Vector2 screenPos) {
    // Cleared before the early returns, so a press that misses leaves nothing of the previous one
    // for a later move or release.
    pressedButton = nullptr;
    pointerDown = false;
    dragging = false;
    Camera* camera = cam ? cam.Get() : Camera::main();
    if (!camera) return;
    Vector3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
    if (!hit || !hit->transform().IsChildOf(&transform())) return;
    pointerDown = true;
    pointerStartPos = screenPos;
    // Null when the collider carries no key. The pointer still counts as down, but its release
    // presses nothing.
    pressedButton = hit->GetComponent<CalculatorButton>();
}

void CalculatorInteraction::PointerMove(Vector2 screenPos) {
    if (!pointerDown || dragging) return;
    Vector2 d = screenPos - pointerStartPos;
    // Squares are compared, which needs no root. With the default threshold of 20, a move by (12,
    // 16) gives 400 against 400 and is still a tap. Once past the threshold, moving back does not
    // restore the key.
    if (d.x * d.x + d.y * d.y > dragThreshold * dragThreshold) {
        pressedButton = nullptr;
        dragging = true;
    }
}

void CalculatorInteraction::PointerUp() {
    if (pointerDown && !dragging && pressedButton) pressedButton->Press();
    pointerDown = false;
    dragging = false;
    pressedButton = nullptr;
}

void ButtonAnimation::PressDown() {
    Tweens::Scale(transform(), _scaleValue, _duration);
}

// The release goes to scale 1, not to a remembered scale, so a key has to rest at 1.
void ButtonAnimation::PressUp() {
    Tweens::Scale(transform(), 1.f, _duration);
}

}  // namespace vk

#pragma once
// The pocket calculator on the booth desk: its keys are world objects under it. The typed expression shows
// with a live result; the equals key makes the result the new expression, so typing goes on from it.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/tween/TweenHandle.h"

namespace vk {

class Calculator : public Component {
    VK_REFLECTABLE;

public:
    Calculator() = default;
    Calculator(const Calculator&) = default;

    void AddCharacter(std::string value);
    void Clear();
    void Backspace();
    void CalculatePreview();
    void CalculateFinal();

    const std::string& Expression() const { return expression; }
    std::string ResultText() const { return resultText ? resultText->text() : std::string(); }

protected:
    void Start() override;

private:
    void ShowExpression();
    void ShowResult(const std::string& text);

    Ref<WorldTextRenderer> expressionText;
    Ref<WorldTextRenderer> resultText;
    std::string expression;
};

// One key: a press runs the actions wired to it in the scene.
class CalculatorButton : public Component {
    VK_REFLECTABLE;

public:
    CalculatorButton() = default;
    CalculatorButton(const CalculatorButton&) = default;

    void Press();

private:
    ResponseList<> _event;
};

// Turns a finger's (or the mouse's) tap on a key into a key press: the key fires on release, and only when
// the pointer moved at most the drag threshold since it went down.
class CalculatorInteraction : public Component {
    VK_REFLECTABLE;

public:
    CalculatorInteraction() = default;
    CalculatorInteraction(const CalculatorInteraction&) = default;

    void HandleTouch();
    void HandleMouse();
    void PointerDown(Vector2 screenPos);
    void PointerMove(Vector2 screenPos);
    void PointerUp();

protected:
    void Update() override { HandleTouch(); }

private:
    Ref<Camera> cam;
    float dragThreshold = 20;
    bool pointerDown = false;
    bool dragging = false;
    Vector2 pointerStartPos;
    Ref<CalculatorButton> pressedButton;
};

// A key's press and release scaling.
class ButtonAnimation : public Component {
    VK_REFLECTABLE;

public:
    ButtonAnimation() = default;
    ButtonAnimation(const ButtonAnimation&) = default;

    void PressDown();
    void PressUp();

private:
    float _duration = 0.5f;
    float _scaleValue = 1.08f;
};

}  // namespace vk

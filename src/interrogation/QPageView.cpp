/*
 * Fills one question page from the accused's data and turns presses on its answer rows into a
 * choice. Render stores the document and question index that the other methods read, so it has to
 * run before a press can count. LateUpdate then compares the pressed object with the answer
 * colliders, moves the circle, and hands the index to AnswerIsChoosen, which writes it to both the
 * page and the question data.
 */
#include "interrogation/QPageView.h"

#include "core/SoundObject.h"
#include "core/TextView.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE(QPageView, Component, _question, _answerList, _answerParent, _collider2dArray, _circleArray,
        _answerButtonSound);

void QPageView::Render(AccusedDocData* accusedDocData, int qIdx) {
    _accusedDocData = accusedDocData;
    _qIdx = qIdx;
    if (!accusedDocData || qIdx < 0 || qIdx >= static_cast<int>(accusedDocData->QuestionList.size())) return;
    const auto& question = accusedDocData->QuestionList[qIdx];
    if (_question) _question->SetKey(question.QuestionKey, MainStoryName::Casual);
    // A row is the label's parent (the label alone when it has none).
    auto row = [](TextView& label) -> GameObject& {
        Transform* parent = label.transform().parent();
        return parent ? parent->gameObject() : label.gameObject();
    };
    // Rows are hidden first so a shorter question leaves no stale ones: with 4 labels and 2
    // answers, rows 2 and 3 stay off.
    for (const auto& label : _answerList)
        if (label) row(*label).SetActive(false);
    for (std::size_t j = 0; j < question.AnswerList.size() && j < _answerList.size(); ++j) {
        if (!_answerList[j]) continue;
        row(*_answerList[j]).SetActive(true);
        _answerList[j]->SetKey(question.AnswerList[j].AnswerKey, MainStoryName::Casual);
    }
    // The answers start just below the question, however many lines it takes.
    const auto* text = _question ? _question->GetComponent<WorldTextRenderer>() : nullptr;
    if (text && _answerParent) {
        const Vector3 at = text->transform().position();
        // Converts the laid-out height to world units: 200 at 100 pixels per unit and scale 0.5
        // gives 1.
        const float height = text->layout().Size.y / text->pixelsPerUnit() * text->transform().lossyScale().y;
        const float top = at.y + text->size().y / 2 * text->transform().lossyScale().y;
        // With the text at y 2, a box 4 high and scale 0.5, top is 3; a text height of 1 and the
        // gap of 0.3 put the answers at 1.7.
        _answerParent->SetPosition({at.x, top - height - AnswerGap, _answerParent->position().z});
    }
}

int QPageView::AnswerCount() const {
    // Gives 0 before Render has stored a document, which also keeps LateUpdate's loop from
    // running.
    if (!_accusedDocData || _qIdx >= static_cast<int>(_accusedDocData->QuestionList.size())) return 0;
    return static_cast<int>(_accusedDocData->QuestionList[_qIdx].AnswerList.size());
}

GameObject* QPageView::AnswerRow(int answerIdx) const {
    if (answerIdx < 0 || answerIdx >= static_cast<int>(_collider2dArray.size()) ||
        !_collider2dArray[answerIdx])
        return nullptr;
    return &_collider2dArray[answerIdx]->gameObject();
}

bool QPageView::CircleShown(int answerIdx) const {
    return answerIdx >= 0 && answerIdx < static_cast<int>(_circleArray.size()) && _circleArray[answerIdx] &&
           _circleArray[answerIdx]->activeSelf();
}

void QPageView::AnswerIsChoosen(int answerIdx) {
    // Room2Clipboard reads this index to tell whether the page is answered; -1 means it is not.
    ChosenAnswerIndex = answerIdx;
    if (_accusedDocData && _qIdx < static_cast<int>(_accusedDocData->QuestionList.size()))
        _accusedDocData->QuestionList[_qIdx].Choose(answerIdx);
}

void QPageView::LateUpdate() {
    GameObject* hit = Room2Pointer::PressedObject();
    if (!hit) return;
    for (int j = 0; j < AnswerCount() && j < static_cast<int>(_collider2dArray.size()); ++j) {
        if (AnswerRow(j) != hit) continue;
        // Pressing the answer that is already circled replays the sound but leaves the choice as
        // it was.
        if (!CircleShown(j)) {
            for (const auto& circle : _circleArray)
                if (circle) circle->SetActive(false);
            if (j < static_cast<int>(_circleArray.size()) && _circleArray[j])
                _circleArray[j]->SetActive(true);
            AnswerIsChoosen(j);
        }
        if (_answerButtonSound) _answerButtonSound->Play();
        return;
    }
}

}  // namespace vk

/*
 * A wrong verdict runs through one path here: DisplayWarning has ComposeText build the wording,
 * takes a new letter from the desk inventory, places it, starts the print routine and renders the
 * text. The wording depends on the day's counters and on _isFined, which carries over from one
 * letter to the next, so the letters must be composed in the order of the verdicts. In the
 * sea-border story the first fined letter also starts IEFire, which raises the story-ended event
 * after a delay.
 */
#include "desk/WarningMessageController.h"

#include <fmt/format.h>

#include "booth/BoothEventChannels.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/GraphicsUtility.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "desk/CameraAdjuster.h"
#include "desk/DailyRegulation.h"
#include "desk/InventoryManager.h"
#include "desk/WarningLetter.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(WarningMessageController, Component, _warningTemplateName, _dayNumber, _storyEndedEvent,
        _warningLetterSpawnPoint, _invisiblePoint, _cameraAdjuster, _printSound);

namespace {

constexpr float kPrintWait = 0.3f;

}  // namespace

// Each enabling starts with no fine and no firing pending, so the wording again depends on the
// counters and on the remaining number.
void WarningMessageController::OnEnable() {
    _isFined = false;
    _firing = false;
}

// Without a day variable this yields 0, which is a usable index, so the counters and the salary
// rule of day 0 are then read.
int WarningMessageController::Day() const {
    return _dayNumber ? _dayNumber->Value : 0;
}

// Compares the day's wrong verdicts with the allowance. With 5 verdicts, 2 of them correct, and an
// allowance of 2, 3 > 2 is fined; with 3 correct, 2 > 2 is not, as the last free mistake costs
// nothing. Missing assets or a day outside either list give false, which leaves the decision to
// _isFined and the remaining number.
bool WarningMessageController::CountersSayFined(int day) const {
    const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    if (!assets || day < 0) return false;
    const auto& total = assets->TotalVerificationCount();
    const auto& correct = assets->CorrectVerificationCount();
    const auto i = static_cast<std::size_t>(day);
    if (i >= total.size() || i >= correct.size()) return false;
    return total[i] - correct[i] > assets->GetSalaryRule(day).ValidWrongVerification();
}

int WarningMessageController::PenaltyOfToday(int day) const {
    const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    if (!assets) {
        Log::Error("The warning letter finds no player assets for today's fine; it shows 0");
        return 0;
    }
    return assets->GetSalaryRule(day).PenaltyValuePerVerification();
}

// This changes state as well as building text, so call it once per letter. With remaining 0 and
// counters still within the allowance, the first call warns that the next mistake costs and the
// second call already gives the fined line. A negative remaining number is treated like 0.
std::string WarningMessageController::ComposeText(const std::string& message, int remaining,
                                                  MainStoryName story) {
    const bool seaBorder = story == MainStoryName::StraitofKelvora;
    const int day = Day();
    // The letter follows the day's counters: a verdict the counters already fine is a fined one, even when
    // the allowance was used up without the letter hearing of it (no allowance at all, a re-opened booth).
    if (CountersSayFined(day)) _isFined = true;
    std::string line;
    if (_isFined) {
        if (seaBorder) {
            line = RegulationText("warning/unallowed_wrong_verification_count");
            // Later fined letters repeat the line, but _firing keeps them from starting a second
            // countdown to the same ending.
            if (!_firing) {
                _firing = true;
                StartRoutine(IEFire(FiringDelay));
            }
        } else {
            line = fmt::format("{}: {}", RegulationText("warning/fine"), PenaltyOfToday(day));
        }
    } else if (remaining > 0) {
        line = fmt::format("{}: {}",
                           RegulationText(seaBorder ? "warning/remaining_to_fired" : "warning/remaining"),
                           remaining);
    } else {
        line = RegulationText(seaBorder ? "warning/after_that_you_will_be_fired"
                                        : "warning/after_that_you_will_be_fined");
        // The free mistakes end with this letter. Setting the flag now makes the next letter a
        // fined one even if the counters cannot be read then.
        _isFined = true;
    }
    return message + "\n" + GraphicsUtility::GetColorfulText(line, GraphicsUtility::TextColors::Red);
}

void WarningMessageController::DisplayWarning(const std::vector<std::string>& messages, int remaining,
                                              MainStoryName story) {
    if (messages.empty()) {
        Log::Error("A warning letter was asked for a verdict without a warning; nothing is printed");
        return;
    }
    // Composing comes before the letter exists, so the fined flag and the firing countdown advance
    // even when the inventory is missing or the template fails.
    const std::string text = ComposeText(messages.front(), remaining, story);
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (!inventory) {
        Log::Error("The warning letter finds no desk inventory to print on");
        return;
    }
    try {
        groupData = inventory->AddItem(_warningTemplateName, false);
    } catch (const std::exception& e) {
        Log::Error("The warning letter '{}' cannot be made: {}", _warningTemplateName, e.what());
        return;
    }
    GameObject* desk = groupData.ItemObj.Get();
    if (desk) {
        // Only x and y are replaced, x from the camera and y from the spawn point; z stays as the
        // inventory set it, and so does a coordinate whose source is missing.
        Vector3 p = desk->transform().position();
        CameraAdjuster* camera = _cameraAdjuster ? _cameraAdjuster.Get() : CameraAdjuster::GetInstance();
        if (camera) p.x = camera->GetRightSideCenterX();
        if (Transform* spawn = _warningLetterSpawnPoint.Get()) p.y = spawn->position().y;
        desk->transform().SetPosition(p);
    }
    if (GameObject* counter = groupData.SmallItemObj.Get(); counter && _invisiblePoint)
        counter->transform().SetPosition(_invisiblePoint->position());
    // The routine opens with a wait, so the text below is rendered before the animation starts.
    StartRoutine(IEPrint(groupData.ItemObj));
    if (desk)
        if (auto* letter = desk->GetComponent<WarningLetter>()) letter->Render(text);
}

// The letter is looked up again after the wait because it may have left the desk by then. In that
// case the animation is skipped, but the sound still plays.
Routine WarningMessageController::IEPrint(Ref<GameObject> letter) {
    co_await WaitSeconds(kPrintWait);
    if (GameObject* desk = letter.Get())
        if (auto* animator = desk->GetComponent<Animator>()) animator->SetBool("start", true);
    if (SoundObject* sound = _printSound.Get()) sound->Play();
    co_await WaitSeconds(kPrintWait);
}

// The delay leaves the player time to read the letter before the ending is raised. Without a
// channel the player is not fired and the error is logged.
Routine WarningMessageController::IEFire(float delay) {
    co_await WaitSeconds(delay);
    StoryEndedEventData data;
    data.GameEndingType = GameEndingType::PlayerIsFiredForMaxWrongVerificationCount;
    if (StoryEndedEvent* channel = _storyEndedEvent.Get())
        channel->Raise(&gameObject(), data);
    else
        Log::Error("The warning letter has no story-ended channel to fire the player through");
}

}  // namespace vk

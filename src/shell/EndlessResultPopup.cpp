/*
 * Shows the result of an endless run, compares it with the stored best and offers to share or
 * finish. Both show methods turn on the common root and their own panel, remember the sub-mode,
 * fill the labels and pass the result to ShowBest, which updates the preferences and calls
 * PostScore. Sharing runs as a routine, because the picture can be taken only when the frame is
 * complete. Hide puts everything off again and is the state from which a result is expected to be
 * shown.
 */
#include "shell/EndlessResultPopup.h"

#include <filesystem>

#include <fmt/format.h>

#include "contracts/ISectionManager.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "shell/FirstMenu.h"

namespace vk {
namespace {

// Without a localization system the key itself is shown, so a label is never left blank for that
// reason.
std::string Text(const std::string& key) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetTextByKey(MainStoryName::Casual, key) : key;
}

// Builds a label from a key under the popup's own text folder: a translated text "Correct" with
// value 12 gives "Correct: 12".
std::string Line(const char* key, int value) {
    return fmt::format("{}: {}", Text(std::string("UI/main_section/endless_popup/") + key), value);
}

void SetText(const Ref<UIText>& label, const std::string& value) {
    if (UIText* text = label.Get()) text->SetText(value);
}

void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* go = obj.Get()) go->SetActive(shown);
}

}  // namespace

// These strings are the names under which players' results are already stored, so changing one
// makes the old best read as 0. Each sub-mode has its own key, which keeps a 10-minute result from
// competing with a 30-minute one.
const char* EndlessResultPopup::BestResultKey(SubEndlessType subType) {
    switch (subType) {
        case SubEndlessType::ConstRegulation:
            return "BestResultEndlessFirstMistakeKey";
        case SubEndlessType::ChangeableRegulation:
            return "BestResultEndlessFirstMistakeChangeRegKey";
        case SubEndlessType::PlusTasks:
            return "BestResultEndlessFirstMistakeChangeRegPlusTaskKey";
        case SubEndlessType::Min10:
            return "BestResultEndless10MinKey";
        case SubEndlessType::Min20:
            return "BestResultEndless20MinKey";
        case SubEndlessType::Min30:
            return "BestResultEndless30MinKey";
    }
    return "";
}

void EndlessResultPopup::OnEnable() {
    Hide();
}

// The show methods only turn things on, so the other panel and both new-best marks must be off
// before a result appears. Enabling the component and finishing both come through here.
void EndlessResultPopup::Hide() {
    SetShown(_popupRoot, false);
    SetShown(_firstMistakePanel, false);
    SetShown(_timedPanel, false);
    SetShown(_fmNewBestObj, false);
    SetShown(_tNewBestObj, false);
}

void EndlessResultPopup::ShowBest(SubEndlessType subType, int result, UIText* bestLabel,
                                  GameObject* newBestMark) {
    const std::string key = BestResultKey(subType);
    const int best = key.empty() ? 0 : Preferences::GetInt(key, 0);
    // A tie is not a new best, and a sub-mode without a stored value counts as 0, so a first
    // result of 0 or less is not kept. With 12 stored, 15 shows the mark, labels 12 as the
    // previous best and stores 15; a result of 12 leaves the store alone and labels 12 as the
    // best.
    const bool newBest = best < result;
    if (newBestMark) newBestMark->SetActive(newBest);
    if (bestLabel) bestLabel->SetText(Line(newBest ? "your_prev_best_result" : "your_best_result", best));
    if (!newBest) return;
    // The value compared is the value kept and posted.
    if (!key.empty()) {
        Preferences::SetInt(key, result);
        // Saved at once, so the new best does not depend on a later save elsewhere.
        Preferences::Save();
    }
    PostScore(result);
}

void EndlessResultPopup::ShowFirstMistakeResultPopup(int correctNumber, const std::string& mistakeStr,
                                                     SubEndlessType subType) {
    SetShown(_popupRoot, true);
    SetShown(_firstMistakePanel, true);
    // Must be set before ShowBest: a new best goes on to PostScore, which asks GetLeaderboardId,
    // and that reads this field instead of taking the sub-mode as an argument.
    _subEndlessType = subType;
    SetText(_fmCorrectText, Line("correct_verification", correctNumber));
    ShowBest(subType, correctNumber, _fmBestText.Get(), _fmNewBestObj.Get());
    SetText(_fmMistakeText, Text("UI/main_section/endless_popup/your_first_mistake") + ":\n" + mistakeStr);
}

void EndlessResultPopup::ShowTimedResultPopup(int correctNumber, int incorrectNumber,
                                              SubEndlessType subType) {
    SetShown(_popupRoot, true);
    SetShown(_timedPanel, true);
    _subEndlessType = subType;
    SetText(_tCorrectText, Line("correct_verification", correctNumber));
    SetText(_tIncorrectText, Line("incorrect_verification", incorrectNumber));
    // Wrong verdicts cost as much as right ones earn: 14 right and 3 wrong give 11, while 2 right
    // and 5 wrong give -3. This difference, not the number of right verdicts, is what competes for
    // the best.
    const int finalResult = correctNumber - incorrectNumber;
    SetText(_tFinalText, Line("final_result", finalResult));
    ShowBest(subType, finalResult, _tBestText.Get(), _tNewBestObj.Get());
}

void EndlessResultPopup::PostScore(int score) {
    Log::Info("PostScore start");
    // Only the Android games service keeps leaderboards; this platform posts nothing.
    Log::Info("PostScore: no games service on this platform; {} to '{}' is not posted", score,
              GetLeaderboardId());
    Log::Info("PostScore end");
}

// The ids are fields of the component, one for each sub-mode that has a leaderboard. The
// changeable-regulation and plus-tasks forms have none and fall to the default, which returns an
// empty id.
std::string EndlessResultPopup::GetLeaderboardId() const {
    switch (_subEndlessType) {
        case SubEndlessType::ConstRegulation:
            return _leaderboardConstRegulation;
        case SubEndlessType::Min10:
            return _leaderboardMin10;
        case SubEndlessType::Min20:
            return _leaderboardMin20;
        case SubEndlessType::Min30:
            return _leaderboardMin30;
        default:
            return {};
    }
}

void EndlessResultPopup::LeaderboardBtnClicked() {
    Log::Info("LeaderboardBtnClicked start");
    Log::Info("LeaderboardBtnClicked end");
}

std::string EndlessResultPopup::SharedImagePath() {
    return (Paths::CacheFolder() / SharedImageName).string();
}

void EndlessResultPopup::ShareBtnClicked() {
    // One share at a time: both runs would write the same file. The routine clears the flag at its
    // end, whether or not the picture was written.
    if (_sharing) return;
    _sharing = true;
    StartRoutine(IEShare());
}

Routine EndlessResultPopup::IEShare() {
    _shareCaption = Text("UI/main_section/endless_popup/share_caption") + FirstMenu::GetStorLink();
    // The picture is the frame as drawn, popup included.
    co_await WaitEndOfFrame();
    const std::string path = SharedImagePath();
    // Cleared before the attempt, so that a success from an earlier share is not reported for this
    // one.
    _sharePictureWritten = false;
    PixelImage picture;
    RenderSystem* render = RenderSystem::Current();
    if (render && render->CaptureScreen(picture)) {
        // The pixels are four bytes each with alpha last, so the loop touches bytes 3, 7, 11 and
        // so on. Making them opaque keeps any transparency left over from blending out of the
        // picture.
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;  // an RGB picture
        std::error_code ec;
        // The error code keeps this call from throwing on a file system error. Its value is not
        // examined, since a folder that could not be made shows up as a failed write just below.
        std::filesystem::create_directories(Paths::CacheFolder(), ec);
        std::string error;
        _sharePictureWritten = WritePng(path, picture, error);
        if (!_sharePictureWritten)
            Log::Error("[Endless] the result picture cannot be written to {}: {}", path, error);
    } else {
        Log::Warning("[Endless] no drawn frame to share");
    }
    // No share sheet on this platform: what would be shared is logged.
    Log::Info("[Endless] the result picture is in {}; this platform has no share sheet; caption: {}", path,
              _shareCaption);
    _sharing = false;
}

void EndlessResultPopup::FinishBtnClicked() {
    // The time scale is global, so normal speed is restored here; otherwise a slowed or stopped
    // clock would carry over into the endless choice.
    Time::SetTimeScale(1);
    Hide();
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::Endless);
}

VK_TYPE(EndlessResultPopup, Component, _popupRoot, _firstMistakePanel, _fmCorrectText, _fmBestText,
        _fmMistakeText, _fmNewBestObj, _timedPanel, _tCorrectText, _tIncorrectText, _tFinalText, _tBestText,
        _tNewBestObj, _leaderboardConstRegulation, _leaderboardMin10, _leaderboardMin20, _leaderboardMin30);
VK_METHODS(EndlessResultPopup, LeaderboardBtnClicked, ShareBtnClicked, FinishBtnClicked);

}  // namespace vk

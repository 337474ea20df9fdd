#pragma once
// The endless run's result in the booth: the first-mistake panel (right verdicts, the best, the mistake) or
// the timed panel (right, wrong, the final result and the best). The best result per sub-mode is kept in the
// preferences and a new best is posted to the games service's leaderboard where there is one. Share writes a
// picture of the screen; Finish returns to the endless choice.

#include <string>

#include "contracts/IEndlessResultPopup.h"
#include "core/BaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/UIText.h"

namespace vk {

class EndlessResultPopup : public BaseSingleton<EndlessResultPopup>, public IEndlessResultPopup {
    VK_REFLECTABLE;

public:
    static constexpr const char* SharedImageName = "EndlessResultPopupSharedImage.png";

    // The preference key of a sub-mode's best result; empty for a value no popup keeps.
    static const char* BestResultKey(SubEndlessType subType);

    void ShowFirstMistakeResultPopup(int correctNumber, const std::string& mistakeStr,
                                     SubEndlessType subType) override;
    void ShowTimedResultPopup(int correctNumber, int incorrectNumber, SubEndlessType subType) override;
    void Hide();
    void PostScore(int score);
    std::string GetLeaderboardId() const;
    void LeaderboardBtnClicked();
    void ShareBtnClicked();
    void FinishBtnClicked();

    // Where the shared picture goes: the cache folder.
    static std::string SharedImagePath();
    const std::string& ShareCaption() const { return _shareCaption; }
    bool SharePictureWritten() const { return _sharePictureWritten; }

protected:
    void OnEnable() override;

private:
    Routine IEShare();
    // A new best stores `result`, posts it and shows the old best as the previous one.
    void ShowBest(SubEndlessType subType, int result, UIText* bestLabel, GameObject* newBestMark);

    Ref<GameObject> _popupRoot;  // hidden until a result is shown
    Ref<GameObject> _firstMistakePanel;
    Ref<UIText> _fmCorrectText;
    Ref<UIText> _fmBestText;
    Ref<UIText> _fmMistakeText;
    Ref<GameObject> _fmNewBestObj;
    Ref<GameObject> _timedPanel;
    Ref<UIText> _tCorrectText;
    Ref<UIText> _tIncorrectText;
    Ref<UIText> _tFinalText;
    Ref<UIText> _tBestText;
    Ref<GameObject> _tNewBestObj;
    std::string _leaderboardConstRegulation;
    std::string _leaderboardMin10;
    std::string _leaderboardMin20;
    std::string _leaderboardMin30;

    SubEndlessType _subEndlessType = SubEndlessType::ConstRegulation;
    std::string _shareCaption;
    bool _sharePictureWritten = false;
    bool _sharing = false;
};

}  // namespace vk

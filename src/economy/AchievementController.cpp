/*
 * Opens and closes the achievements screen and pairs rules with cards by position. Every showing
 * gathers the rules again, but the cards are made only once after Awake, so later showings just
 * render them with the current earned states. Closing hides the root and keeps the cards for the
 * next showing.
 */
#include "economy/AchievementController.h"

#include "core/IAndroidBackBtnManager.h"
#include "economy/MenuCards.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void AchievementController::Awake() {
    _isInitialized = false;
    _achievementCards.clear();
}

void AchievementController::Show() {
    if (GameObject* root = _viewRoot.Get()) root->SetActive(true);
    _achievements.clear();
    if (_achievementDataRoot)
        for (BaseAchievement* rule : _achievementDataRoot->GetComponentsInChildren<BaseAchievement>())
            _achievements.emplace_back(rule);
    else
        Log::Error("[Achievements] the screen has no rule root");
    // Without this flag each showing would make another set of cards under the parent.
    if (!_isInitialized) {
        _isInitialized = true;
        _achievementCards =
            cards::Make<AchievementCard>(_achievementCardTemplate, _cardsParent.Get(), _achievements.size());
    }
    // The card count stays that of the first showing while the rules are gathered anew, so the
    // loop stops at the shorter list: 10 cards and 12 rules render 10.
    for (std::size_t i = 0; i < _achievements.size() && i < _achievementCards.size(); ++i) {
        const BaseAchievement* rule = _achievements[i].Get();
        AchievementCard* card = _achievementCards[i].Get();
        if (rule && card && rule->Data()) card->Render(*rule->Data(), rule->HasAchievement());
    }
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::Achivement);
}

void AchievementController::Close() {
    if (GameObject* root = _viewRoot.Get()) root->SetActive(false);
}

void AchievementController::BackBtnClicked() {
    Close();
}

VK_TYPE(AchievementController, Component, _achievementDataRoot, _viewRoot, _cardsParent,
        _achievementCardTemplate);
VK_METHODS(AchievementController, Show, Close, BackBtnClicked);

}  // namespace vk

#pragma once
// The main menu's achievements screen: one card per rule under the screen's rule root, made at the first
// showing after the menu loads and rendered again at every showing; closed by its back button or the back
// key.

#include <vector>

#include "contracts/IBackOperation.h"
#include "economy/AchievementCard.h"
#include "economy/BaseAchievement.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"

namespace vk {

class AchievementController : public Component, public IBackOperation {
public:
    AchievementController() = default;
    AchievementController(const AchievementController&) = default;

    void Show();
    void Close();
    void BackBtnClicked() override;
    SectionState BackKeyState() const override { return SectionState::Achivement; }

    const std::vector<Ref<AchievementCard>>& Cards() const { return _achievementCards; }

    Ref<GameObject> _achievementDataRoot;
    Ref<GameObject> _viewRoot;
    Ref<Transform> _cardsParent;
    Ref<Prefab> _achievementCardTemplate;

protected:
    void Awake() override;

private:
    RunTime<bool> _isInitialized;
    RunTime<std::vector<Ref<AchievementCard>>> _achievementCards;
    RunTime<std::vector<Ref<BaseAchievement>>> _achievements;
};

}  // namespace vk

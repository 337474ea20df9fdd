#pragma once
// The main menu, in the first scene (after the splash) and in the game scene (its first-menu section). A mode
// button writes the menu choice and a quarter second later loads the next scene, or switches sections when
// the menu already sits in the game scene. It also carries the version and player-id labels, the consent
// overlay, the language panel, the hidden test-mode unlock, the social links and a seasonal popup.

#include <string>
#include <vector>

#include "contracts/IPlayerIdLabel.h"
#include "core/DataLists.h"
#include "core/GameConfig.h"
#include "core/MainStoryName.h"
#include "core/SceneLoader.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class RectTransform;

class FirstMenu : public Component, public IPlayerIdLabel {
    VK_REFLECTABLE;

public:
    enum class PanelType : int {
        Main = 0,
        Setting = 1,
        Language = 2,
        Achivement = 3,
        Collection = 4,
        Loading = 5,
        Stories = 7,
        GDPR = 8,
        OtherGames = 9,
    };
    struct Panel {
        PanelType Type = PanelType::Main;
        Ref<GameObject> PanelObj;
    };

    static constexpr const char* AppVersion = GameConfig::AppVersion;
    static constexpr int UnlockTestModeTaps = 12;
    static constexpr const char* _playerHasSeenChristmasPopupKey = "PlayerHasSeen_ChristmasPopup";

    void Init();

    // Mode buttons.
    void YourStoryBtnClicked();
    void CharacterDesignBtnClicked();
    void DecorationBtnClicked();
    void PlayCasualyMode();
    void PlayStoryMode();
    void LoadMainStory(MainStoryName story);
    void PlayEndlessMode();

    void UpdateUIPlayerID() override;
    void ShowSelectLanguagePopup();
    void HideSelectLanguagePopup();
    void ShowGDPRBlockOpacity();
    void HideGDPRBlockOpacity();
    void EditPrivacySettingClicked();
    void OnFaceBookIconClicked();
    void OnMicroblogIconClicked();
    void OnChatServerIconClicked();
    void OnWebiteIconClicked();
    void OnRateUsIconClicked();
    void OnSupportIconClicked();
    void OtherGamesClicked();
    // The cloud save, offered only when the build has a web-service address.
    void OnSaveIconClicked();
    void TryActiveTestMode();
    void DeactiveTestMode();
    void TryToShowChristmasPopup();
    void CloseChristmasPopup();

    // The app's own store page for the build, or empty when the build has none (the desktop).
    static std::string GetStorLink();
    // The store pages of the maker's numbered games, from the configuration.
    static void OpenVarkona2PaidStore();
    static void OpenVarkona3PaidStore();

    int UnlockTestModeCounter() const { return _unlockTestModeCounter; }
    GameObject* PanelObject(PanelType type) const;

private:
    void ShowPanel(PanelType type, bool shown);
    void DeactiveObjsForLoadingNextScene();
    void ActiveAllTestModeBtn();
    void DeactiveAllTestModeBtn();
    bool ActiveSceneIs(const Ref<SceneData>& scene) const;
    static void OpenConfiguredLink(const char* key);
    Routine IEPlayStoryModeRoutine();
    Routine IEDecorationBtnClickedRoutine();
    Routine IEYourStoryBtnClickedRoutine();
    Routine IEPlayMainMusicDelayed();
    // A frame after Init, the screen effect on the desk-theme picture (its shine) comes on.
    Routine TryActivateEffectCoroutine();

    std::vector<Panel> _panels;
    std::vector<Ref<GameObject>> _testModeObjs;
    Ref<GameObject> _hiddenTestButtons;
    Ref<GameObject> _iconRow;
    Ref<GameObject> _mainButtonRow;
    Ref<GameObject> _promotionalPicture;
    std::vector<Ref<GameObject>> _rightSidePictures;
    Ref<RectTransform> _iconRowRect;
    Ref<Component> _versionText;
    Ref<Component> _playerIdText;
    Ref<GameObject> _privacySettingsRow;
    Ref<GameObject> _productTitle;
    Ref<GameObject> _perfaMarketTitle;
    Ref<GameObject> _christmasPopup;
    Ref<GameObject> _saveIcon;
    Ref<GameObject> _deskThemePicture;
    Ref<SceneData> _firstScene;
    Ref<SceneData> _gameScene;
    Ref<SceneData> _yourStoryScene;
    Ref<SceneLoader> _sceneLoader;

    RunTime<int> _unlockTestModeCounter;
    RunTime<GameConfig*> _gameConfig;
    RunTime<RoutineHandle> _activateEffect;
};

}  // namespace vk

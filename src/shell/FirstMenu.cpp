/*
 * Prepares the first menu and carries each button to a scene, a section, a page or a link. Init
 * brings the objects to a known state and starts the delayed effect and music. A mode button first
 * writes the player's choice into the persistent data, then starts a short routine that loads a
 * scene or, if the game scene is already active, changes its section. The choice has to be written
 * first, because the routine and what opens after it have no other word of which button was
 * clicked. Links and some event names come from the configuration, and test mode lives in the
 * shared game configuration.
 */
#include "shell/FirstMenu.h"
#include "economy/BoothSkinChooser.h"
#include "shell/MyReviewManager.h"

#include "contracts/ICloudSaveProgress.h"
#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "core/BaseEffect.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/PersistentMusicManager.h"
#include "core/SceneService.h"
#include "core/StoreLink.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/LinkOpener.h"
#include "shell/AndroidBackBtnManager.h"
#include "shell/ConfiguredSetting.h"
#include "shell/GDPRManager.h"
#include "shell/MainStoriesPage.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(FirstMenu::Panel, FirstMenu::Panel, Type, PanelObj);
VK_TYPE(FirstMenu, Component, _panels, _testModeObjs, _hiddenTestButtons, _iconRow, _mainButtonRow,
        _promotionalPicture, _rightSidePictures, _iconRowRect, _versionText, _playerIdText,
        _privacySettingsRow, _productTitle, _perfaMarketTitle, _christmasPopup, _saveIcon, _deskThemePicture,
        _firstScene, _gameScene, _yourStoryScene, _sceneLoader);
VK_METHODS(FirstMenu, Init, YourStoryBtnClicked, CharacterDesignBtnClicked, DecorationBtnClicked,
           PlayCasualyMode, PlayStoryMode, PlayEndlessMode, ShowSelectLanguagePopup, HideSelectLanguagePopup,
           ShowGDPRBlockOpacity, HideGDPRBlockOpacity, EditPrivacySettingClicked, OnFaceBookIconClicked,
           OnMicroblogIconClicked, OnChatServerIconClicked, OnWebiteIconClicked, OnRateUsIconClicked,
           OnSupportIconClicked, OtherGamesClicked, OnSaveIconClicked, TryActiveTestMode, DeactiveTestMode,
           TryToShowChristmasPopup, CloseChristmasPopup);
VK_ENUM(FirstMenu::PanelType, Main, Setting, Language, Achivement, Collection, Loading, Stories, GDPR,
        OtherGames);

namespace {
// Returns a pointer into the persistent holder rather than a copy, so what a caller writes
// outlives this menu's scene. It is null when there is no holder, and callers must test it.
FisrtsceneSceneData* MenuChoice() {
    PersistentData* data = PersistentData::GetInstance();
    if (!data) Log::Error("[Menu] no scene-data holder: the menu choice cannot be kept");
    return data ? &data->FisrtsceneSceneData : nullptr;
}

// Every mode chosen here starts a new run: a player story tested before is no longer under test.
FisrtsceneSceneData* ChooseMode() {
    // The tested story and the menu choice live in the same holder; if it is missing, neither is
    // touched and the caller gets null.
    if (PersistentData* data = PersistentData::GetInstance()) data->YourStorySceneData = {};
    return MenuChoice();
}

void SendToAllServices(std::string_view eventName) {
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->AllSDKLogDesignEvent(eventName);
}

}  // namespace

// Takes the first entry of the type. Null means that the type is not listed or that its object is
// missing, and ShowPanel then does nothing.
GameObject* FirstMenu::PanelObject(PanelType type) const {
    for (const Panel& p : _panels)
        if (p.Type == type) return p.PanelObj.Get();
    return nullptr;
}

void FirstMenu::ShowPanel(PanelType type, bool shown) {
    if (GameObject* panel = PanelObject(type)) panel->SetActive(shown);
}

// Can run again whenever the menu is reopened, so it sets each state outright instead of relying
// on what the last visit left, including the rows hidden by DeactiveObjsForLoadingNextScene.
void FirstMenu::Init() {
    Time::SetTimeScale(1);
    // All panels go off before the main one goes on; in the other order this loop would hide it
    // again.
    for (const Panel& p : _panels) shell::SetShown(p.PanelObj, false);
    ShowPanel(PanelType::Main, true);

    _unlockTestModeCounter = 0;
    shell::SetShown(_hiddenTestButtons, false);
    shell::SetShown(_iconRow, true);
    shell::SetShown(_mainButtonRow, true);
    shell::SetShown(_promotionalPicture, true);

    // Narrow screens have no room for the pictures on the right. The casts keep the fraction: 1024
    // by 768 gives 1.33 and takes this branch, while 1920 by 1200 gives 1.6 and 1920 by 1080 gives
    // 1.78, and both keep the normal layout.
    if (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) < 1.56f) {
        for (const Ref<GameObject>& picture : _rightSidePictures) shell::SetShown(picture, false);
        if (RectTransform* row = _iconRowRect.Get()) row->SetAnchoredPosition({-40, -567});
    }

    // Looked up afresh at each Init and used again further down. A missing configuration counts as
    // no test mode, no advertising and not the separate market.
    _gameConfig = GameConfig::GetInstance();
    if (_gameConfig && _gameConfig->IsTestMode)
        ActiveAllTestModeBtn();
    else
        DeactiveAllTestModeBtn();

    // A second Init may come before the first effect routine has run; stopping the old one keeps
    // the effect from being activated twice. The music routine needs no such stop, since it checks
    // for itself whether the music already plays.
    StopRoutine(_activateEffect);
    _activateEffect = StartRoutine(TryActivateEffectCoroutine());
    StartRoutine(IEPlayMainMusicDelayed());

    shell::SetLabel(_versionText.Get(), std::string("V: ") + AppVersion);
    // An empty support id means that nobody is logged in, and the label says so in the player's
    // language. UpdateUIPlayerID writes the same label, so it can replace this text once an id
    // exists.
    if (FW_PlayerPrefsMaganer::PlayerSupportID().empty()) {
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        shell::SetLabel(
            _playerIdText.Get(),
            texts ? texts->GetTextByKey(MainStoryName::Casual, "UI/dialogue_box/YouAreNotLoggedIn") : "");
    } else {
        UpdateUIPlayerID();
    }

    shell::SetShown(_privacySettingsRow, _gameConfig && _gameConfig->IsAdSupportedBuild);
    // Without a configured web service there is nowhere to save to, so the icon is not offered.
    shell::SetShown(_saveIcon, !shell::ConfiguredSetting("webservice/base_url").empty());
    // The back button handling and the session timing each keep their own idea of where the player
    // is, so both are told; setting only one would leave them disagreeing.
    AndroidBackBtnManager::SetState(AndroidBackBtnManager::SectionState::FirstMenu);
    ISessionTimeManager::Set(ISessionTimeManager::SessionStatus::FirstMenu);

    // The two titles are opposites of one flag, so exactly one is meant to be visible.
    const bool perfa = _gameConfig && _gameConfig->ForPerFaMarket;
    shell::SetShown(_productTitle, !perfa);
    shell::SetShown(_perfaMarketTitle, perfa);
}

Routine FirstMenu::TryActivateEffectCoroutine() {
    // Lets one frame pass after Init has switched the objects before the effect starts.
    co_await NextFrame();
    GameObject* picture = _deskThemePicture.Get();
    if (BaseEffect* effect = picture ? picture->GetComponent<BaseEffect>() : nullptr) effect->Activate();
}

Routine FirstMenu::IEPlayMainMusicDelayed() {
    co_await WaitSeconds(0.5f);
    PersistentMusicManager* music = PersistentMusicManager::GetInstance();
    // The player may have left the menu during the half second, so the music starts only if this
    // object is still active. Music that already plays is left alone, so coming back to the menu
    // does not restart it.
    if (gameObject().activeInHierarchy() && music && !music->IsPlaying(PersistentMusic::Main))
        music->Play(PersistentMusic::Main, 0);
}

void FirstMenu::UpdateUIPlayerID() {
    shell::SetLabel(_playerIdText.Get(), "Player ID: " + FW_PlayerPrefsMaganer::PlayerSupportID());
}

// Mode buttons wait a quarter of a second before anything opens. Taking the rows away at once
// shows that the click was accepted and keeps a second click on them from starting another mode
// meanwhile.
void FirstMenu::DeactiveObjsForLoadingNextScene() {
    shell::SetShown(_iconRow, false);
    shell::SetShown(_mainButtonRow, false);
    shell::SetShown(_promotionalPicture, false);
}

// Only the section is chosen here; the story name in the menu choice keeps its earlier value,
// unlike in the other modes.
void FirstMenu::YourStoryBtnClicked() {
    if (FisrtsceneSceneData* choice = ChooseMode())
        choice->SetChosenSection(FirstMenuChosenSection::YourStory);
    DeactiveObjsForLoadingNextScene();
    StartRoutine(IEYourStoryBtnClickedRoutine());
}

// Opens the same scene through the same routine as YourStoryBtnClicked. The chosen section is what
// tells the two apart afterwards, so it must be written before the routine starts.
void FirstMenu::CharacterDesignBtnClicked() {
    if (FisrtsceneSceneData* choice = ChooseMode()) {
        choice->SetChosenSection(FirstMenuChosenSection::CharacterDesignAndShare);
        choice->MainStoryName = MainStoryName::Common;
    }
    SendToAllServices("Btn_CharacterDesignBtn_Clicked");
    StartRoutine(IEYourStoryBtnClickedRoutine());
}

void FirstMenu::DecorationBtnClicked() {
    // A static field, so it survives the scene load and tells the skin chooser that it was opened
    // from this menu.
    BoothSkinChooser::CommingFrom = CommingFromSection::FirstMenu;
    if (FisrtsceneSceneData* choice = ChooseMode()) {
        choice->SetChosenSection(FirstMenuChosenSection::Decoration);
        choice->MainStoryName = MainStoryName::Common;
    }
    SendToAllServices("Btn_DecorationBtn_Clicked");
    StartRoutine(IEDecorationBtnClickedRoutine());
}

void FirstMenu::PlayCasualyMode() {
    if (FisrtsceneSceneData* choice = ChooseMode()) {
        choice->SetChosenSection(FirstMenuChosenSection::Casual);
        choice->MainStoryName = MainStoryName::Casual;
    }
    SendToAllServices("Btn_CasualBtn_Clicked");
    DeactiveObjsForLoadingNextScene();
    StartRoutine(IEPlayStoryModeRoutine());
}

// Nothing is chosen yet: this only opens the stories page, and the menu choice stays as it was
// until LoadMainStory receives a story.
void FirstMenu::PlayStoryMode() {
    SendToAllServices("Btn_PlayBtn_Clicked");
    if (MainStoriesPage* page = MainStoriesPage::GetInstance())
        page->Show();
    else
        Log::Error("[Menu] the scene has no stories page");
}

// Does for a given story what the casual and endless buttons do for their fixed ones: record, hide
// the rows, then go on through the common routine.
void FirstMenu::LoadMainStory(MainStoryName story) {
    if (FisrtsceneSceneData* choice = ChooseMode()) {
        choice->SetChosenSection(FirstMenuChosenSection::MainStories);
        choice->MainStoryName = story;
    }
    DeactiveObjsForLoadingNextScene();
    StartRoutine(IEPlayStoryModeRoutine());
}

void FirstMenu::PlayEndlessMode() {
    if (FisrtsceneSceneData* choice = ChooseMode()) {
        choice->SetChosenSection(FirstMenuChosenSection::Endless);
        choice->MainStoryName = MainStoryName::Endless;
    }
    SendToAllServices("Btn_EndlessMode_Clicked");
    DeactiveObjsForLoadingNextScene();
    StartRoutine(IEPlayStoryModeRoutine());
}

// Scenes are compared by name. An unset reference or the lack of an active scene gives false, so
// the routines below then take neither branch.
bool FirstMenu::ActiveSceneIs(const Ref<SceneData>& scene) const {
    Scene* active = Engine::Current().Scenes().ActiveScene();
    return scene && active && active->name() == scene->SceneName();
}

// The menu can stand in two scenes. From the first scene the game scene has to be loaded; inside
// the game scene a change of section is enough and avoids a reload.
Routine FirstMenu::IEPlayStoryModeRoutine() {
    co_await WaitSeconds(0.25f);
    if (ActiveSceneIs(_firstScene)) {
        if (SceneLoader* loader = _sceneLoader.Get())
            loader->LoadScene(_gameScene.Get());
        else
            Log::Error("[Menu] no scene loader to open the game");
    } else if (ActiveSceneIs(_gameScene)) {
        // Read after the wait from the persistent data, since the routine takes no argument.
        // Endless goes to its own choice of runs; casual and the main stories go to the day
        // selection.
        const FisrtsceneSceneData* choice = MenuChoice();
        const bool endless = choice && choice->ChosenSection() == FirstMenuChosenSection::Endless;
        if (ISectionManager* sections = FindSceneService<ISectionManager>())
            sections->ChangeSection(endless ? SectionType::Endless : SectionType::DaySelectionSection);
    }
}

Routine FirstMenu::IEDecorationBtnClickedRoutine() {
    Log::Info("IEDecorationBtnClickedRoutine 1 {}", Time::TimeScale());
    co_await WaitSeconds(0.25f);
    if (ActiveSceneIs(_firstScene)) {
        // The rows are hidden only when a scene is about to load. Within the game scene the skin
        // chooser is just another section, and the rows are left as they are.
        DeactiveObjsForLoadingNextScene();
        if (SceneLoader* loader = _sceneLoader.Get()) loader->LoadScene(_gameScene.Get());
    } else if (ActiveSceneIs(_gameScene)) {
        if (ISectionManager* sections = FindSceneService<ISectionManager>())
            sections->ChangeSection(SectionType::SkinChooser);
    }
}

// Unlike the two routines above, this one does not ask which scene is active: the story editor has
// its own scene, so a load is needed from either place.
Routine FirstMenu::IEYourStoryBtnClickedRoutine() {
    co_await WaitSeconds(0.25f);
    DeactiveObjsForLoadingNextScene();
    if (SceneLoader* loader = _sceneLoader.Get())
        loader->LoadScene(_yourStoryScene.Get());
    else
        Log::Error("[Menu] no scene loader to open the story editor");
}

void FirstMenu::ShowSelectLanguagePopup() {
    ShowPanel(PanelType::Language, true);
}
void FirstMenu::HideSelectLanguagePopup() {
    ShowPanel(PanelType::Language, false);
}
void FirstMenu::ShowGDPRBlockOpacity() {
    ShowPanel(PanelType::GDPR, true);
}
void FirstMenu::HideGDPRBlockOpacity() {
    ShowPanel(PanelType::GDPR, false);
}

void FirstMenu::EditPrivacySettingClicked() {
    if (GDPRManager* consent = GDPRManager::GetInstance()) consent->ShowPrivacyOptionsForm();
}

// Takes a settings key, not an address, so links can change without touching the code. A key with
// no value leaves a warning that names it, and nothing is opened.
void FirstMenu::OpenConfiguredLink(const char* key) {
    const std::string link = shell::ConfiguredSetting(key);
    if (link.empty())
        Log::Warning("[Menu] no link is configured for {}", key);
    else
        LinkOpener::Open(link);
}

void FirstMenu::OnFaceBookIconClicked() {
    OpenConfiguredLink("links/social/facebook");
}
void FirstMenu::OnMicroblogIconClicked() {
    OpenConfiguredLink("links/social/microblog");
}
void FirstMenu::OnChatServerIconClicked() {
    OpenConfiguredLink("links/social/chat");
}
void FirstMenu::OnWebiteIconClicked() {
    const GameConfig* config = GameConfig::GetInstance();
    // The separate market is sent to the publisher's site, the others to the product's; a missing
    // configuration counts as one of the others.
    OpenConfiguredLink(config && config->ForPerFaMarket ? "links/publisher_site" : "links/product_site");
}

void FirstMenu::OnRateUsIconClicked() {
    if (MyReviewManager* review = MyReviewManager::GetInstance()) review->OpenReviewPage();
}
void FirstMenu::OnSupportIconClicked() {
    if (MyReviewManager* review = MyReviewManager::GetInstance()) review->OpenEmailSupport(-1, -1);
}

void FirstMenu::OtherGamesClicked() {
    OpenConfiguredLink("links/other_games");
    // Sent even when no link is configured, because the event records the click and not the opened
    // page. It uses the design event call alone, while the mode buttons report to all services.
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent(shell::ConfiguredSetting("events/other_games"));
}

void FirstMenu::OnSaveIconClicked() {
    if (ICloudSaveProgress* cloud = FindSceneService<ICloudSaveProgress>())
        cloud->TryToSave();
    else
        Log::Warning("[Menu] the run has no cloud save");
}

void FirstMenu::OpenVarkona2PaidStore() {
    OpenConfiguredLink("links/store/varkona2");
}
void FirstMenu::OpenVarkona3PaidStore() {
    OpenConfiguredLink("links/store/varkona3");
}

// Static, so that the endless result popup can put the link into its share caption without a menu
// in the scene.
std::string FirstMenu::GetStorLink() {
    return StoreLink();  // the desktop build has no store page of its own
}

void FirstMenu::ActiveAllTestModeBtn() {
    for (const Ref<GameObject>& o : _testModeObjs) shell::SetShown(o, true);
}
void FirstMenu::DeactiveAllTestModeBtn() {
    for (const Ref<GameObject>& o : _testModeObjs) shell::SetShown(o, false);
}

void FirstMenu::TryActiveTestMode() {
    Log::Info("ss");
    // The count goes up before the test, so the tap that reaches the limit already unlocks. Later
    // taps pass as well and merely set the same things again; Init and DeactiveTestMode start the
    // count over.
    if (++_unlockTestModeCounter < UnlockTestModeTaps) return;
    // Kept in the shared configuration rather than in the menu, so the next Init shows the test
    // objects again. The hidden test buttons are different: Init hides them even in test mode,
    // until the taps are repeated.
    if (GameConfig* config = GameConfig::GetInstance()) config->IsTestMode = true;
    shell::SetShown(_hiddenTestButtons, true);
    ActiveAllTestModeBtn();
    Log::SetEnabled(true);
}

// Undoes each step of the unlocking, the logging included. With the count at zero, the full number
// of taps is needed to come back.
void FirstMenu::DeactiveTestMode() {
    _unlockTestModeCounter = 0;
    if (GameConfig* config = GameConfig::GetInstance()) config->IsTestMode = false;
    shell::SetShown(_hiddenTestButtons, false);
    DeactiveAllTestModeBtn();
    Log::SetEnabled(false);
}

void FirstMenu::TryToShowChristmasPopup() {
    // Only the presence of the key matters, not its value.
    const bool seen = Preferences::HasKey(_playerHasSeenChristmasPopupKey);
    Log::Info("<color=yellow>~~~ playerHasSeenChristmasPopup: {}</color>", seen ? "True" : "False");
    if (seen) {
        shell::SetShown(_christmasPopup, false);
    } else {
        shell::SetShown(_christmasPopup, true);
        // Marked as seen when it is shown, not when it is closed, so a player who leaves without
        // closing it does not get it a second time.
        Preferences::SetInt(_playerHasSeenChristmasPopupKey, 1);
    }
}

void FirstMenu::CloseChristmasPopup() {
    shell::SetShown(_christmasPopup, false);
}

}  // namespace vk

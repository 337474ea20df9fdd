/*
 * Runs the decoration screen from opening to leaving. OnEnable caches the wallet and the cards;
 * after that a card click either toggles an owned skin or opens the buy popup, whose button buys
 * the skin the click remembered. Changes to ownership or choice end in UpdateCards, so the cards
 * redraw after them. Changes made here are marked CacheOrSend::Cache: the back button asks the
 * sync service to send them, while the next button leaves a request in PersistentData. The opener
 * has to set CommingFrom before the screen is enabled, because UpdateUI picks the visible button
 * by it.
 */
#include "economy/BoothSkinChooser.h"

#include <string>

#include "contracts/IDialogueBox.h"
#include "contracts/IFW_SyncApi.h"
#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "core/GameConfig.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "economy/BoothSkinRenderer.h"
#include "economy/PlayerInventory.h"
#include "economy/UIBoothSkinCard.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vk {
namespace {

// An empty reference is skipped, so callers need no check of their own.
void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* go = obj.Get()) go->SetActive(shown);
}

// Used for the log line of BackBtnClicked; a value outside the four enumerators gives an empty
// text.
const char* OriginName(CommingFromSection origin) {
    switch (origin) {
        case CommingFromSection::None:
            return "None";
        case CommingFromSection::FirstMenu:
            return "FirstMenu";
        case CommingFromSection::MainGame_Booth_PauseMenu:
            return "MainGame_Booth_PauseMenu";
        case CommingFromSection::DayFinished_GameResult:
            return "DayFinished_GameResult";
    }
    return "";
}

// A missing config counts as false, so unowned skins then take the coin popup path.
bool IsAdSupportedBuild() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsAdSupportedBuild;
}

}  // namespace

// The wallet must be fetched before ShowCoins, and the cards before UpdateUI, because those calls
// read what is cached here. All of it is repeated on every enable.
void BoothSkinChooser::OnEnable() {
    _playerInventory = PlayerInventory::GetInstance();
    // UpdateCards dereferences these pointers without a check, so the cards have to live as long
    // as the list is in use.
    _uiCradList = gameObject().GetComponentsInChildren<UIBoothSkinCard>(true);
    for (const ThemeFrame& frame : _themeFrames)
        if (RectTransform* content = frame.ContentRT.Get()) content->SetAnchoredPosition({0, 0});
    ShowCoins();
    UpdateUI();
    const GameConfig* config = GameConfig::GetInstance();
    // Hides the whole bar, not just the number; without a config the bar stays as it was.
    if (config && config->ForPerFaMarket) SetShown(_coinBarObj, false);
    // Tells the back key handling that this screen is now in front. BackBtnClicked sets the state
    // of the section it returns to.
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::Decoration);
    ISessionTimeManager::Set(ISessionTimeManager::SessionStatus::Decoration);
}

// Shows 0 when there is no wallet. The text does not follow the balance by itself, so whatever
// spends coins here must call this again.
void BoothSkinChooser::ShowCoins() {
    if (UIText* text = _coinText.Get())
        text->SetText(std::to_string(_playerInventory ? _playerInventory->CoinValue() : 0));
}

// Shows exactly one of the back and next buttons, then redraws the cards.
void BoothSkinChooser::UpdateUI() {
    const PersistentData* data = PersistentData::GetInstance();
    const bool fromMenu =
        data && data->FisrtsceneSceneData.ChosenSection() == FirstMenuChosenSection::Decoration;
    // Either source is enough for the back button. With CommingFrom at DayFinished_GameResult and
    // a chosen section other than Decoration, both tests are false and the next button shows.
    const bool backOnly = fromMenu || CommingFrom == CommingFromSection::MainGame_Booth_PauseMenu;
    SetShown(_backBtn, backOnly);
    SetShown(_nextBtn, !backOnly);
    UpdateCards();
}

void BoothSkinChooser::UpdateCards() {
    for (UIBoothSkinCard* card : _uiCradList) card->UpdateUI();
}

// Finds the common parent of the strips through the first frame whose root has one; moving that
// parent moves the whole row. Null when no root has a parent, so callers must check.
RectTransform* BoothSkinChooser::Container() const {
    for (const ThemeFrame& frame : _themeFrames)
        if (GameObject* root = frame.Root.Get(); root && root->transform().parent())
            return root->transform().parent()->gameObject().GetComponent<RectTransform>();
    return nullptr;
}

// Slides the row until the strip of the theme stands at the front. A theme without a frame leaves
// index at 0 and slides back to the first strip; if two frames share a theme, the later one is
// taken.
void BoothSkinChooser::MoveThemeToTheFirst(BoothSkinTheme theme) {
    _selectedFrame = nullptr;
    for (const ThemeFrame& frame : _themeFrames)
        if (frame.Theme == theme) _selectedFrame = &frame;
    int index = 0;
    // The place among the siblings counts, not the place in _themeFrames, because the strips are
    // laid out under the container. Index 2 gives a target x of 2 * -787 = -1574.
    if (_selectedFrame && _selectedFrame->Root) index = _selectedFrame->Root->transform().GetSiblingIndex();
    RectTransform* container = Container();
    if (!container) {
        Log::Error("Decoration: the theme strips have no container");
        return;
    }
    // Ends a slide still under way; otherwise two tweens would write the same x while the player
    // taps through the themes.
    Tweens::Kill(*container);
    // The booth behind the screen may stand still (game time 0): the slide runs on real time.
    Tweens::To<float>(
        *container, [container] { return container->anchoredPosition().x; },
        [this](float value) { MoveThemeFrameUpdate(value); }, static_cast<float>(index) * -StripWidth,
        _moveTime)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
}

// Called for each step of the slide. The container is looked up again each time, and y is held at
// 0.
void BoothSkinChooser::MoveThemeFrameUpdate(float value) {
    if (RectTransform* container = Container()) container->SetAnchoredPosition({value, 0});
}

// Decides what a tap on a card means: an owned skin is toggled, an unowned one in an ad-supported
// build only logs a warning, and any other opens the buy popup. Without a skin or a wallet the tap
// is ignored.
void BoothSkinChooser::SkinCardClicked(BoothSkin* skin, GameObject* uIImageParentSource,
                                       UIBoothSkinCard* uiCard) {
    if (!skin || !_playerInventory) return;
    // Remembered before the branches, because BuyPopupBtnClicked and GiveAdsObtainableSkinItem run
    // later and take the skin from here.
    _curChoosenSkin = skin;
    _uiCard = uiCard;
    if (_playerInventory->HasPurchased(*skin)) {
        OwnedSkinClicked(*skin);
        return;
    }
    if (IsAdSupportedBuild()) {
        // No advertisement network is set up in this build; an ad-earned skin has nothing to play.
        Log::Warning("Decoration: {} can be earned by an advertisement, and no advertisement can be shown",
                     skin->ID);
        return;
    }
    SetShown(_buyPopupObj, true);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // The title is cleared when the skin has no name key or there is no localization, so the name
    // of the previous skin does not linger.
    if (UIText* title = _buyPopupTitle.Get())
        title->SetText(skin->NameKey.empty() || !texts
                           ? std::string()
                           : texts->GetTextByKey(MainStoryName::Casual, skin->NameKey));
    if (UIText* price = _buyPopupPrice.Get()) price->SetText(std::to_string(skin->CoinPrice));
    RectTransform* holder = _buyPopupItemParent.Get();
    // The popup shows a copy of the card's picture, leaving the card itself untouched. Both ways
    // of closing the popup remove the holder's first child, so one copy at a time is expected
    // there.
    if (holder && uIImageParentSource) {
        GameObject* copy = GameObject::Instantiate(*uIImageParentSource, &holder->transform());
        if (auto* rect = copy->GetComponent<RectTransform>()) {
            // Replaces the pivot and offset the picture had inside its card, which would misplace
            // it in the popup.
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0, 0});
        }
        copy->transform().SetLocalScale({1.8f, 1.8f, 1});
    }
}

// Needs a wallet: it is dereferenced without a check, and SkinCardClicked has tested it
// beforehand. A chosen skin is taken off if it is hideable, otherwise it stays on and an alert
// says so; a skin not chosen yet becomes chosen.
void BoothSkinChooser::OwnedSkinClicked(const BoothSkin& skin) {
    if (_playerInventory->IsChosen(skin)) {
        if (_playerInventory->IsHideable(skin)) {
            UnChooseSkinItem(skin, CacheOrSend::Cache);
        } else if (IDialogueBox* box = FindSceneService<IDialogueBox>()) {
            box->ShowAlert(IDialogueBox::Title::AlertKey, IDialogueBox::Message::ThisSkinItemIsNotHideable);
        }
        return;
    }
    Log::Info("OwnedSkinClicked => ChooseSkinItem");
    ChooseSkinItem(skin, CacheOrSend::Cache);
}

// All cards are redrawn, not just the tapped one, because choosing a skin can unchoose another
// skin of the same object.
void BoothSkinChooser::ChooseSkinItem(const BoothSkin& skin, CacheOrSend cacheOrSend) {
    if (_playerInventory) _playerInventory->Choose(skin, cacheOrSend);
    UpdateCards();
    Log::Info("_uiCradList updated");
}

void BoothSkinChooser::UnChooseSkinItem(const BoothSkin& skin, CacheOrSend cacheOrSend) {
    if (_playerInventory) _playerInventory->UnChoose(skin, cacheOrSend);
    UpdateCards();
}

// Closes the popup and removes the picture copy whether or not the purchase succeeds, then tries
// to buy the remembered skin.
void BoothSkinChooser::BuyPopupBtnClicked() {
    SetShown(_buyPopupObj, false);
    if (RectTransform* holder = _buyPopupItemParent.Get(); holder && holder->transform().childCount() > 0)
        Object::Destroy(&holder->transform().GetChild(0)->gameObject());
    const BoothSkin* skin = _curChoosenSkin.Get();
    // The purchase itself happens inside this condition, so its place before the coin test
    // matters. With a price of 50 and a balance of 30, TryPurchase fails, 30 < 50 holds and the
    // alert appears; a failure with enough coins passes without a message.
    if (skin && _playerInventory && !_playerInventory->TryPurchase(*skin, true, CacheOrSend::Cache) &&
        _playerInventory->CoinValue() < skin->CoinPrice) {
        if (IDialogueBox* box = FindSceneService<IDialogueBox>())
            box->ShowAlert(IDialogueBox::Title::AlertKey, IDialogueBox::Message::NotEnoughCoinsKey);
    }
    UpdateCards();
    // Read again after the purchase, which may have lowered the balance.
    ShowCoins();
}

// Forgets the skin as well as closing, so a later buy or reward call finds nothing to act on.
void BoothSkinChooser::CloseBuyPopup() {
    _curChoosenSkin = nullptr;
    SetShown(_buyPopupObj, false);
    if (RectTransform* holder = _buyPopupItemParent.Get(); holder && holder->transform().childCount() > 0)
        Object::DestroyImmediate(&holder->transform().GetChild(0)->gameObject());
}

void BoothSkinChooser::GiveAdsObtainableSkinItem() {
    if (!IsAdSupportedBuild()) {
        Log::Error("Decoration: an advertisement reward arrived in a build without advertisements");
        return;
    }
    // The skin the advertisement was asked for, remembered by its card click.
    if (const BoothSkin* skin = _curChoosenSkin.Get(); skin && _playerInventory) {
        // No coins are involved: the item is marked as owned directly instead of through
        // TryPurchase. It is also chosen at once, because the booth shows only skins that are both
        // owned and chosen.
        if (BoothSkinItem* item = _playerInventory->FindItem(*skin)) {
            item->Purchased = true;
            _playerInventory->Choose(*skin, CacheOrSend::Cache);
        }
    }
    UpdateCards();
}

// Besides answering, this shows a please-wait alert when a sync is running, so it belongs in click
// handlers only. Without a sync service the answer is false.
bool BoothSkinChooser::SyncIsWorking() const {
    const IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>();
    if (!sync || !sync->DuringWork()) return false;
    Log::Info("SyncApi DuringWork ...");
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAlert(IDialogueBox::Title::AlertKey, IDialogueBox::Message::TryingSaveProgressPleaseWaite);
    return true;
}

void BoothSkinChooser::BackBtnClicked() {
    Log::Info("BackBtnClicked");
    // Tested before anything changes, so a refused click keeps CommingFrom and can simply be
    // repeated.
    if (SyncIsWorking()) return;
    Log::Info("CommingFrom: {}", OriginName(CommingFrom));
    IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>();
    switch (CommingFrom) {
        case CommingFromSection::MainGame_Booth_PauseMenu:
            // CommingFrom is static and outlives the screen; left set, it would carry over into
            // the next opening.
            CommingFrom = CommingFromSection::None;
            SetShown(_backBtn, false);
            if (sync) sync->TryToSyncCachedSaveData(false);
            // The booth is already open behind this screen, so it has to be told to redraw or it
            // would keep the earlier looks.
            if (BoothSkinRenderer* renderer = BoothSkinRenderer::GetInstance()) renderer->UpdateSkinObjs();
            IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::MainSection_PauseMenu);
            // The screen closes by switching itself off, after all other steps are done.
            gameObject().SetActive(false);
            break;
        case CommingFromSection::FirstMenu:
            CommingFrom = CommingFromSection::None;
            IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::FirstMenu);
            SetShown(_backBtn, false);
            // Here the section manager makes the change of screen; this branch does not deactivate
            // the object itself.
            if (ISectionManager* sections = FindSceneService<ISectionManager>())
                sections->ChangeSection(SectionType::FirstMenuSection);
            if (sync) sync->TryToSyncCachedSaveData(false);
            break;
        // Only the origin is cleared; no section change or sync is started from here.
        case CommingFromSection::DayFinished_GameResult:
            CommingFrom = CommingFromSection::None;
            break;
        case CommingFromSection::None:
            break;
    }
}

void BoothSkinChooser::NextBtnClicked() {
    if (SyncIsWorking()) return;
    // Set before the scene load starts, as a request for a later sync; this button does not call
    // the sync service itself.
    if (PersistentData* data = PersistentData::GetInstance()) data->TryToSyncCachedSaveData = true;
    if (SceneLoader* loader = _sceneLoader.Get(); loader && _emptyScene)
        loader->LoadScene(_emptyScene.Get());
    else
        Log::Error("Decoration: no scene loader or loading scene for the next day");
}

VK_ENUM(CommingFromSection, None, FirstMenu, MainGame_Booth_PauseMenu, DayFinished_GameResult);
VK_TYPE(BoothSkinChooser::ThemeFrame, BoothSkinChooser::ThemeFrame, Theme, ThemeData, Root, ContentRT);
// Members filled at run time, such as the wallet pointer, the card list and the remembered skin,
// are left out of the registration.
VK_TYPE(BoothSkinChooser, Component, _themeFrames, _backBtn, _nextBtn, _sceneLoader, _emptyScene,
        _buyPopupObj, _buyPopupTitle, _buyPopupPrice, _buyPopupItemParent, _coinBarObj, _coinText, _moveTime);
VK_METHODS(BoothSkinChooser, BuyPopupBtnClicked, CloseBuyPopup, GiveAdsObtainableSkinItem, BackBtnClicked,
           NextBtnClicked);

}  // namespace vk

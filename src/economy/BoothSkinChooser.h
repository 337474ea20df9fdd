#pragma once
// The decoration screen: every booth skin as a card in one strip per theme, a row of theme buttons that
// slides the strips, a buy popup for skins bought with coins, the coin bar, and back and next buttons that
// act by where the screen was entered from. Ownership and choice go through the wallet; the screen only
// presents them.

#include <vector>

#include "contracts/IBackOperation.h"
#include "core/BaseSingleton.h"
#include "core/SceneLoader.h"
#include "economy/BoothSkin.h"
#include "economy/ItemsInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace vk {

class PlayerInventory;
class UIBoothSkinCard;

enum class CommingFromSection : int {
    None = -1,
    FirstMenu = 0,
    MainGame_Booth_PauseMenu = 1,
    DayFinished_GameResult = 2
};

class BoothSkinChooser : public BaseSingleton<BoothSkinChooser>, public IBackOperation {
    VK_REFLECTABLE;

public:
    // Where the screen was entered from: the opener sets it, leaving resets it. Lives across scene loads.
    static inline CommingFromSection CommingFrom = CommingFromSection::None;
    // One strip apart: strip n sits this much further left than strip n - 1.
    static constexpr float StripWidth = 787;

    struct ThemeFrame {
        BoothSkinTheme Theme = BoothSkinTheme::Default;
        Ref<BoothThemeData> ThemeData;
        Ref<GameObject> Root;
        Ref<RectTransform> ContentRT;
    };

    void UpdateUI();
    void MoveThemeToTheFirst(BoothSkinTheme theme);
    void MoveThemeFrameUpdate(float value);
    void SkinCardClicked(BoothSkin* skin, GameObject* uIImageParentSource, UIBoothSkinCard* uiCard);
    void OwnedSkinClicked(const BoothSkin& skin);
    void ChooseSkinItem(const BoothSkin& skin, CacheOrSend cacheOrSend);
    void UnChooseSkinItem(const BoothSkin& skin, CacheOrSend cacheOrSend);
    void BuyPopupBtnClicked();
    void CloseBuyPopup();
    void GiveAdsObtainableSkinItem();
    // The back button, and the back key while the screen is in front.
    SectionState BackKeyState() const override { return SectionState::Decoration; }
    void BackBtnClicked() override;
    void NextBtnClicked();

    const BoothSkin* CurrentSkin() const { return _curChoosenSkin.Get(); }

protected:
    void OnEnable() override;

private:
    void UpdateCards();
    void ShowCoins();
    bool SyncIsWorking() const;
    RectTransform* Container() const;

    std::vector<ThemeFrame> _themeFrames;
    Ref<GameObject> _backBtn;
    Ref<GameObject> _nextBtn;
    Ref<SceneLoader> _sceneLoader;
    Ref<SceneData> _emptyScene;
    Ref<GameObject> _buyPopupObj;
    Ref<UIText> _buyPopupTitle;
    Ref<UIText> _buyPopupPrice;
    Ref<RectTransform> _buyPopupItemParent;
    Ref<GameObject> _coinBarObj;
    Ref<UIText> _coinText;
    float _moveTime = 0.2f;

    PlayerInventory* _playerInventory = nullptr;  // not owned
    std::vector<UIBoothSkinCard*> _uiCradList;    // not owned: the screen's cards
    Ref<BoothSkin> _curChoosenSkin;
    UIBoothSkinCard* _uiCard = nullptr;
    const ThemeFrame* _selectedFrame = nullptr;
};

}  // namespace vk

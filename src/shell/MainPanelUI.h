#pragma once
// The main panel's cross-promotion boxes: two clicks on the counting boxes in one run replace the box by the
// gun picture until the app restarts. The promoted games, their links and event names are configuration.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class MainPanelUI : public Component {
    VK_REFLECTABLE;

public:
    // Clicks on the counting boxes in this run.
    static inline int CurVideoAdsClickCount = 0;

    void UpdateUI();
    void ActiveGunPicture();
    void ActiveNonePerfaBoxAds();
    // The two counting boxes and the plain one.
    void GeneralBoxClicked();
    void BannerClicked();
    void OtherGameBoxClicked();

protected:
    void OnEnable() override;

private:
    void Promote(const char* game, bool counts);

    int _clickLimit = 2;
    Ref<GameObject> _gunPicture;
    Ref<GameObject> _banner;
    Ref<GameObject> _generalBox;
    Ref<GameObject> _perfaBox;
    Ref<GameObject> _otherGameBox;
};

}  // namespace vk

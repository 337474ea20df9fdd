#pragma once
// The main menu's page of story chapters: one frame per chapter available in the current language; a frame
// loads its chapter through the menu.

#include <vector>

#include "contracts/IBackOperation.h"
#include "core/BaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FirstMenu;

class MainStoriesPage : public BaseSingleton<MainStoriesPage>, public IBackOperation {
    VK_REFLECTABLE;

public:
    struct StoryFrame {
        vk::MainStoryName MainStoryName = vk::MainStoryName::Ristova;
        Ref<Component> CoinAmountText;
        Ref<GameObject> CoinImageObj;
    };

    void Show();
    void UpdateUIFrames();
    void StoryFrameClicked(MainStoryName story);
    void ColdWarFrameClicked();
    void TessuqeVirusFrameClicked();
    void StraitofKelvoraFrameClicked();
    void VK3FrameClicked();
    void ShowDialougeCommingSoonStory();
    SectionState BackKeyState() const override { return SectionState::StoryMode; }
    void BackBtnClicked() override;

private:
    Ref<GameObject> _root;
    Ref<GameObject> _coinBar;
    Ref<FirstMenu> _mainMenu;
    Ref<GameObject> _ristovaFrame;
    Ref<GameObject> _tessuqeVirusFrame;
    Ref<GameObject> _straitofKelvoraFrame;
    std::vector<StoryFrame> StoryFrames;
};

}  // namespace vk

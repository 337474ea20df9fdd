#pragma once
// The war panel over the sea-border day result: an introduction typed in, the start button, the enemy's
// strength drawn from the home military, round after round of blows on both sides' military bars, the
// outcome typed in, then a story ending or the continue button that ends the day normally.

#include <string>

#include "booth/BoothEventChannels.h"
#include "core/MainStoryName.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class GameResultController;
class SoundObject;
class UIExplosionShake;
class UIText;

class EndDayWarView : public Component {
    VK_REFLECTABLE;

public:
    enum class BattleType : int { Quick = 0, Day4Arab = 1, Day8USA = 2 };

    EndDayWarView() = default;
    EndDayWarView(const EndDayWarView&) = default;

    void Show();
    void Hide();
    void Init(const std::string& enemyCountryName, BattleType battleType);
    void StartWarBtnClicked();
    void ContiniueBtnClicked();
    void ShowWar4LoosEnding();
    void ShowWar8LoosEnding();
    void ShowWar8WinEnding();
    void ShowQuickBattleLoosEnding();

    // The enemy's defence or offence for a home value, by the battle type (random parts drawn inclusive).
    static int EnemyStrength(int homeValue, BattleType battleType);
    // How many rounds a fight may last.
    static int RoundLimit(BattleType battleType) { return battleType == BattleType::Quick ? 6 : 200; }
    bool Fighting() const { return _fighting; }
    bool Lost() const { return _lost; }
    BattleType Battle() const { return _battleType; }

    Ref<GameObject> _rootPanelObj;
    Ref<GameObject> _warParamPanelObj;
    Ref<GameObject> _startWarBtn;
    Ref<GameObject> _continiueBtn;
    Ref<GameObject> _winBtnObj;
    Ref<GameObject> _looseBtnObj;
    Ref<UIText> _topDescriptionTM;
    Ref<UIText> _looseWinDescriptionTM;
    Ref<UIText> _enemyCountryNameTM;
    ::vk::MainStoryName _mainStoryDataEditorUse = ::vk::MainStoryName::StraitofKelvora;
    std::string _arabWarTopDescriptionKey;
    std::string _arabWarWinKey;
    std::string _arabWarLooseKey;
    std::string _usaWarTopDescriptionKey;
    std::string _usaWarWinKey;
    std::string _usaWarLooseKey;
    std::string _quickBattleTopDescriptionKey;
    std::string _quickBattlePeaceKey;
    std::string _quickBattleLooseKey;
    AssetRef<StoryEndedEvent> _storyEndedEvent;
    Ref<GameResultController> _gameResultController;
    Ref<GameObject> _kelvoraResultViewObj;
    Ref<UIExplosionShake> _uiExplosionShake;
    Ref<SoundObject> _typeMachineWriterSound;
    Ref<SoundObject> _bombSound;
    float _delayBetweenLettersInSec = 0.06f;

protected:
    void Awake() override;

private:
    std::string Text(const std::string& key) const;
    Routine IEFight();
    void Hit(bool home);
    void EndWith(GameEndingType ending);

    std::string _enemyCountryName;
    BattleType _battleType = BattleType::Quick;
    bool _fighting = false;
    bool _lost = false;
};

}  // namespace vk

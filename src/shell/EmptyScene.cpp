/*
 * Picks the background, then opens the game scene once, after the save sync if one is pending.
 * OnEnable either leaves the start to the sync answer or calls BeginLoad itself, and Update calls
 * it when the wait grows too long. These paths meet in BeginLoad, whose started flag lets only the
 * first one through.
 */
#include "shell/EmptyScene.h"

#include "contracts/IFW_SyncApi.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(EmptyScene, Component, _sceneLoader, _main2Scene, _commonBg, _kelvoraBg, _kelvoraFlag,
        _commonStandBehindEn, _commonStandBehindPerfa);

void EmptyScene::Awake() {
    _startTime = Time::GameTime();
}

void EmptyScene::OnEnable() {
    ShowBackground();
    PersistentData* data = PersistentData::GetInstance();
    if (data && data->TryToSyncCachedSaveData) {
        if (IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>()) {
            // Whatever the outcome, the answer ends the wait; the flag is cleared only by an answer.
            Ref<EmptyScene> self = this;
            // The answer can come after the guard has already moved on. The component is therefore
            // reached through the Ref and tested, while the pending flag is cleared in the
            // persistent holder either way.
            sync->TryToSyncCachedSaveData(false, [self](bool) {
                if (PersistentData* holder = PersistentData::GetInstance())
                    holder->TryToSyncCachedSaveData = false;
                if (EmptyScene* scene = self.Get()) scene->BeginLoad();
            });
            return;
        }
        Log::Warning("[Loading] no sync queue to send the saved day; going on without it");
    }
    BeginLoad();
}

void EmptyScene::ShowBackground() {
    // These are switched off first, so that what the scene had active cannot show beside the
    // background chosen below.
    for (const Ref<GameObject>* o :
         {&_commonBg, &_kelvoraBg, &_commonStandBehindEn, &_commonStandBehindPerfa})
        shell::SetShown(*o, false);
    const LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const bool persian = texts && texts->CurrentLanguageType() == LanguageType::PerFa;
    if (RunningMode::Current().StoryName == MainStoryName::StraitofKelvora) {
        shell::SetShown(_kelvoraBg, true);
        shell::SetShown(_kelvoraFlag, persian);
    } else {
        shell::SetShown(_commonBg, true);
        shell::SetShown(persian ? _commonStandBehindPerfa : _commonStandBehindEn, true);
    }
}

void EmptyScene::Update() {
    // Counted from Awake: with a start at 40 s, the first frame past 55 s starts the load. Once a
    // load has started the test stays false.
    if (!_loadMainSceneDoesStarted && Time::GameTime() - _startTime > GuardSeconds) {
        Log::Warning("[Loading] no sync answer after {} s; loading the next day", GuardSeconds);
        BeginLoad();
    }
}

void EmptyScene::BeginLoad() {
    if (_loadMainSceneDoesStarted) return;
    _loadMainSceneDoesStarted = true;
    StartRoutine(IELoadMainScene());
}

Routine EmptyScene::IELoadMainScene() {
    // The background stays up for this second even when there was nothing to sync.
    co_await WaitSeconds(LoadDelaySeconds);
    if (SceneLoader* loader = _sceneLoader.Get())
        loader->LoadScene(_main2Scene.Get());
    else
        Log::Error("[Loading] no scene loader to open the next day");
}

}  // namespace vk

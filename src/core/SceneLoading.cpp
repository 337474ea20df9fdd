// Scene loading and the scene-data holder: behaviour and registrations.

#include <cmath>

#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/StringNumberConvertor.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {
const bool kResetHook = (Engine::AddResetHook([] {
                             SceneLoader::SceneChangeType = SceneLoader::SceneChange::Normal;
                             SceneLoader::PrevSceneName.clear();
                         }),
                         true);

// Calls a registered one-argument method when the component has it (UI widgets live in another module).
template <typename T>
void CallIfPresent(Component* c, std::string_view method, T value) {
    if (!c) return;
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
    const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
    if (!m || m->params.size() != 1 || m->params[0] != typeid(T)) return;
    Guarded(c, method, [&] { m->invoke(*c, {ArgRef{&value, typeid(T)}}); });
}
}  // namespace

std::string SceneLoader::PercentText(double hundredfold) {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    long value = std::lround(std::nearbyint(hundredfold));
    return StringNumberConvertor::ConvertToNativeLanguage(std::to_string(value) + " %");
}

void SceneLoader::OnEnable() {
    if (_progressBarValue) CallIfPresent(_progressBarValue.Get(), "SetText", PercentText(0));
}

void SceneLoader::LoadScene(const SceneData* scene, SceneChange changeType) {
    if (!scene) {
        Log::Error("'{}': LoadScene was given no scene", DebugName());
        return;
    }
    LoadScene(scene->Scene, changeType);
}

void SceneLoader::LoadScene(const std::string& scenePath, SceneChange changeType) {
    if (GameObject* panel = _progressPanel.Get()) panel->SetActive(true);
    StopAllRoutines();
    SceneChangeType = changeType;
    std::string previous;
    if (Scene* active = Engine::Current().Scenes().ActiveScene()) previous = active->name();
    StartRoutine(IELoadScene(scenePath));
    PrevSceneName = previous;
    _loadingSceneEvent.Invoke();
}

Routine SceneLoader::IELoadScene(std::string scenePath) {
    std::shared_ptr<SceneLoadOperation> op = Engine::Current().Scenes().LoadSceneAsync(scenePath);
    while (!op->IsDone()) {
        ShowProgress(op->Progress());
        co_await NextFrame();
    }
}

void SceneLoader::ShowProgress(float progress) {
    CallIfPresent(_progressBarImage.Get(), "SetFillAmount", progress);
    CallIfPresent(_progressBarValue.Get(), "SetText", PercentText(static_cast<double>(progress) * 100.0));
}

void PersistentData::OnEnable() {
    // Only the first copy starts the records; later copies destroy themselves in Awake.
    if (IsDuplicate() || _initialised) return;
    _initialised = true;
    YourStorySceneData = ::vk::YourStorySceneData{};
    FisrtsceneSceneData = ::vk::FisrtsceneSceneData{};
}

VK_TYPE(FisrtsceneSceneData, FisrtsceneSceneData, _chosenSection, _isCasualMode, EndlessType, SubEndlessType,
        MainStoryName);
VK_TYPE(YourStorySceneData, YourStorySceneData, TestMode, testDayNumber);
VK_TYPE(PersistentData, Component, ConversationSystemSetting, TryToSyncCachedSaveData);
VK_TYPE(SceneLoader, Component, _loadingSceneEvent, _progressPanel, _progressBarImage, _progressBarValue);
// A button or an event list names the scene (a scene data asset or a scene path); the change is a normal one.
VK_METHOD_ADAPTER(SceneLoader, LoadScene,
                  [](SceneLoader& self, std::string scenePath) { self.LoadScene(scenePath); });
VK_METHOD_ADAPTER(SceneLoader, LoadSceneData,
                  [](SceneLoader& self, Ref<SceneData> scene) { self.LoadScene(scene.Get()); });

VK_ENUM(FirstMenuChosenSection, None, CharacterDesignAndShare, Decoration, YourStory, Casual, MainStories,
        Endless);
VK_ENUM(EndlessType, FirstMistake, LimitedTime);
VK_ENUM(SubEndlessType, ConstRegulation, ChangeableRegulation, PlusTasks, Min10, Min20, Min30);
VK_ENUM(SceneLoader::SceneChange, Normal, Exit);
VK_ENUM(YourStorySceneData::TestingMode, NoTestMode, Normal, OnlyOneDay);

}  // namespace vk

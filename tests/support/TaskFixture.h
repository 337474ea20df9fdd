#pragma once
// Story tasks under the game's task manager prefab, with stand-ins for what they reach: a chat engine the
// test finishes by hand, the player's money and order counters, analytics, and entrants with a tag.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "booth/EntrantVerificationInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "contracts/IConversationSystem.h"
#include "core/PersistentData.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Transform.h"
#include "story/TaskManager.h"
#include "support/EngineFixture.h"
#include "support/FakeOnlineServices.h"
#include "support/FakePlayerAssetManager.h"

namespace vk::test {

// The chat engine: records every request; the test ends them. A refusing engine ends each at once, cut off.
class RecordingChat : public Component, public IConversationSystem {
public:
    struct Request {
        ConversationMessageList* conversation = nullptr;
        ConversationType type = ConversationType::None;
        ConversationFinishedAction finished;
    };
    void StartConversation(ConversationMessageList* conversation, ConversationType type,
                           ConversationFinishedAction f, MessageShowedAction, OptionSelectedAction, bool,
                           ConversationArgs) override {
        if (refuse) {
            if (f) f(true);
            return;
        }
        requests.push_back({conversation, type, std::move(f)});
    }
    void StartConversation(ConversationType type, ConversationFinishedAction f, MessageShowedAction,
                           OptionSelectedAction, bool, ConversationArgs) override {
        requests.push_back({nullptr, type, std::move(f)});
    }
    void StopConversation() override { ++stops; }
    void SkipButtonClicked() override {}
    bool IsStarted() const override { return playing; }
    bool CanInterrupt() const override { return true; }
    ConversationType CurrentConversationType() const override { return ConversationType::None; }
    const std::string& TranscriptText() const override { return transcript; }
    void ClearTranscript() override {}

    // Ends the request of that index as run to its end.
    void Finish(std::size_t index) {
        ASSERT_LT(index, requests.size());
        if (auto f = std::exchange(requests[index].finished, {})) f(false);
    }
    ConversationMessageList* Last() const {
        return requests.empty() ? nullptr : requests.back().conversation;
    }

    std::vector<Request> requests;
    bool refuse = false;
    bool playing = false;
    int stops = 0;
    std::string transcript;
};

// The player's assets, keeping the money and order counts the tasks change.
class CountingAssets : public FakePlayerAssetManager {
public:
    void ChangeRewardMoney(int v) override { reward += v; }
    void ChangeBribesMoney(int v) override { bribes += v; }
    void ChangeShooterBonus(int v) override { shooter += v; }
    void SetTerroristKilled(int day) override { killedOn.push_back(day); }
    void IncreaseEzicTaskCount(TaskStatus status, TerroristType type) override {
        orders.emplace_back(status, type);
    }
    int RewardMoney() const override { return reward; }
    int Bribes() const override { return bribes; }
    int ShooterBonus() const override { return shooter; }
    int reward = 0, bribes = 0, shooter = 0;
    std::vector<int> killedOn;
    std::vector<std::pair<TaskStatus, TerroristType>> orders;
};

class TaskTest : public EngineTest {
protected:
    TaskTest() {
        engine.Assets().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        PlayStory(MainStoryName::Ristova);
        tasks = engine.Assets()
                    .Load<Prefab>("prefabs/story/TaskManager")
                    ->Instantiate()
                    ->GetComponent<TaskManager>();
        // The roots start empty: each test places the tasks it plays with (the story's own are its content).
        for (const StoryTaskParent& p : tasks->_storyTaskParents) {
            std::vector<GameObject*> content;
            for (Transform* child : p.TaskParentObj->transform().children())
                content.push_back(&child->gameObject());
            for (GameObject* go : content) Object::DestroyImmediate(go);
        }
        GameObject* services = GameObject::Create("Services");
        chat = services->AddComponent<RecordingChat>();
        assets = services->AddComponent<CountingAssets>();
        analytics = services->AddComponent<FakeAnalytics>();
        day = engine.Assets().Load<IntVariable>("data/core/DayNumber");
        day->Value = 0;
    }

    void PlayStory(MainStoryName story) {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
    }
    GameObject* Root(MainStoryName story = MainStoryName::Ristova) const {
        for (const StoryTaskParent& p : tasks->_storyTaskParents)
            if (p.MainStoryName == story) return p.TaskParentObj.Get();
        return nullptr;
    }
    // A task of kind T named `name` under the story's root (loaded by the next Load).
    template <typename T = Task>
    T* AddTask(const std::string& name, int resultDay = 0, MainStoryName story = MainStoryName::Ristova) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&Root(story)->transform());
        T* t = go->AddComponent<T>();
        t->_name = name;
        t->_dayNumberTaskCompletedOn = resultDay;
        return t;
    }
    // An entrant at the booth with that tag; arrested by his paper check when asked.
    BaseEntrantController* Entrant(const std::string& tag, bool arrested = false) {
        GameObject* go = GameObject::Create("Entrant_" + tag);
        auto* controller = go->AddComponent<EntrantController>();
        controller->Entrant = std::make_shared<::vk::Entrant>();
        controller->Entrant->UniqueTag = tag;
        auto* check = go->AddComponent<EntrantVerificationInteraction>();
        check->SetIsArrested(arrested);
        controller->SetInteractions({Ref<EntrantInteraction>(check)});
        return controller;
    }
    EntrantExitedEventData Exited(BaseEntrantController* entrant) const {
        EntrantExitedEventData data;
        data.EntrantObj.Reset(&entrant->gameObject());
        data.EntrantData = entrant->Entrant;
        data.BaseEntrantController.Reset(entrant);
        return data;
    }
    ConversationMessageList* Talk(const std::string& name) {
        return &engine.Assets().Add(std::make_unique<ConversationMessageList>(), "test/talk/" + name);
    }

    PersistentData* holder = nullptr;
    TaskManager* tasks = nullptr;
    RecordingChat* chat = nullptr;
    CountingAssets* assets = nullptr;
    FakeAnalytics* analytics = nullptr;
    IntVariable* day = nullptr;
};

}  // namespace vk::test

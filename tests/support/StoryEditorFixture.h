#pragma once
// The story editor scene opened headless with a menu choice of the story editor and a dialogue box that
// records its questions, and helpers that click the scene's buttons and the pooled rows' own buttons and
// test-play a day up to its booth. Built on the shell's fixture, or on one that plays the booth by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "contracts/ISectionManager.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "editor/YSDaysManager.h"
#include "editor/YSPersonsManager.h"
#include "editor/YSStoriesManager.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "support/ModeFixtures.h"
#include "support/RecordingDialogueBox.h"
#include "support/ShellFixture.h"

namespace vk::test {

template <typename Base>
class StoryEditorOf : public Base {
protected:
    using Base::Click;
    using Base::engine;
    using Base::script;

    void SetUp() override {
        SceneData().FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::YourStory);
        box = RecordingDialogueBox::Make();
    }

    // The run's back-key manager, which the first scene brings along in play (kept across scenes).
    static void AddTheRunsBackKey() {
        std::vector<std::string> errors;
        PrefabBuilder::BuildPrefab(nlohmann::json::parse(R"({"$prefab": "BackKey", "Root": {"Name": "BackKey",
            "Components": [{"$type": "AndroidBackBtnManager"}]}})"),
                                   "back key", nullptr, &errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
    }

    void OpenEditor() {
        engine.Scenes().LoadSceneAsync("YourStoryScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 20));
        engine.RunFrames(2);
        stories = YSStoriesManager::GetInstance();
        ASSERT_NE(stories, nullptr);
    }

    static GameObject* Find(const std::string& path) {
        Scene* scene = Engine::Current().Scenes().ActiveScene();
        const auto slash = path.find('/');
        for (GameObject* root : scene->roots()) {
            if (root->name() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return root;
            Transform* found = root->transform().Find(path.substr(slash + 1));
            return found ? &found->gameObject() : nullptr;
        }
        return nullptr;
    }
    static bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // Scrolls the list holding `go` so that its centre is inside the list's viewport.
    static void BringIntoView(GameObject& go) {
        for (Transform* t = go.transform().parent(); t; t = t->parent()) {
            ScrollRect* scroll = t->gameObject().GetComponent<ScrollRect>();
            if (!scroll || !scroll->content || !scroll->viewport) continue;
            Canvas::ForceUpdateCanvases();
            const Rect content = scroll->content->worldRect();
            const Rect view = scroll->viewport->worldRect();
            if (content.height <= view.height) return;
            const float below = content.max().y - EnsureRectTransform(go).worldRect().center().y;
            const float wanted = (below - view.height / 2) / (content.height - view.height);
            scroll->SetVerticalNormalizedPosition(1.0f - std::clamp(wanted, 0.0f, 1.0f));
            return;
        }
    }
    void ClickPath(const std::string& path) {
        GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        BringIntoView(*go);
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is not shown";
        Button* button = go->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        Click(*button);
    }
    // A button inside a pooled row.
    void ClickIn(Component& row, const std::string& child) {
        Transform* found = row.transform().Find(child);
        ASSERT_NE(found, nullptr) << child;
        ASSERT_TRUE(found->gameObject().activeInHierarchy()) << child << " is not shown";
        BringIntoView(found->gameObject());
        Click(*found->gameObject().GetComponent<Button>());
    }
    void TypeInto(Component& row, const std::string& child, const std::string& typed) {
        Transform* found = row.transform().Find(child);
        ASSERT_NE(found, nullptr) << child;
        BringIntoView(found->gameObject());
        Click(*found->gameObject().GetComponent<InputField>());
        script.TypeAt(Time::FrameCount() + 1, typed);
        engine.RunFrames(3);
    }
    static std::string Label(Component& row, const std::string& child) {
        Transform* found = row.transform().Find(child);
        UIText* text = found ? found->gameObject().GetComponent<UIText>() : nullptr;
        return text ? text->text : std::string("<no label>");
    }

    // Story 1 with its days open.
    YSDaysManager* OpenDaysOfFirstStory() {
        YSStoryBtn* story = stories->StoryButton(0);
        EXPECT_NE(story, nullptr);
        if (!story) return nullptr;
        ClickIn(*story, "DaysButton");
        EXPECT_TRUE(Shown("Canvas/DaysPanel"));
        EXPECT_FALSE(Shown("Canvas/StoriesPanel"));
        return YSDaysManager::GetInstance();
    }

    // A new story given one day with one new person, that day's persons panel open.
    void NewStoryWithOnePerson(YSDaysManager*& days, YSPersonsManager*& persons) {
        OpenEditor();
        ClickPath(kAddStory);
        days = OpenDaysOfFirstStory();
        ASSERT_NE(days, nullptr);
        ClickPath(kAddDay);
        ClickIn(*days->DayButton(0), "PersonsButton");
        ClickPath(kAddPerson);
        persons = YSPersonsManager::GetInstance();
        ASSERT_NE(persons, nullptr);
        ASSERT_EQ(persons->PersonsCount(), 1);
    }

    // The day's test play from the days panel: the game scene, the day's newspaper (where `atNewspaper`
    // looks at it), the walk to work, and the booth with the day set up.
    void TestPlayDay(YSDaysManager& days, int day, const std::function<void()>& atNewspaper = {}) {
        ClickIn(*days.DayButton(day), "TestButton");
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                return !engine.Scenes().IsLoading() && engine.Scenes().ActiveScene()->name() == "GameScene";
            },
            600));
        ISectionManager* flow = FindSceneService<ISectionManager>();
        ASSERT_NE(flow, nullptr);
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                return flow->CurrentSection() &&
                       flow->CurrentSection()->SectionType == SectionType::NewspaperSection;
            },
            300));
        engine.RunGameSeconds(2);
        if (atNewspaper) atNewspaper();
        Button* walk = nullptr;
        for (Button* b : FindObjectsByType<Button>())
            if (b->gameObject().name() == "WalkToWork" && b->gameObject().activeInHierarchy()) walk = b;
        ASSERT_NE(walk, nullptr);
        Click(*walk);
        ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
        ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance()->IsDaySetUp(); }, 600));
    }

    // With the booth played by hand (ByHandBoothTest): the day's first entrant called, approved or denied,
    // given his papers back and gone; `chat` then holds what was said.
    void PlayTheFirstEntrantOut(bool approve, IConversationSystem*& chat) {
        ASSERT_NO_FATAL_FAILURE(this->BindTheBooth());
        ASSERT_NO_FATAL_FAILURE(this->FindTheStamp());
        chat = FindSceneService<IConversationSystem>();
        ASSERT_NE(chat, nullptr);
        this->manager->CallNextEntrant(false);
        ASSERT_NO_FATAL_FAILURE(this->PlayTheEntrantAtTheBooth(approve));
        ASSERT_TRUE(this->FastUntil([&] { return !this->manager->CurrentEntrantAtOffice; }, 60 * 90))
            << "he never left; transcript: " << chat->TranscriptText();
    }

    static constexpr const char* kAddStory =
        "Canvas/StoriesPanel/List/Viewport/Content/AddStoryButton/Button";
    static constexpr const char* kAddDay = "Canvas/DaysPanel/List/Viewport/Content/AddDayButton/Button";
    static constexpr const char* kAddPerson =
        "Canvas/PersonsPanel/List/Viewport/Content/AddPersonButton/Button";

    RecordingDialogueBox* box = nullptr;
    YSStoriesManager* stories = nullptr;
};

using StoryEditorTest = StoryEditorOf<ShellTest>;

}  // namespace vk::test

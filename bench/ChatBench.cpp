// A frame of the booth's chat panel while its bubbles type: two bubbles stand and a third types a long line,
// with the panel's canvas drawn into the frame's list (layout of the growing text included). The second pair
// types three labels on a bare canvas for 60 steps each: arg 0 the way the chat types (the whole text laid
// out once, letters shown by a visible-character limit), arg 1 the text itself growing, laid out for every
// step.

#include <benchmark/benchmark.h>

#include "StoryBenchScene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PersistentData.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "story/ConversationSystem.h"

namespace {

vk::ConversationMessageList* Conversation(vk::Engine& engine, const std::string& longLine) {
    auto list = std::make_unique<vk::ConversationMessageList>();
    for (const char* text :
         {"Show me your passport.", "Here you are, officer. Everything should be in order."}) {
        vk::Message m;
        m.UseMessageTextDirectly = true;
        m.DirectMessageText = text;
        m.Delay = 0;
        list->List.push_back(m);
    }
    vk::Message last;
    last.UseMessageTextDirectly = true;
    last.DirectMessageText = longLine;
    list->List.push_back(last);
    return &engine.Assets().Add(std::move(list), "bench/conversation");
}

void BM_ChatFrameWhileABubbleTypes(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::bench::StoryBenchScene scene;
    vk::Engine& engine = scene.engine;
    auto* prefab = engine.Assets().Load<vk::Prefab>("prefabs/story/ChatPanel");
    if (!prefab) {
        state.SkipWithError("no chat panel: set VARKONA_RESOURCES to the resources folder");
        return;
    }
    prefab->Instantiate();
    auto* chat = vk::ConversationSystem::GetInstance();
    const std::string line =
        "I came here from Bost for work, as my permit says; my cousin waits for me on the other side and "
        "the factory expects me tomorrow morning, so please be quick.";
    vk::ConversationMessageList* conversation = Conversation(engine, line);
    int typingFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Start again whenever the long line has been typed: only typing frames are timed.
        if (chat->MessageIdx() != 2 || !chat->IsStarted() ||
            chat->ShownBubbles().back()->GetComponentInChildren<vk::UIText>()->maxVisibleCharacters < 0) {
            chat->StopConversation();
            chat->StartConversation(conversation, vk::ConversationType::FirstConversation);
            engine.RunUntil([&] { return chat->MessageIdx() == 2 && chat->ShownBubbles().size() == 3; },
                            2000);
            engine.RunFrames(21);  // past the slide-in: typing from here
        }
        state.ResumeTiming();
        engine.Step();
        ++typingFrames;
    }
    state.counters["bubbles"] = static_cast<double>(chat->ShownBubbles().size());
    state.counters["frames"] = typingFrames;
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_ChatFrameWhileABubbleTypes)->Unit(benchmark::kMicrosecond);

void BM_TypeThreeLabels(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::EngineConfig config;
    config.headless = true;
    vk::Engine engine(config);
    vk::RecordingRenderer recorder;
    vk::RenderSystem render{engine, &recorder};
    vk::GameObject* canvas = vk::GameObject::Create("Canvas");
    vk::EnsureRectTransform(*canvas);
    canvas->AddComponent<vk::Canvas>();
    const std::string text =
        "Here you are, officer. My permit, my passport and the letter from my employer in the capital.";
    std::vector<vk::UIText*> labels;
    for (int i = 0; i < 3; ++i) {
        auto& rect = vk::CreateChildRect("Label", canvas->transform(), {10, 60.0f * i, 300, 50});
        auto* label = rect.gameObject().AddComponent<vk::UIText>();
        label->fontSize = 14;
        labels.push_back(label);
    }
    const bool growing = state.range(0) != 0;
    int step = 0;
    for (auto _ : state) {
        const int shown = 1 + 2 * (step++ % 60);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Each label differs a little, as three different lines would.
            const std::string line = text + std::string(i, '!');
            if (growing) {
                labels[i]->text = line.substr(0, static_cast<std::size_t>(shown));
            } else {
                labels[i]->text = line;
                labels[i]->maxVisibleCharacters = shown;
            }
        }
        engine.Step();
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_TypeThreeLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

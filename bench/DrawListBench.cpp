// Building the draw list of a busy desk headless: 1,500 sprites (some in sorting groups, some masked) and 60
// text runs, sorted and expanded each frame. The texts do not change between frames, so after the first build
// they come from their cached layouts (no shaping in the loop; "layouts" counts every layout made).
// Its floor writes as many quads as the list shows (sprite pieces, mask shapes and glyphs) straight into a
// vector of vertices, each placed by its own world matrix.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "Paired.h"
#include "engine/Engine.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"

namespace {

void BuildDesk() {
    const char* layers[] = {"Background", "Booth", "Entrant", "Desk", "Papers"};
    const char* sprites[] = {"sprites/test#desk", "sprites/test#paper", "sprites/test#stamp",
                             "sprites/test#panel"};
    vk::GameObject::Create("Main Camera")->AddComponent<vk::Camera>()->gameObject().SetTag("MainCamera");
    // 50 papers, each a sorting group of 20 sprites with a mask; 500 loose sprites besides.
    int made = 0;
    for (int p = 0; p < 50; ++p) {
        vk::GameObject* paper = vk::GameObject::Create("Paper" + std::to_string(p));
        paper->transform().SetPosition({static_cast<float>(p % 10), static_cast<float>(p / 10), -0.1f * p});
        paper->AddComponent<vk::SortingGroup>()->SetSortingLayerName("Papers");
        vk::GameObject::Create("Mask", &paper->transform())->AddComponent<vk::SpriteMask>()->SetSize({2, 2});
        for (int i = 0; i < 20; ++i, ++made) {
            auto* r = vk::GameObject::Create("Part", &paper->transform())->AddComponent<vk::SpriteRenderer>();
            r->SetSprite(sprites[i % 4]);
            r->SetSortingOrder(i % 5);
            r->SetMaskInteraction(vk::SpriteMaskInteraction::VisibleInsideMask);
            if (i % 4 == 3) {
                r->SetDrawMode(vk::SpriteDrawMode::Sliced);
                r->SetSize({3, 2});
            }
        }
        auto* t = vk::GameObject::Create("Label", &paper->transform())->AddComponent<vk::WorldTextRenderer>();
        t->SetText("Entry permit " + std::to_string(p));
    }
    for (; made < 1500; ++made) {
        auto* r = vk::GameObject::Create("Loose")->AddComponent<vk::SpriteRenderer>();
        r->SetSprite(sprites[made % 4]);
        r->SetSortingLayerName(layers[made % 5]);
        r->SetSortingOrder(made % 7);
        r->transform().SetPosition(
            {static_cast<float>(made % 37), static_cast<float>(made % 23), (made % 11) * 0.5f});
    }
    for (int i = 50; i < 60; ++i)
        vk::GameObject::Create("Caption")->AddComponent<vk::WorldTextRenderer>()->SetText("Caption " +
                                                                                          std::to_string(i));
}

// The floor: the same number of quads, each from a world matrix, a rectangle, texture coordinates and a
// colour, written as four vertices.
struct FloorVertex {
    vk::Vector3 position;
    vk::Vector2 uv;
    vk::Color color;
};
struct FloorQuad {
    const vk::Matrix4* world;
    float x0, y0, x1, y1;
    vk::Vector2 uv0, uv1;
    vk::Color color;
};

std::size_t QuadsShown(const vk::DrawList& list) {
    std::size_t quads = 0;
    for (const vk::DrawItem& item : list.items) quads += item.kind == vk::DrawItemKind::TextRun ? 0 : 1;
    for (const vk::TextRun& t : list.texts) quads += t.glyphs.size();
    return quads;
}

void WriteFloor(const std::vector<FloorQuad>& quads, std::vector<FloorVertex>& out) {
    out.clear();
    for (const FloorQuad& q : quads) {
        const vk::Matrix4& m = *q.world;
        out.push_back({m.MultiplyPlanePoint(q.x0, q.y0), q.uv0, q.color});
        out.push_back({m.MultiplyPlanePoint(q.x1, q.y0), {q.uv1.x, q.uv0.y}, q.color});
        out.push_back({m.MultiplyPlanePoint(q.x1, q.y1), q.uv1, q.color});
        out.push_back({m.MultiplyPlanePoint(q.x0, q.y1), {q.uv0.x, q.uv1.y}, q.color});
    }
}

void BM_DrawList1500Sprites60Texts(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::SpriteLibrary::SetRoot(vk::ResourceIndex::DefaultRoot().string());
    vk::EngineConfig config;
    vk::Engine engine(config);
    BuildDesk();
    vk::DrawListBuilder builder;
    vk::DrawList list;
    builder.Build(list);  // lays the texts out once

    std::vector<vk::Matrix4> matrices;
    for (int i = 0; i < 1600; ++i)
        matrices.push_back(vk::Matrix4::TRS({i * 0.01f, i * 0.02f, i * 0.001f},
                                            vk::Quaternion::Euler({0, 0, static_cast<float>(i % 7)}),
                                            {1, 1, 1}));
    std::vector<FloorQuad> quads(QuadsShown(list));
    for (std::size_t i = 0; i < quads.size(); ++i)
        quads[i] = {
            &matrices[i % matrices.size()], -0.5f, -0.5f, 0.5f, 0.5f, {0, 0}, {1, 1}, vk::Color::White()};
    std::vector<FloorVertex> vertices;
    vertices.reserve(quads.size() * 4);

    vk::bench::PairedFigures f = vk::bench::MeasurePaired(
        state,
        [&] {
            builder.Build(list);
            benchmark::DoNotOptimize(list.items.data());
        },
        [&] {
            WriteFloor(quads, vertices);
            benchmark::DoNotOptimize(vertices.data());
        },
        20);
    vk::bench::Report(state, "draw list, 1,500 sprites + 60 texts", f, 1.5);
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["texts"] = static_cast<double>(list.texts.size());
    state.counters["quads"] = static_cast<double>(quads.size());
    int layouts = 0;
    for (auto* t : vk::FindObjectsByType<vk::WorldTextRenderer>()) layouts += t->layoutCount();
    state.counters["layouts"] = layouts;
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_DrawList1500Sprites60Texts)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// The 60 text runs alone: arg 0 keeps them as they are (cached layouts), arg 1 changes every text every frame
// (each one laid out again, shaping from the run cache), to show what the cache saves.
void BM_DrawList60Texts(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::EngineConfig config;
    vk::Engine engine(config);
    vk::GameObject::Create("Main Camera")->AddComponent<vk::Camera>()->gameObject().SetTag("MainCamera");
    std::vector<vk::WorldTextRenderer*> texts;
    for (int i = 0; i < 60; ++i) {
        auto* t = vk::GameObject::Create("Label")->AddComponent<vk::WorldTextRenderer>();
        t->SetText("Entry permit " + std::to_string(i));
        t->transform().SetPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
        texts.push_back(t);
    }
    vk::DrawListBuilder builder;
    vk::DrawList list;
    builder.Build(list);
    bool changing = state.range(0) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (changing) {
            ++frame;
            for (auto* t : texts) t->SetText(frame % 2 ? "Entry permit 1" : "Entry permit 2");
        }
        builder.Build(list);
        benchmark::DoNotOptimize(list.texts.data());
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_DrawList60Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

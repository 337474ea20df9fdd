#include "engine/render/DrawListBuilder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace vk {
namespace {

using SortKey = std::pair<int, int>;

SortKey KeyOf(const SortingPoint& p) {
    return {SortingLayers::IndexOf(p.layer), p.order};
}

}  // namespace

DrawList DrawListBuilder::BuildOnce() {
    DrawListBuilder b;
    DrawList list;
    b.Build(list);
    return list;
}

void DrawListBuilder::Build(DrawList& out) {
    out.Clear();
    for (Camera* cam : Camera::allCameras()) {
        CameraPass& pass = out.cameras.emplace_back();
        pass.camera = cam->Handle();
        pass.viewProjection = cam->viewProjectionMatrix();
        pass.background = cam->backgroundColor();
        pass.clear = cam->clearsBackground();
        pass.cullingMask = cam->cullingMask();
        pass.postEffects = cam->postEffects();
        for (auto& c : cam->gameObject().components()) {
            if (c->IsDestroyRequested() || !c->enabled()) continue;
            if (auto* src = dynamic_cast<const PostEffectSource*>(c.get()))
                src->CollectPostEffects(pass.postEffects);
        }
    }

    // Groups are reused between frames; only their contents are cleared.
    for (std::size_t i = 0; i < _groupCount; ++i) {
        _groups[i].children.clear();
        _groups[i].masks.clear();
    }
    _groupCount = 1;
    if (_groups.empty()) _groups.emplace_back();

    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) Visit(*root, 0);
    Emit(0, out);
}

void DrawListBuilder::Visit(const GameObject& go, int group) {
    if (go.IsDestroyRequested() || !go.activeInHierarchy()) return;
    float z = go.transform().position().z;
    if (auto* sg = go.GetComponent<SortingGroup>(); sg && sg->enabled()) {
        int g = static_cast<int>(_groupCount++);
        if (_groups.size() < _groupCount) _groups.emplace_back();
        _groups[static_cast<std::size_t>(group)].children.push_back(
            {sg->sortingLayerIndex(), sg->sortingOrder(), z, nullptr, g});
        group = g;
    }
    Group& mine = _groups[static_cast<std::size_t>(group)];
    for (auto& c : go.components()) {
        if (c->IsDestroyRequested() || !c->enabled()) continue;
        if (auto* r = dynamic_cast<const Renderer*>(c.get()))
            mine.children.push_back({r->sortingLayerIndex(), r->sortingOrder(), z, r, -1});
        else if (auto* m = dynamic_cast<const SpriteMask*>(c.get()))
            mine.masks.push_back(m);
    }
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), group);
}

void DrawListBuilder::Emit(int group, DrawList& out) {
    // Visiting may have grown _groups, so index afresh rather than keep a reference across recursion.
    auto& children = _groups[static_cast<std::size_t>(group)].children;
    std::stable_sort(children.begin(), children.end(), [](const Node& a, const Node& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });

    struct Scope {
        const SpriteMask* mask;
        int first, last;
    };
    std::vector<Scope> scopes;
    int n = static_cast<int>(children.size());
    for (const SpriteMask* m : _groups[static_cast<std::size_t>(group)].masks) {
        Scope s{m, 0, n - 1};
        if (m->isCustomRangeActive()) {
            SortKey back = KeyOf(m->backSorting()), front = KeyOf(m->frontSorting());
            s.first = n;
            s.last = -1;
            for (int i = 0; i < n; ++i) {
                SortKey k{children[static_cast<std::size_t>(i)].layer,
                          children[static_cast<std::size_t>(i)].order};
                if (k < back || front < k) continue;
                s.first = std::min(s.first, i);
                s.last = std::max(s.last, i);
            }
        }
        if (s.first <= s.last) scopes.push_back(s);
    }

    for (int i = 0; i < n; ++i) {
        for (const Scope& s : scopes)
            if (s.first == i) s.mask->AppendShape(out, true);
        Node node = _groups[static_cast<std::size_t>(group)].children[static_cast<std::size_t>(i)];
        if (node.renderer)
            node.renderer->AppendDrawItems(out);
        else
            Emit(node.group, out);
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
            if (it->last == i) it->mask->AppendShape(out, false);
    }
}

}  // namespace vk

#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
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
        // A quality level without screen effects draws the plain picture.
        if (!QualitySettings::PostEffects()) continue;
        pass.postEffects = cam->postEffects();
        for (auto& c : cam->gameObject().components()) {
            if (c->IsDestroyRequested() || !c->enabled()) continue;
            if (auto* src = ComponentAs<const PostEffectSource>(c.get()))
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

    const std::size_t firstItem = out.items.size();
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (GameObject* root : scene->roots()) Visit(*root, 0, out);
    _sequence.clear();
    Order(0);

    // Most frames the items already stand in drawing order (no masks, nothing out of order).
    bool inPlace = _sequence.size() == out.items.size() - firstItem;
    for (std::size_t i = 0; inPlace && i < _sequence.size(); ++i)
        inPlace = _sequence[i] == static_cast<int>(firstItem + i);
    if (inPlace) return;
    // The items are copied once, into the builder's spare list, which then trades places with the list's:
    // both keep their storage for the next frames.
    _ordered.clear();
    _ordered.reserve(firstItem + _sequence.size());
    _ordered.insert(_ordered.end(), out.items.begin(),
                    out.items.begin() + static_cast<std::ptrdiff_t>(firstItem));
    for (int index : _sequence) _ordered.push_back(out.items[static_cast<std::size_t>(index)]);
    out.items.swap(_ordered);
}

void DrawListBuilder::Visit(const GameObject& go, int group, DrawList& out) {
    // Only the parts of the hierarchy with something enabled to draw are walked.
    if (go.drawablesBelow() == 0 || go.IsDestroyRequested() || !go.activeInHierarchy()) return;
    float z = go.transform().localToWorldMatrix().GetPosition().z;
    if (std::isnan(z)) z = 0;  // the order must stay total
    const auto& drawables = go.drawables();
    // The object's first sorting group decides, and only when it is enabled.
    for (const Component* c : drawables) {
        if (c->engineRole() != EngineRole::SortingGroup || c->IsDestroyRequested()) continue;
        const Component* first = nullptr;
        for (auto& owned : go.components())
            if (owned->engineRole() == EngineRole::SortingGroup && !owned->IsDestroyRequested()) {
                first = owned.get();
                break;
            }
        if (first == c) {
            const auto& sg = static_cast<const SortingGroup&>(*c);
            int g = static_cast<int>(_groupCount++);
            if (_groups.size() < _groupCount) _groups.emplace_back();
            Node node{sg.sortingLayerIndex(), sg.sortingOrder(), z, Seq(group)};
            node.group = g;
            _groups[static_cast<std::size_t>(group)].children.push_back(node);
            group = g;
        }
        break;
    }
    for (const Component* c : drawables) {
        EngineRole role = c->engineRole();
        if (c->IsDestroyRequested() || !c->enabled()) continue;
        Group& mine = _groups[static_cast<std::size_t>(group)];
        if (role == EngineRole::Renderer) {
            const auto* r = static_cast<const Renderer*>(c);
            const auto first = static_cast<int>(out.items.size());
            r->AppendDrawItems(out);
            const int count = static_cast<int>(out.items.size()) - first;
            if (count > 0)
                mine.children.push_back(
                    {r->sortingLayerIndex(), r->sortingOrder(), z, Seq(group), first, count});
        } else if (role == EngineRole::SpriteMask) {
            const auto* m = static_cast<const SpriteMask*>(c);
            const auto push = static_cast<int>(out.items.size());
            m->AppendShape(out, true);
            m->AppendShape(out, false);
            mine.masks.push_back({m, push, push + 1});
        }
    }
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), group, out);
}

void DrawListBuilder::Order(int group) {
    auto& children = _groups[static_cast<std::size_t>(group)].children;
    // Hierarchy order breaks ties, so the order is total; lists already in order (many renderers share a
    // layer and an order) are left as they are.
    auto before = [](const Node& a, const Node& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    };
    if (!std::is_sorted(children.begin(), children.end(), before))
        std::sort(children.begin(), children.end(), before);

    struct Scope {
        const Mask* mask;
        int first, last;
    };
    std::vector<Scope> scopes;
    int n = static_cast<int>(children.size());
    for (const Mask& m : _groups[static_cast<std::size_t>(group)].masks) {
        Scope s{&m, 0, n - 1};
        if (m.mask->isCustomRangeActive()) {
            SortKey back = KeyOf(m.mask->backSorting()), front = KeyOf(m.mask->frontSorting());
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
            if (s.first == i) _sequence.push_back(s.mask->push);
        // Ordering a nested group may grow nothing, but index afresh all the same.
        const Node node = _groups[static_cast<std::size_t>(group)].children[static_cast<std::size_t>(i)];
        if (node.group >= 0) {
            Order(node.group);
        } else {
            for (int k = 0; k < node.count; ++k) _sequence.push_back(node.first + k);
        }
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
            if (it->last == i) _sequence.push_back(it->mask->pop);
    }
}

}  // namespace vk

#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"

namespace vk {

Renderer::Renderer() : Component(EngineRole::Renderer) {}

// Looked up at each use: data sets the name alone, and the layer list is per run.
int Renderer::sortingLayerIndex() const {
    return SortingLayers::IndexOf(_sortingLayerName);
}

void Renderer::SetSortingLayerName(std::string name) {
    SortingLayers::IndexOf(name);  // an unknown name is reported where it is set
    _sortingLayerName = std::move(name);
}

void Renderer::FinishItems(DrawList& list, std::size_t first) const {
    int material = -1;
    if (Material* m = _material.Get()) material = list.AddMaterial(*m);
    int layer = gameObject().layer();
    for (std::size_t i = first; i < list.items.size(); ++i) {
        list.items[i].material = material;
        list.items[i].layer = layer;
        list.items[i].source = Handle();
    }
}

bool TryGetRendererBounds(const GameObject& root, Bounds& out) {
    bool any = false;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>()) {
        if (!r->enabled()) continue;
        if (!any)
            out = r->bounds();
        else
            out.Encapsulate(r->bounds());
        any = true;
    }
    return any;
}

Bounds RendererBounds(const GameObject& root) {
    Bounds b;
    if (!TryGetRendererBounds(root, b)) b = Bounds(root.transform().position(), Vector3{});
    return b;
}

}  // namespace vk

#include "engine/reflect/TypeRegistry.h"
namespace vk {
VK_TYPE(Renderer, Component, _sortingLayerName, _sortingOrder, _material);
}  // namespace vk

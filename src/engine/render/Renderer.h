#pragma once
// Base of everything the draw list draws from the scene: its sorting layer and order, its material, and the
// world box it covers.

#include <string>

#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"

namespace vk {

struct DrawList;
class GameObject;

class Renderer : public Component {
    VK_REFLECTABLE;

public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    // The layer's place in the sorting layer list.
    int sortingLayerIndex() const;
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Material* material() const { return _material.Get(); }
    void SetMaterial(Material* m) { _material.Reset(m); }

    // The world-space box of what this renderer draws (zero size at its position when it draws nothing).
    virtual Bounds bounds() const = 0;
    // Appends this renderer's items in drawing order.
    virtual void AppendDrawItems(DrawList& list) const = 0;

protected:
    Renderer();
    Renderer(const Renderer&) = default;
    // Stamps the items added since `first` with the material, layer and source.
    void FinishItems(DrawList& list, std::size_t first) const;

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    Ref<Material> _material;
};

// The box around every enabled renderer on active objects in the subtree; false when there is none.
bool TryGetRendererBounds(const GameObject& root, Bounds& out);
// As above; a zero-size box at the object's position when the subtree draws nothing.
Bounds RendererBounds(const GameObject& root);

}  // namespace vk

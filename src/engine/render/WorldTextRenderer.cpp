#include "engine/render/WorldTextRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

std::array<Vector3, 4> WorldTextRenderer::Corners() const {
    Matrix4 m = transform().localToWorldMatrix();
    float hx = _size.x / 2, hy = _size.y / 2;
    return {m.MultiplyPoint({-hx, -hy, 0}), m.MultiplyPoint({hx, -hy, 0}), m.MultiplyPoint({hx, hy, 0}),
            m.MultiplyPoint({-hx, hy, 0})};
}

Bounds WorldTextRenderer::bounds() const {
    auto c = Corners();
    Bounds b(c[0], Vector3{});
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

void WorldTextRenderer::AppendDrawItems(DrawList& list) const {
    if (_text.empty()) return;
    std::size_t first = list.items.size();
    TextRun run;
    run.text = _text;
    run.fontSize = _fontSize;
    run.color = _color;
    run.horizontal = _horizontal;
    run.vertical = _vertical;
    run.size = _size;
    list.AddText(std::move(run), Corners());
    FinishItems(list, first);
}

VK_REGISTER_TYPE(WorldTextRenderer, Renderer);

}  // namespace vk

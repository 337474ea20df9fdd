#include "engine/render/DrawList.h"

namespace vk {

void DrawList::Clear() {
    cameras.clear();
    items.clear();
    texts.clear();
    materials.clear();
}

DrawItem& DrawList::AddQuad(TextureId texture, const std::array<Vector3, 4>& corners, Vector2 uvMin,
                            Vector2 uvMax, Color color) {
    DrawItem& it = items.emplace_back();
    it.texture = texture;
    it.corners = corners;
    it.uvs = {uvMin, Vector2{uvMax.x, uvMin.y}, uvMax, Vector2{uvMin.x, uvMax.y}};
    it.color = color;
    return it;
}

DrawItem& DrawList::AddText(TextRun run, const std::array<Vector3, 4>& corners) {
    texts.push_back(std::move(run));
    DrawItem& it = items.emplace_back();
    it.kind = DrawItemKind::TextRun;
    it.corners = corners;
    it.color = texts.back().color;
    it.text = static_cast<int>(texts.size()) - 1;
    return it;
}

int DrawList::AddMaterial(const Material& m) {
    // Renderers sharing a material usually come in runs; reuse the last snapshot when it matches.
    if (!materials.empty() && materials.back().shader == m.shader() &&
        materials.back().properties == m.properties())
        return static_cast<int>(materials.size()) - 1;
    materials.push_back({m.shader(), m.properties()});
    return static_cast<int>(materials.size()) - 1;
}

}  // namespace vk

#include "engine/render/DrawList.h"

namespace vk {

void DrawList::Clear() {
    cameras.clear();
    items.clear();
    materials.clear();
    // Runs go back to the spares last first, so the next frame takes them in the same order.
    while (!texts.empty()) {
        spare.runs.push_back(std::move(texts.back()));
        texts.pop_back();
    }
}

TextRun& DrawList::NewText() {
    if (spare.runs.empty()) return texts.emplace_back();
    TextRun& run = texts.emplace_back(std::move(spare.runs.back()));
    spare.runs.pop_back();
    // Everything back to its default, the buffers' room kept.
    run.text.clear();
    run.fontSize = 1;
    run.color = Color{};
    run.horizontal = HorizontalAlignment::Center;
    run.vertical = VerticalAlignment::Middle;
    run.size = {};
    run.visibleText.clear();
    run.rightToLeft = false;
    run.right = {};
    run.up = {};
    run.glyphs.clear();
    return run;
}

DrawItem& DrawList::AddTextItem(const std::array<Vector3, 4>& corners) {
    DrawItem& it = items.emplace_back();
    it.kind = DrawItemKind::TextRun;
    it.corners = corners;
    it.color = texts.back().color;
    it.text = static_cast<int>(texts.size()) - 1;
    return it;
}

DrawItem& DrawList::AddQuad(TextureId texture, const std::array<Vector3, 4>& corners, Vector2 uvMin,
                            Vector2 uvMax, Color color) {
    return items.emplace_back(texture, corners, uvMin, uvMax, color);
}

DrawItem& DrawList::AddText(TextRun run, const std::array<Vector3, 4>& corners) {
    NewText() = std::move(run);
    return AddTextItem(corners);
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

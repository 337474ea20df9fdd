/*
 * Flattens each submitted draw list into records that hold names and values instead of handles and
 * indices. Submit throws away the previous frame's records, then walks the items in order while
 * tracking which masks are open. The queries all read those records, so they describe the latest
 * frame only.
 */
#include "engine/backend/null/RecordingRenderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace vk {
namespace {

// A component is reported under its game object's name; a handle that no longer resolves gives an
// empty name.
std::string NameOf(ObjectHandle h) {
    Object* o = ResolveHandle(h);
    if (!o) return {};
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject().name();
    return o->name();
}

}  // namespace

void RecordingRenderer::Submit(const DrawList& list) {
    ++_frames;
    _last = list;
    _records.clear();
    std::vector<std::string> open;
    for (const DrawItem& it : list.items) {
        std::string name = NameOf(it.source);
        if (it.kind == DrawItemKind::MaskPop) {
            auto pos = std::find(open.rbegin(), open.rend(), name);
            // Searching from the back closes the innermost mask of that name. The reverse iterator
            // is stepped once before base(), since base() points one element further on: with A,
            // B, A open, the last A goes.
            if (pos != open.rend()) open.erase(std::next(pos).base());
        }
        DrawRecord& r = _records.emplace_back();
        r.kind = it.kind;
        r.object = name;
        // Starting from a box of no size at the first corner keeps the world origin out of the
        // bounds.
        r.bounds = Bounds(it.corners[0], Vector3{});
        for (int i = 1; i < 4; ++i) r.bounds.Encapsulate(it.corners[static_cast<std::size_t>(i)]);
        r.color = it.color;
        r.overlay = it.overlay;
        r.clipped = it.clipped;
        r.clipRect = it.clipRect;
        r.texture = it.texture;
        r.maskInteraction = it.maskInteraction;
        r.openMasks = open;
        // A negative index means the item has no text; the material index below works the same
        // way.
        if (it.text >= 0) {
            const TextRun& run = list.texts[static_cast<std::size_t>(it.text)];
            r.text = run.text;
            r.visibleText = run.visibleText;
            r.glyphCount = static_cast<int>(run.glyphs.size());
        }
        if (it.material >= 0) r.shader = list.materials[static_cast<std::size_t>(it.material)].shader;
        // Pushed after its record is made, as a pop is removed before, so a mask's own scope is
        // not in its openMasks.
        if (it.kind == DrawItemKind::MaskPush) open.push_back(name);
    }
}

// Neighbouring items of one object merge, but a return to it counts again: A, A, B, A gives A, B,
// A.
std::vector<std::string> RecordingRenderer::DrawOrder() const {
    std::vector<std::string> out;
    for (auto& r : _records)
        if (r.kind == DrawItemKind::Quad || r.kind == DrawItemKind::TextRun)
            if (out.empty() || out.back() != r.object) out.push_back(r.object);
    return out;
}

// The pointer leads into the records and is good only until the next Submit.
const DrawRecord* RecordingRenderer::Find(std::string_view object) const {
    for (auto& r : _records)
        if ((r.kind == DrawItemKind::Quad || r.kind == DrawItemKind::TextRun) && r.object == object)
            return &r;
    return nullptr;
}

// Counts in the merged order, so B in A, A, B is at 1, not 2.
int RecordingRenderer::IndexOf(std::string_view object) const {
    auto order = DrawOrder();
    auto it = std::find(order.begin(), order.end(), object);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

std::vector<const DrawRecord*> RecordingRenderer::OverlayRecords() const {
    std::vector<const DrawRecord*> out;
    for (auto& r : _records)
        if (r.overlay) out.push_back(&r);
    return out;
}

}  // namespace vk

#pragma once
// Turns the loaded scenes into a draw list. Items are ordered by sorting layer, then order in layer, then
// distance (farther, i.e. larger z, first), ties kept in hierarchy order; a sorting group sorts as one unit
// by its own layer and order and its members sort inside it. Masks open a stencil scope around the renderers
// they act on. Keeps its scratch space between frames.
//
// One walk over the parts of the hierarchy that draw writes every renderer's items (and each mask's two
// shapes) while the object is at hand; the sorted order is then a list of item indices, applied in one copy,
// or not at all when the items already stand in it.

#include <vector>

#include "engine/render/DrawList.h"

namespace vk {

class GameObject;
class SpriteMask;

class DrawListBuilder {
public:
    void Build(DrawList& out);
    static DrawList BuildOnce();

private:
    struct Node {
        int layer = 0;
        int order = 0;
        float z = 0;
        int seq = 0;    // the place in hierarchy order: ties keep it
        int first = 0;  // a renderer's items in the list, or
        int count = 0;
        int group = -1;  // a sorting group
    };
    struct Mask {
        const SpriteMask* mask = nullptr;
        int push = 0;  // its two shapes in the list
        int pop = 0;
    };
    struct Group {
        std::vector<Node> children;
        std::vector<Mask> masks;
    };

    void Visit(const GameObject& go, int group, DrawList& out);
    void Order(int group);
    int Seq(int group) const {
        return static_cast<int>(_groups[static_cast<std::size_t>(group)].children.size());
    }

    std::vector<Group> _groups;
    std::size_t _groupCount = 0;
    std::vector<int> _sequence;      // item indices in drawing order
    std::vector<DrawItem> _ordered;  // the items copied into that order
};

}  // namespace vk

#pragma once
// Turns the loaded scenes into a draw list. Items are ordered by sorting layer, then order in layer, then
// distance (farther, i.e. larger z, first), ties kept in hierarchy order; a sorting group sorts as one unit
// by its own layer and order and its members sort inside it. Masks open a stencil scope around the renderers
// they act on. Keeps its scratch space between frames.

#include <vector>

#include "engine/render/DrawList.h"

namespace vk {

class GameObject;
class Renderer;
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
        const Renderer* renderer = nullptr;  // a renderer, or
        int group = -1;                      // a sorting group
    };
    struct Group {
        std::vector<Node> children;
        std::vector<const SpriteMask*> masks;
    };

    void Visit(const GameObject& go, int group);
    void Emit(int group, DrawList& out);

    std::vector<Group> _groups;
    std::size_t _groupCount = 0;
};

}  // namespace vk

#pragma once
// What lies on what, read from the frame's draw list: whether everything one object and its children draw
// comes before (under) what another draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Renderer.h"

namespace vk::test {

// The first and last place in the draw list of the items drawn by the renderers of `root` and its children;
// {-1, -1} when it draws nothing.
struct DrawSpan {
    int first = -1, last = -1;
};

inline DrawSpan DrawSpanOf(const DrawList& list, const GameObject& root) {
    std::vector<ObjectHandle> sources;
    for (const Renderer* r : root.GetComponentsInChildren<Renderer>()) sources.push_back(r->Handle());
    DrawSpan span;
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i)
        if (std::find(sources.begin(), sources.end(), list.items[static_cast<std::size_t>(i)].source) !=
            sources.end()) {
            if (span.first < 0) span.first = i;
            span.last = i;
        }
    return span;
}

// Whether nothing that `under` draws comes after what `over` draws (drawing nothing at all is under).
inline ::testing::AssertionResult LiesUnder(const GameObject& under, const GameObject& over) {
    const DrawList list = DrawListBuilder::BuildOnce();
    const DrawSpan a = DrawSpanOf(list, under), b = DrawSpanOf(list, over);
    if (b.first < 0) return ::testing::AssertionFailure() << over.name() << " draws nothing";
    if (a.last < b.first) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << under.name() << " draws up to item " << a.last << ", "
                                         << over.name() << " from item " << b.first;
}

}  // namespace vk::test

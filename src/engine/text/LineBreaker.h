#pragma once
// Greedy line breaking of one paragraph over its shaped clusters: lines break after spaces (and around Han
// and kana), and a cluster run wider than the line breaks between clusters.

#include <vector>

namespace vk {

struct BreakCluster {
    int Start = 0;  // character range of the cluster
    int End = 0;
    float Advance = 0;
    bool Space = false;        // only spaces: never counted at a line's end
    bool BreakBefore = false;  // a line may start with this cluster
};

struct LineRange {
    int Start = 0;
    int End = 0;
    bool WordBroken = false;  // the line ends inside a word that was too long for it
};

// `maxWidth` <= 0 or `wrap` false: one line for the whole paragraph.
std::vector<LineRange> BreakLines(const std::vector<BreakCluster>& clusters, float maxWidth, bool wrap);
// The same into `lines`, whose room is kept.
void BreakLines(const std::vector<BreakCluster>& clusters, float maxWidth, bool wrap,
                std::vector<LineRange>& lines);

}  // namespace vk

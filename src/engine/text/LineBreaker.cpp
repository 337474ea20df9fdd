/*
 * Fills each line cluster by cluster, adding advances until the visible width passes the limit,
 * then cuts at the latest allowed break or, with none on the line, between clusters.
 */
#include "engine/text/LineBreaker.h"

namespace vk {

std::vector<LineRange> BreakLines(const std::vector<BreakCluster>& clusters, float maxWidth, bool wrap) {
    std::vector<LineRange> lines;
    BreakLines(clusters, maxWidth, wrap, lines);
    return lines;
}

void BreakLines(const std::vector<BreakCluster>& clusters, float maxWidth, bool wrap,
                std::vector<LineRange>& lines) {
    lines.clear();
    if (clusters.empty()) return;
    const size_t n = clusters.size();
    if (!wrap || maxWidth <= 0) {
        lines.push_back({clusters.front().Start, clusters.back().End, false});
        return;
    }
    // Rounding slack so a text measured at exactly the box width still fits it.
    const float limit = maxWidth + 0.01f;
    size_t start = 0;
    while (start < n) {
        float width = 0;
        float content = 0;
        size_t lastBreak = start;  // the latest cluster after `start` a line may begin with
        size_t end = n;
        bool broken = false;
        for (size_t k = start; k < n; ++k) {
            if (k > start && clusters[k].BreakBefore) lastBreak = k;
            width += clusters[k].Advance;
            // A space adds to `width` but is not tested, so spaces at a line's end may pass the
            // limit.
            if (clusters[k].Space) continue;
            content = width;
            // `k > start` keeps at least one cluster on each line, however wide, so `start` moves
            // on and the loop ends.
            if (content > limit && k > start) {
                if (lastBreak > start) {
                    end = lastBreak;
                } else {
                    end = k;
                    broken = true;
                }
                break;
            }
        }
        lines.push_back({clusters[start].Start, clusters[end - 1].End, broken});
        start = end;
    }
}

}  // namespace vk

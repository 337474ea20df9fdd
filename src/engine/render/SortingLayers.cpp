/*
 * Maps layer names to their positions in a per-run list. IndexOf falls back to the default layer
 * and remembers which unknown names it has already warned about.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/render/PerRunState.h"

namespace vk {
namespace {

struct State {
    SortingLayerSettings settings;
    std::set<std::string, std::less<>> reported;
};

State& GetState() {
    return PerRunState<State>();
}

int Find(const SortingLayerSettings& s, std::string_view name) {
    auto it = std::find(s.names.begin(), s.names.end(), name);
    return it == s.names.end() ? -1 : static_cast<int>(it - s.names.begin());
}

}  // namespace

const SortingLayerSettings& SortingLayers::Settings() {
    return GetState().settings;
}

void SortingLayers::Configure(SortingLayerSettings settings) {
    GetState().settings = std::move(settings);
}

int SortingLayers::DefaultIndex() {
    // Without a "Default" in the list Find gives -1, which becomes 0, the backmost layer.
    return std::max(0, Find(Settings(), "Default"));
}

int SortingLayers::IndexOf(std::string_view name) {
    int i = Find(Settings(), name);
    if (i >= 0) return i;
    auto& st = GetState();
    // emplace reports true only for a name not yet in the set, so repeated lookups do not repeat
    // the warning.
    if (st.reported.emplace(name).second)
        Log::Warning("Unknown sorting layer \"{}\"; drawing it on \"Default\"", name);
    return DefaultIndex();
}

}  // namespace vk

/*
 * Loads the layer names as all or nothing: Read parses the file, ReadNames copies out the two
 * lists and Check tests them together. A failure at any step leaves a reason, which is logged, and
 * the built-in set is returned whole. Nothing takes effect until Apply hands the lists to
 * LayerMask and SortingLayers.
 */
#include "engine/LayerSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "engine/assets/ResourceIndex.h"
#include "engine/base/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SortingLayers.h"

namespace vk {
namespace {

// A list of names; false (with the reason) when the member is not one.
bool ReadNames(const nlohmann::json& doc, const char* member, std::vector<std::string>& out,
               std::string& why) {
    // On failure the output may already hold the names before the bad one; Read then drops the
    // whole object.
    auto it = doc.find(member);
    if (it == doc.end()) {
        why = fmt::format("\"{}\" is missing", member);
        return false;
    }
    if (!it->is_array()) {
        why = fmt::format("\"{}\" is not a list of names", member);
        return false;
    }
    for (const auto& name : *it) {
        if (!name.is_string()) {
            why = fmt::format("\"{}\" holds {}, not a name", member, name.type_name());
            return false;
        }
        out.push_back(name.get<std::string>());
    }
    return true;
}

// Returns the first broken rule, or an empty string when all hold.
std::string Check(const LayerSettings& s) {
    if (static_cast<int>(s.Layers.size()) > LayerMask::kLayerCount)
        return fmt::format("\"Layers\" names {} layers; there are {}", s.Layers.size(),
                           LayerMask::kLayerCount);
    std::set<std::string> seen;
    for (const auto& name : s.Layers)
        if (!name.empty() && !seen.insert(name).second)
            return fmt::format("the layer \"{}\" is named twice", name);
    // The lists are checked apart, so a layer and a sorting layer may share a name, as "Default"
    // does in the built-in set.
    seen.clear();
    if (s.SortingLayers.empty()) return "\"SortingLayers\" is empty";
    for (const auto& name : s.SortingLayers) {
        if (name.empty()) return "a sorting layer has no name";
        if (!seen.insert(name).second) return fmt::format("the sorting layer \"{}\" is named twice", name);
    }
    return {};
}

}  // namespace

LayerSettings LayerSettings::BuiltIn() {
    // The position is the number: the empty name holds 3, which keeps "Water" at 4 and "UI" at 5.
    return {{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"}, {"Default"}};
}

std::filesystem::path LayerSettings::DefaultFile() {
    return ResourceIndex::DefaultRoot() / "data" / "engine" / "LayerSettings.json";
}

LayerSettings LayerSettings::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("{}: the layer settings cannot be read; only the built-in layers exist", file.string());
        return BuiltIn();
    }
    // The last argument turns exceptions off; bad JSON comes back as a discarded value, tested
    // below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    LayerSettings s;
    std::string why;
    if (doc.is_discarded())
        why = "the file is not valid JSON";
    else if (!doc.is_object())
        why = "the file does not hold a table";
    else if (ReadNames(doc, "Layers", s.Layers, why) && ReadNames(doc, "SortingLayers", s.SortingLayers, why))
        why = Check(s);
    if (!why.empty()) {
        Log::Error("{}: {}; only the built-in layers exist", file.string(), why);
        return BuiltIn();
    }
    return s;
}

void LayerSettings::Apply() const {
    LayerMask::Configure(Layers);
    SortingLayers::Configure(SortingLayerSettings{SortingLayers});
}

}  // namespace vk

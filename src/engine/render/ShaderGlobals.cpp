/*
 * Stores named float arrays in one process-wide map and derives the shader clock from game time.
 * Access goes through Arrays(), whose first call also registers the hook that empties the map on
 * an engine reset.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace vk {
namespace {

std::map<std::string, std::vector<float>, std::less<>>& Arrays() {
    static std::map<std::string, std::vector<float>, std::less<>> arrays;
    // A static initialiser runs once, so repeated calls do not add the hook again.
    static const bool hooked = (Engine::AddResetHook([] { arrays.clear(); }), true);
    (void)hooked;
    return arrays;
}

}  // namespace

void ShaderGlobals::SetGlobalFloatArray(std::string_view name, std::vector<float> values) {
    Arrays()[std::string(name)] = std::move(values);
}

// The reference points into the map, so it must not be kept across a reset.
const std::vector<float>& ShaderGlobals::GetGlobalFloatArray(std::string_view name) {
    static const std::vector<float> none;
    auto it = Arrays().find(name);
    return it == Arrays().end() ? none : it->second;
}

const std::map<std::string, std::vector<float>, std::less<>>& ShaderGlobals::FloatArrays() {
    return Arrays();
}

float ShaderGlobals::Seconds() {
    return static_cast<float>(Time::GameTime());
}

Vector4 ShaderGlobals::TimeVector() {
    const float t = Seconds();
    return {t / 20, t, 2 * t, 3 * t};
}

}  // namespace vk

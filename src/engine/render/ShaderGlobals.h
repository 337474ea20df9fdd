#pragma once
// Values every full-screen program can read without a material: named float arrays set by the game (a
// blur's kernel) and the clock ("_Time": x = t / 20, y = t, z = 2t, w = 3t, t in seconds of game time).
// Cleared when an engine starts.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"

namespace vk {

class ShaderGlobals {
public:
    static void SetGlobalFloatArray(std::string_view name, std::vector<float> values);
    // Empty for a name never set.
    static const std::vector<float>& GetGlobalFloatArray(std::string_view name);
    static const std::map<std::string, std::vector<float>, std::less<>>& FloatArrays();
    // The seconds the programs see now.
    static float Seconds();
    static Vector4 TimeVector();
};

}  // namespace vk

/*
 * Holds two fixed name tables and hands them out as spans over static storage, so nothing is
 * copied. Exists searches the full-screen table alone, so it is false for "Shine".
 */
#include "engine/render/ShaderPrograms.h"

#include <algorithm>
#include <array>

namespace vk {
namespace {

// The size must match the list: a larger one would leave empty names at the end.
constexpr std::array<std::string_view, 11> kNames = {
    "Copy",      "Greyscale",        "ColorGrade", "FadeToBlack",  "Blur",      "BlinkEye",
    "Dizziness", "ComplexDizziness", "Drunk",      "FastBlurDown", "FastBlurUp"};

constexpr std::array<std::string_view, 1> kQuadNames = {"Shine"};

}  // namespace

std::span<const std::string_view> ShaderPrograms::QuadNames() {
    return kQuadNames;
}

std::span<const std::string_view> ShaderPrograms::Names() {
    return kNames;
}

bool ShaderPrograms::Exists(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace vk

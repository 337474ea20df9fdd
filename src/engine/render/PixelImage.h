#pragma once
// RGBA8 pixels, rows top to bottom, and their PNG form (read through libpng; written whole and atomically).

#include <cstdint>
#include <string>
#include <vector>

namespace vk {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, first row is the top row

    bool Empty() const { return width <= 0 || height <= 0; }
    void Resize(int w, int h);
    // Out-of-range reads give transparent black.
    std::uint32_t PixelRgba(int x, int y) const;
};

// False, with the reason in `error`, when the file is missing or not a PNG.
bool ReadPng(const std::string& path, PixelImage& out, std::string& error);
// The size alone, from the PNG's header (nothing decoded); false as ReadPng.
bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error);
// Writes a temporary file beside `path`, syncs it and renames it over the target.
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);

}  // namespace vk

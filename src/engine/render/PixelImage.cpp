/*
 * Moves RGBA8 images between memory and PNG files through libpng's simplified API. Both readers
 * start in BeginRead, which on success leaves an open png_image that the caller must finish or
 * free. Failures return false with a reason in `error`, and the readers touch their other outputs
 * only on success.
 */
#include "engine/render/PixelImage.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace vk {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Drops the old pixels: assign sets every byte to 0, transparent black. The factors are widened
// before multiplying, so the byte count is not computed in int.
void PixelImage::Resize(int w, int h) {
    width = w;
    height = h;
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
}

std::uint32_t PixelImage::PixelRgba(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Four bytes a pixel: at width 10, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Red goes to
    // the top byte, so bytes 1, 2, 3, 4 give 0x01020304.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

namespace {
// Opens the file and reads its header; false (freed, with the reason) when that fails or the size is out of
// range.
bool BeginRead(const std::string& path, png_image& img, std::string& error) {
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // libpng releases its own state when this call fails, so only the size check below has to free
    // it.
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = img.message[0] ? img.message : "cannot open";
        return false;
    }
    // At the upper limit, 16384 by 16384, the decoded RGBA buffer takes 1 GiB.
    if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
        png_image_free(&img);
        error = "image size out of range";
        return false;
    }
    return true;
}
}  // namespace

bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error) {
    png_image img;
    if (!BeginRead(path, img, error)) return false;
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    png_image_free(&img);
    return true;
}

bool ReadPng(const std::string& path, PixelImage& out, std::string& error) {
    png_image img;
    if (!BeginRead(path, img, error)) return false;
    img.format = PNG_FORMAT_RGBA;
    // Decoding goes into a local image, so a damaged file leaves the caller's picture as it was.
    PixelImage result;
    result.Resize(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, result.rgba.data(), 0, nullptr)) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    out = std::move(result);
    return true;
}

bool WritePng(const std::string& path, const PixelImage& image, std::string& error) {
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "empty or malformed image";
        return false;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call encodes into a
    // buffer of that size.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        error = img.message;
        return false;
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&img, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = img.message;
        return false;
    }
    std::string tmp = path + ".tmp";
    {
        FilePtr f(std::fopen(tmp.c_str(), "wb"));
        if (!f) {
            error = "cannot create " + tmp + ": " + std::strerror(errno);
            return false;
        }
        // The order matters: fflush hands the stdio buffer to the system before fsync forces it to
        // disk, and both come before the rename, so the target name never points at unsynced data.
        bool ok = std::fwrite(bytes.data(), 1, size, f.get()) == size && std::fflush(f.get()) == 0 &&
                  ::fsync(::fileno(f.get())) == 0;
        if (!ok) {
            // The reason is taken first, because closing and removing the file can change errno.
            error = std::string("cannot write: ") + std::strerror(errno);
            f.reset();
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::string("cannot rename: ") + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace vk

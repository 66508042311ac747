#include "Photo.h"

#include "Text.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace pomble::server {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: jump back out.
// Warnings (a truncated or damaged stream) count as errors too.
struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void onError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorJump *>(cinfo->err)->jump, 1); }

void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        std::longjmp(reinterpret_cast<ErrorJump *>(cinfo->err)->jump, 1);
}

// Only plain C data lives in these two frames, so the long jumps skip no destructor.
bool decode(const unsigned char *data, std::size_t size, std::vector<unsigned char> &pixels, int &width,
            int &height)
{
    jpeg_decompress_struct cinfo;
    ErrorJump err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onError;
    err.mgr.emit_message = onMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width < 1 || cinfo.image_height < 1 || cinfo.image_width > unsigned(MaxPhotoSide) ||
        cinfo.image_height > unsigned(MaxPhotoSide)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    width = int(cinfo.output_width);
    height = int(cinfo.output_height);
    // Sized before the jump can happen again; resize() never runs after a longjmp.
    pixels.resize(std::size_t(width) * std::size_t(height) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + std::size_t(cinfo.output_scanline) * std::size_t(width) * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool encode(const std::vector<unsigned char> &pixels, int width, int height, unsigned char **out,
            unsigned long *outSize)
{
    jpeg_compress_struct cinfo;
    ErrorJump err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onError;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 75, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char *>(pixels.data()) +
                       std::size_t(cinfo.next_scanline) * std::size_t(width) * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

std::optional<std::string> decodeHex(std::string_view hex)
{
    if (hex.size() % 2 != 0 || hex.size() > MaxPhotoHexChars)
        return std::nullopt;
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int hi = hexDigitValue(hex[2 * i]);
        const int lo = hexDigitValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i] = char((hi << 4) | lo);
    }
    return bytes;
}

std::optional<std::string> reencodeJpeg(std::string_view jpeg)
{
    if (jpeg.empty())
        return std::nullopt;
    std::vector<unsigned char> pixels;
    int width = 0;
    int height = 0;
    if (!decode(reinterpret_cast<const unsigned char *>(jpeg.data()), jpeg.size(), pixels, width, height))
        return std::nullopt;
    return encodeRgbJpeg(pixels, width, height);
}

std::optional<std::string> encodeRgbJpeg(const std::vector<unsigned char> &pixels, int width, int height)
{
    if (width < 1 || height < 1 || pixels.size() != std::size_t(width) * std::size_t(height) * 3)
        return std::nullopt;
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    const bool ok = encode(pixels, width, height, &out, &outSize);
    std::optional<std::string> result;
    if (ok)
        result = std::string(reinterpret_cast<const char *>(out), outSize);
    std::free(out);
    return result;
}

} // namespace pomble::server

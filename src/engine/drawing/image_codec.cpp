/*
 * Converts between PNG or JPEG bytes and RGBA pixels, using libpng's simplified interface and the
 * JPEG library. Decoding reads the header, applies the side limit, and only then allocates; each
 * decoder next checks that its library sees the same size as that header. Encoding first checks
 * the pixel buffer against the sides. Decoding failures are handed back as text, encoding failures
 * are logged. JPEG errors leave the library by longjmp, which is why the buffers belong to the
 * callers of the JPEG helpers.
 */
#include "engine/drawing/image_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

// Last: the JPEG library's headers define TRUE, FALSE and `boolean`.
#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

void fail(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes, const ImageInfo& info,
                               std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        fail(error, std::string("png: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    // The side limit was applied to `info`, so a different size here would lead to an allocation
    // that nobody has checked.
    if (static_cast<int>(png.width) != info.width || static_cast<int>(png.height) != info.height) {
        png_image_free(&png);
        fail(error, "png: the header and the image disagree on the size");
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. It must be set before
    // PNG_IMAGE_SIZE, which depends on it: 3 x 2 pixels give 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = info.width;
    out.height = info.height;
    out.rgba.resize(PNG_IMAGE_SIZE(png));
    // Frees the reader whether it succeeds or not.
    if (png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        fail(error, std::string("png: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return out;
}

// The JPEG library reports a fatal error by calling error_exit, which must not return: it jumps
// back into the decoding or encoding call. Those calls hold no C++ object that changes after
// the jump point; their buffers are sized before it.
struct JpegError {
    // Must stay the first member: the library knows only this part, and onJpegError casts its
    // address back to the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Formats the message while the library object is still intact, then jumps. The function that
// called setjmp must still be running at that moment.
void onJpegError(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

// Replaces the library's default, which prints to stderr.
void onJpegMessage(j_common_ptr) {}

// A warning while decoding (the data ends early, a marker is corrupt) means the library would
// make up the missing pixels: the file is refused like a broken one. Trace messages pass.
void onJpegDecodeMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    onJpegError(cinfo);
}

// Fills `pixels` (width * height * 4 bytes) from a JPEG of that size; false with `message` set.
bool decodeJpegInto(std::span<const uint8_t> bytes, int width, int height, uint8_t* pixels,
                    JpegError& err) {
    // Zeroed before the jump point, so that destroying it is harmless even when creating it is
    // what failed.
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.emit_message = onJpegDecodeMessage;
    err.mgr.output_message = onJpegMessage;
    // Gives 0 when first reached and 1 when onJpegError jumps back. It has to come before the
    // first library call that can fail, and after the handlers are in place.
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Belongs between these two calls: reading the header sets a default output format, and
    // starting the decompression fixes the choice.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    // The output size is settled only once decompression has started. `pixels` was sized from the
    // caller's width and height, so a larger image would write past its end.
    if (static_cast<int>(cinfo.output_width) != width ||
        static_cast<int>(cinfo.output_height) != height || cinfo.output_components != 4) {
        std::snprintf(err.message, sizeof err.message,
                      "the header and the image disagree on the size");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    while (cinfo.output_scanline < cinfo.output_height) {
        // The library advances output_scanline itself. At width 100 the stride is 400, so row 3
        // starts at byte 1200.
        JSAMPROW row = pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Encodes into a buffer the library allocates (*out, freed by the caller with free()).
bool encodeJpegInto(const Image& image, int quality, unsigned char** out, unsigned long* size,
                    JpegError& err) {
    jpeg_compress_struct cinfo{};
    // emit_message keeps the library's default here, so unlike in decoding a warning does not end
    // the call.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.output_message = onJpegMessage;
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // With *out null the library allocates the buffer and grows it as needed. The pointer and size
    // describe the finished data only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    // Derives the file's colour space from in_color_space, so that must be set already. It also
    // resets the quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = static_cast<size_t>(image.width) * 4;
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library only reads the rows.
        auto* row = const_cast<JSAMPLE*>(image.rgba.data() + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::optional<Image> decodeImage(std::span<const uint8_t> bytes, std::string* error) {
    const std::optional<ImageInfo> info = readImageHeader(bytes, error);
    if (!info) return std::nullopt;
    // A side of 8192 passes and 8193 does not; the largest image therefore takes 8192 x 8192 x 4 =
    // 268435456 bytes.
    if (info->width > kMaxImageSide || info->height > kMaxImageSide) {
        fail(error, "image of " + std::to_string(info->width) + " x " +
                        std::to_string(info->height) + " is too large");
        return std::nullopt;
    }
    if (info->format == ImageFormat::PNG) return decodePng(bytes, *info, error);

    Image out;
    out.width = info->width;
    out.height = info->height;
    // Allocated here, outside the function that holds the jump point, so a jump skips no
    // destructor.
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    JpegError err{};
    if (!decodeJpegInto(bytes, out.width, out.height, out.rgba.data(), err)) {
        fail(error, std::string("jpeg: ") + err.message);
        return std::nullopt;
    }
    return out;
}

std::vector<uint8_t> encodeImage(const Image& image, ImageFormat format, int jpegQuality) {
    // The encoders read width x height x 4 bytes without knowing the vector's length, so a shorter
    // buffer would be read past its end.
    if (image.empty() || image.width > kMaxImageSide || image.height > kMaxImageSide ||
        image.rgba.size() !=
            static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        logError("cannot encode an image of %d x %d with %zu bytes of pixels", image.width,
                 image.height, image.rgba.size());
        return {};
    }
    if (format == ImageFormat::PNG) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = static_cast<png_uint_32>(image.width);
        png.height = static_cast<png_uint_32>(image.height);
        png.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        // With a null buffer this call only measures, setting `size` to the bytes needed; the
        // second call does the writing.
        if (png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr) ==
            0) {
            logError("png: %s", png.message);
            return {};
        }
        std::vector<uint8_t> out(size);
        if (png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr) ==
            0) {
            logError("png: %s", png.message);
            return {};
        }
        out.resize(size);
        return out;
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegError err{};
    // Out-of-range qualities are pulled in, not refused: 0 becomes 1 and 150 becomes 100.
    const bool ok = encodeJpegInto(image, std::clamp(jpegQuality, 1, 100), &buffer, &size, err);
    std::vector<uint8_t> out;
    if (ok) {
        out.assign(buffer, buffer + size);
    } else {
        logError("jpeg: %s", err.message);
    }
    // Reached on success and failure alike; free accepts the null left when nothing was allocated.
    std::free(buffer);
    return out;
}

}  // namespace engine

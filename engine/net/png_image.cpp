/*
 * Converts between PNG bytes and 8-bit RGBA pixels through libpng, reading from and writing to
 * memory. libpng reports a fault by calling onError, which stores the message and jumps back to
 * the setjmp point of decodePng or encodePng, where the libpng structs are freed and nothing is
 * returned. writePng builds on encodePng and adds the file handling.
 */
#include "engine/net/png_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace veld {

namespace {

struct Reader {
  std::string_view bytes;
  std::size_t at = 0;
};

// The cursor never passes the end, so the subtraction cannot wrap, whereas adding n to it could
// overflow. png_error does not return, so a short read never reaches the copy.
void readBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  if (r->bytes.size() - r->at < n) png_error(png, "the image ends too early");
  std::memcpy(out, r->bytes.data() + r->at, n);
  r->at += n;
}

// libpng requires an error handler not to return; the jump is what ends the decode or encode.
void onError(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text) *text = message ? message : "corrupt image";
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void writeBytes(png_structp png, png_bytep data, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
void flushNothing(png_structp) {}

}  // namespace

std::optional<RgbaImage> decodePng(std::string_view bytes, const ImageLimits& limits, std::string& error) {
  if (bytes.size() > limits.maxBytes) {
    error = "image larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  // The length test comes first because the signature comparison reads 8 bytes.
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
    error = "not a PNG image";
    return std::nullopt;
  }
  std::string message;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, &onError, &onWarning);
  if (!png) {
    error = "cannot start the decoder";
    return std::nullopt;
  }
  png_infop info = png_create_info_struct(png);
  Reader reader{bytes, 0};
  // Everything the decoder fills lives behind a pointer set before the jump
  // point, so a longjmp back here never sees a stale local.
  struct State {
    RgbaImage image;
    std::vector<png_bytep> rows;
  };
  const auto state = std::make_unique<State>();
  // setjmp returns 0 when first called and 1 after a fault, so this block is the failure path for
  // every libpng call below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "corrupt image: " + message;
    return std::nullopt;
  }
  png_set_read_fn(png, &reader, &readBytes);
  // The header's size is checked before a byte of pixels is allocated.
  png_set_user_limits(png, static_cast<png_uint_32>(limits.maxWidth), static_cast<png_uint_32>(limits.maxHeight));
  // Caps the memory libpng may take for a single chunk, which the width and height limits do not
  // cover.
  png_set_chunk_malloc_max(png, limits.maxBytes);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info);
  const int type = png_get_color_type(png, info);
  // From here to the row size check, each source format is steered towards four 8-bit channels:
  // 16-bit samples are cut to 8, palette entries become RGB, small greys widen to 8 bits, and a
  // tRNS chunk becomes alpha.
  if (depth == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  // These colour types carry no alpha channel, so an opaque 0xFF is added after the colour.
  if (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_PALETTE)
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  // Must follow the transforms, as it recomputes the row size they produce. A 3-pixel-wide image
  // must now report 12 bytes a row; another size would not match the buffer laid out below.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unexpected pixel layout");
  state->image.width = static_cast<int>(w);
  state->image.height = static_cast<int>(h);
  state->image.pixels.resize(static_cast<std::size_t>(w) * h * 4);
  state->rows.resize(h);
  // Rows point straight into pixels, so it must not be resized after this. At width 3, row 2
  // starts at byte 24.
  for (png_uint_32 y = 0; y < h; ++y) state->rows[y] = state->image.pixels.data() + static_cast<std::size_t>(y) * w * 4;
  png_read_image(png, state->rows.data());
  // Reads on to the end chunk, so a file cut off after its pixels still fails.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::move(state->image);
}

std::optional<std::string> encodePng(const RgbaImage& image) {
  // The exact size match matters because the row pointers below are computed from width and height
  // alone.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return std::nullopt;
  std::string out;
  std::string message;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, &onError, &onWarning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  // Allocated before the jump point, so a jump back does not skip its destructor.
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::nullopt;
  }
  png_set_write_fn(png, &out, &writeBytes, &flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (int y = 0; y < image.height; ++y)
    rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
        image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 4);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
  const auto bytes = encodePng(image);
  if (!bytes) {
    error = "cannot encode the image";
    return false;
  }
  std::error_code ec;
  // The result is set aside: a bare file name has no parent to create, and a folder that is really
  // missing shows up as a failed write.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  // Closing flushes the buffer, so the check below also catches errors that appear only then.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace veld

// Whatever a store file may hold: decoding never crashes, hangs or throws,
// a refusal always says why, and whatever decodes writes back and reads
// back to the same values, byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/store_codec.h"

namespace {

[[noreturn]] void fault() { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veld::store;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Values values;
  std::string why;
  if (!decodeText(text, values, why)) {
    if (why.empty()) fault();
    return 0;
  }
  const std::string written = encodeText(values);
  Values again;
  if (!decodeText(written, again, why) || again != values) fault();
  if (encodeText(again) != written) fault();
  // The document form (toJson/fromJson) agrees with the file text.
  Values viaJson;
  if (!decodeJson(encodeJson(values), viaJson, why) || encodeText(viaJson) != written) fault();
  return 0;
}

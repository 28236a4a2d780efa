// Scripts for --script: parsing either gives actions or a ScriptError,
// nothing else, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    static_cast<void>(veld::parseScript(text, "fuzz.json"));
  } catch (const veld::ScriptError&) {
  }
  return 0;
}

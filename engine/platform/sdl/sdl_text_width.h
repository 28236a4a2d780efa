#pragma once
// The width the desktop's font gives a line of text, so that checks can
// hold the engine's own measure (engine/ui/text_layout.h) against it.
// Free of SDL types, for code that does not include SDL.
#include <optional>
#include <string>

namespace veld {

// Pixels from the first glyph's origin to the last one's advance; nothing
// when the font cannot be opened.
std::optional<int> drawnTextWidth(const std::string& text, int pixelSize, bool bold);

}  // namespace veld

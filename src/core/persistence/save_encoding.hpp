#pragma once

#include <string>
#include <string_view>

/// Between the game's UTF-8 and the bytes of a save file. Whatever is malformed becomes U+FFFD: inside a text that
/// costs one character, and anywhere else the JSON reader refuses it.
namespace Morvaine::SaveEncoding {

/// UTF-16 little-endian, with no byte-order mark.
std::string EncodeText(std::string_view text);
/// UTF-16 little-endian, unless a byte-order mark names another encoding.
std::string DecodeText(std::string_view bytes);

}  // namespace Morvaine::SaveEncoding

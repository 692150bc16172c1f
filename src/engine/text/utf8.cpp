/*
 * Decodes one UTF-8 sequence, moving the offset past all of it, or past the lead byte alone if it
 * is malformed.
 */
#include "engine/text/utf8.hpp"

#include <bit>

namespace Morvaine::inline Engine::Utf8 {

char32_t Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // Leading ones give the length: 0xE2, which is 11100010, begins three bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size()) return Replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 0; i < length - 1; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (next & 0x3F);
    }
    offset += length - 1;
    return code;
}

}  // namespace Morvaine::inline Engine::Utf8

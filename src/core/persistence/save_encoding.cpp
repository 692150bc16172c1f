/*
 * Converts text by way of single code points: TakeUtf8 and DecodeUnits take them out of bytes,
 * AppendUtf8 and EncodeText put them back in. Malformed input never stops a conversion; Checked
 * and the readers put the replacement character in its place and carry on. Text behind a UTF-8
 * mark is the exception, being passed on unchanged.
 */
#include "core/persistence/save_encoding.hpp"

#include <bit>
#include <cstdint>

namespace Morvaine::SaveEncoding {

namespace {

using namespace std::string_view_literals;

constexpr char32_t Replacement = 0xFFFD, HighSurrogate = 0xD800, LowSurrogate = 0xDC00, FirstPaired = 0x10000;

bool IsSurrogate(char32_t unit, char32_t kind) { return unit >= kind && unit < kind + 0x400; }

char32_t Checked(char32_t code) {
    return code > 0x10FFFF || IsSurrogate(code, HighSurrogate) || IsSurrogate(code, LowSurrogate) ? Replacement : code;
}

char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence's length: 0xE2 has three, so two
    // more bytes must follow. A single one bit marks a continuation byte, which cannot start a
    // character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read next as a start of its own, so a broken
        // sequence does not swallow the good character after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return Checked(code);
}

void AppendUtf8(std::string& text, char32_t code) {
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < FirstPaired ? 2 : 3;
    constexpr uint8_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has two trailing bytes: the lead is 0xE0 | 2, or 0xE2, followed by 0x82 and 0xAC.
    text += static_cast<char>(leads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// UTF-16 or UTF-32, by the width of a unit.
std::string DecodeUnits(std::string_view bytes, size_t width, std::endian order) {
    const size_t count = bytes.size() / width;
    const auto unit = [&](size_t index) {
        char32_t value = 0;
        for (size_t i = 0; i < width; ++i) {
            value = value << 8 |
                    static_cast<uint8_t>(bytes[index * width + (order == std::endian::big ? i : width - 1 - i)]);
        }
        return value;
    };
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        char32_t code = unit(i);
        if (IsSurrogate(code, HighSurrogate) && i + 1 < count && IsSurrogate(unit(i + 1), LowSurrogate)) {
            // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, or U+1F600. The increment steps
            // over the low half; a half without its partner falls through to Checked.
            code = FirstPaired + ((code - HighSurrogate) << 10) + (unit(++i) - LowSurrogate);
        }
        AppendUtf8(text, Checked(code));
    }
    if (bytes.size() % width != 0) AppendUtf8(text, Replacement);
    return text;
}

}  // namespace

std::string EncodeText(std::string_view text) {
    std::string bytes;
    // Enough for the worst case, in which every input byte becomes one unit of two bytes.
    bytes.reserve(text.size() * 2);
    const auto append = [&bytes](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    while (!text.empty()) {
        const char32_t code = TakeUtf8(text);
        if (code < FirstPaired) {
            append(code);
        } else {
            append(HighSurrogate + ((code - FirstPaired) >> 10));
            append(LowSurrogate + (code & 0x3FF));
        }
    }
    return bytes;
}

std::string DecodeText(std::string_view bytes) {
    using enum std::endian;
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    // Must be tested before the two-byte mark FF FE, which is the beginning of this one. The sv
    // suffix keeps the zero bytes, at which a plain literal would end.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return DecodeUnits(bytes.substr(4), 4, little);
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return DecodeUnits(bytes.substr(4), 4, big);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUnits(bytes.substr(2), 2, big);
    return DecodeUnits(bytes.substr(bytes.starts_with("\xFF\xFE") ? 2 : 0), 2, little);
}

}  // namespace Morvaine::SaveEncoding

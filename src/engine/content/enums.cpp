/*
 * Turns the spelled-out list of an enum's candidate values into a table of names and values, kept
 * for the whole run because callers receive only a view of it.
 */
#include "engine/content/enums.hpp"

#include <deque>
#include <vector>

#include "engine/base/strings.hpp"

namespace Morvaine::inline Engine {

// The spelling reads "... [Values = <(Side)-1, Side::Left, Side::Right, (Side)2, ...>]".
std::span<const EnumEntry> Detail::ParseEnum(std::string_view spelling) {
    static auto& kept = *new std::deque<std::vector<EnumEntry>>;
    std::vector<EnumEntry>& entries = kept.emplace_back();
    int index = 0;
    for (std::string_view piece : Split(spelling.substr(0, spelling.find_last_of(">}")), ',')) {
        // "(Side)-1" leaves "-1", which is no name but still counts, so "Side::Left" becomes
        // "Left" with index 1.
        piece = piece.substr(piece.find_last_of(":)") + 1);
        const bool named = !piece.empty() && piece[0] != '-' && (piece[0] < '0' || piece[0] > '9');
        if (named) entries.push_back({piece, EnumCandidate(index)});
        ++index;
    }
    return entries;
}

}  // namespace Morvaine::inline Engine

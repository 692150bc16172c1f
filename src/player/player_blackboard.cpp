#include "player/player_blackboard.hpp"

#include <algorithm>

#include "engine/base/time.hpp"

namespace Morvaine {

void FacilitatorBuffer::SendToBuffer(std::string_view key, float seconds) {
    const auto found = std::ranges::find(keys, key, &Key::name);
    if (found != keys.end()) {
        found->seconds = seconds;
    } else {
        keys.push_back({std::string(key), seconds});
    }
}

bool FacilitatorBuffer::HasKey(std::string_view key) const {
    return std::ranges::find(keys, key, &Key::name) != keys.end();
}

void FacilitatorBuffer::RemoveKey(std::string_view key) {
    std::erase_if(keys, [&](const Key& k) { return k.name == key; });
}

void FacilitatorBuffer::UpdateBuffers() {
    if (keys.empty()) return;
    // A handler may send or remove keys while we walk: walk a copy of the names, kept from step to step so that the
    // strings keep their room.
    names.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) names[i] = keys[i].name;
    for (const auto& name : names) {
        const auto found = std::ranges::find(keys, name, &Key::name);
        if (found == keys.end()) continue;
        found->seconds -= Time::FixedDelta;
        if (found->seconds <= 0) {
            keys.erase(found);
            onBufferKeyRemoved(name);
        }
    }
}

}  // namespace Morvaine

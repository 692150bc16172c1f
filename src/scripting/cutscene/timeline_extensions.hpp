#pragma once

#include <span>
#include <typeinfo>

#include "engine/sequencer/sequencer.hpp"

/// What a mixer of the game's tracks asks of its inputs: which clip leads, and its behaviour as the track's own kind.
/// A behaviour counts as a B only when it is exactly a B.
namespace Morvaine::TimelineExtensions {

/// The last input whose weight is above 0, or -1.
inline int GetCurrentInputIndex(std::span<const MixerInput> inputs) { return Mixer::CurrentInput(inputs); }

template <class B>
bool IsType(const ClipBehaviour* behaviour) {
    return behaviour && typeid(*behaviour) == typeid(B);
}

template <class B>
bool TryGetBehaviour(ClipBehaviour* behaviour, B*& found) {
    found = IsType<B>(behaviour) ? static_cast<B*>(behaviour) : nullptr;
    return found != nullptr;
}

template <class B>
B* GetBehaviourByInput(const MixerInput& input) {
    B* found = nullptr;
    TryGetBehaviour(input.behaviour, found);
    return found;
}

/// Throws std::out_of_range for an index past the inputs.
template <class B>
B* GetBehaviourByIndex(std::span<const MixerInput> inputs, int inputIndex) {
    if (inputIndex < 0 || static_cast<size_t>(inputIndex) >= inputs.size()) throw std::out_of_range("no such input");
    return GetBehaviourByInput<B>(inputs[static_cast<size_t>(inputIndex)]);
}

/// The behaviour of the leading input; null when none leads or it is of another kind.
template <class B>
B* GetCurrentBehaviour(std::span<const MixerInput> inputs) {
    const int current = GetCurrentInputIndex(inputs);
    return current < 0 ? nullptr : GetBehaviourByIndex<B>(inputs, current);
}

template <class B>
bool HasInputOfType(std::span<const MixerInput> inputs) {
    for (const MixerInput& input : inputs)
        if (IsType<B>(input.behaviour)) return true;
    return false;
}

}  // namespace Morvaine::TimelineExtensions

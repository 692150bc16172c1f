#pragma once

#include "core/shared/game_event.hpp"
#include "engine/sequencer/sequencer.hpp"

namespace Morvaine::Timeline::InputWeight {

/// A number that a cutscene publishes for others to read.
struct FloatVariable : Record {
    float value = 0;
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue) { value = newValue; }
    operator float() const { return value; }

    FIELDS(FloatVariable, Record, value)
};

}  // namespace Morvaine::Timeline::InputWeight

namespace Morvaine::Timeline::GameEventInvoker {

/// Raises the events of the markers of the track that it is bound to.
class GameEventReceiver : public Component {
public:
    FIELDS(GameEventReceiver, Component)
};

}  // namespace Morvaine::Timeline::GameEventInvoker

namespace Morvaine::Timeline::Dialogue {

/// The label of a line: its first characters, with "..." when it goes on.
std::string ShortSentence(const std::string& sentence, int maxCharacters);

}  // namespace Morvaine::Timeline::Dialogue

#pragma once

#include "engine/canvas/text.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine::inline Engine {

/// Lets a text appear and disappear character by character, in scaled time.
class TextEffectPlayer : public Component {
public:
    Ref<Text> text;
    float charactersPerSecond = 30;
    /// How many characters are fading at once.
    float fadeLength = 4;
    WiredEvent<> onTextShowed, onTextDisappeared;

    /// From the beginning.
    void StartShowingText();
    void StartDisappearingText();

    FIELDS(TextEffectPlayer, Component, text, charactersPerSecond, fadeLength, onTextShowed, onTextDisappeared)

private:
    void Update() override;
    /// Moves one edge of what is shown; true once it has passed the last character.
    bool Advance(float& edge) const;

    bool showing = false, disappearing = false;
};

}  // namespace Morvaine::inline Engine

/*
 * The start methods only set flags and edges; Update then moves one edge of the text each frame
 * and raises the matching event when it is through.
 */
#include "engine/canvas/text_effect_player.hpp"

#include "engine/base/time.hpp"

namespace Morvaine::inline Engine {

REGISTER(TextEffectPlayer, &TextEffectPlayer::StartShowingText, &TextEffectPlayer::StartDisappearingText);

void TextEffectPlayer::StartShowingText() {
    text->shownFrom = text->shownTo = 0;
    text->fadeLength = fadeLength;
    showing = true;
    disappearing = false;
}

void TextEffectPlayer::StartDisappearingText() {
    text->fadeLength = fadeLength;
    disappearing = true;
}

bool TextEffectPlayer::Advance(float& edge) const {
    edge += charactersPerSecond * Time::Delta();
    // The edge must go `fadeLength` beyond the last character for that one to finish: 10
    // characters with a fade of 4 end at 14.
    if (edge < static_cast<float>(text->CharacterCount()) + fadeLength) return false;
    edge = Infinity;
    return true;
}

void TextEffectPlayer::Update() {
    if (showing && Advance(text->shownTo)) {
        // Disappearing waits until showing is done.
        showing = false;
        onTextShowed.Invoke();
    } else if (disappearing && Advance(text->shownFrom)) {
        disappearing = false;
        onTextDisappeared.Invoke();
    }
}

}  // namespace Morvaine::inline Engine

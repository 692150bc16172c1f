/*
 * Leads references and sound assets alike to AudioManager to be played, and answers questions
 * about a playing sound from its event handle, which stops naming an event once the sound has
 * ended.
 */
#include "core/audio/sound.hpp"

#include "core/audio/audio_manager.hpp"
#include "engine/content/reader.hpp"

namespace Morvaine {

REGISTER(SoundData);

std::optional<std::string> SoundInstance::Name() const {
    const Ref<SoundEvent> event = eventInstance.GetEvent();
    return event ? std::optional(event->address) : std::nullopt;
}

void SoundInstance::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) const {
    eventInstance.SetParameter(name, value, ignoreSeekSpeed);
}

bool SoundInstance::operator==(const SoundReference& reference) const {
    // The ended case is settled first, so two missing events are never compared by their ids.
    return *this ? reference && Guid() == reference.Guid() : reference.IsNull();
}

SoundInstance SoundReference::PlaySound(const Transform* source) const {
    return AudioManager::PlaySound(eventReference, source);
}

SoundInstance SoundReference::PlaySound(Vector2 position) const {
    return AudioManager::PlaySound(eventReference, position);
}

// Reads the value itself as the event, with no object around it.
void SoundReference::Read(const Reader& reader) { reader.Read(eventReference); }

SoundInstance SoundData::PlaySound(const Transform* source) { return AudioManager::PlaySound(this, source); }

SoundInstance SoundData::PlaySound(Vector2 position) { return AudioManager::PlaySound(this, position); }

}  // namespace Morvaine

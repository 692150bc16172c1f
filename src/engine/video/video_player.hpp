#pragma once

#include <memory>

#include "engine/canvas/image.hpp"
#include "engine/content/asset.hpp"
#include "engine/render/texture.hpp"

namespace Morvaine::inline Engine {

/// A Theora clip in an Ogg file (`.ogv`), kept as its bytes until a player decodes it.
class VideoClip : public Asset {
public:
    std::string bytes;
    FIELDS(VideoClip, Asset)
};

class TheoraStream;

/// Plays a clip into a texture that a RawImage shows, at the clip's own frame rate in game time. A clip that cannot
/// be decoded is logged and ends as if it had played.
class VideoPlayer : public Component {
public:
    Ref<VideoClip> clip;
    /// Where the frames appear; the player gives it its texture.
    Ref<RawImage> target;
    bool playOnAwake = false;
    bool isLooping = false;

    /// Raised when the clip has played to its end, or could not be played.
    Event<VideoPlayer&> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// The frames shown so far in this play.
    int FrameCount() const { return shownFrames; }
    Ref<Texture> GetTexture() const { return texture.get(); }

    FIELDS(VideoPlayer, Component, clip, target, playOnAwake, isLooping)

private:
    void OnStarted() override;
    void OnDisabled() override;
    void Update() override;
    void Finish();
    void Fail(const std::string& problem);

    std::unique_ptr<TheoraStream> stream;
    std::shared_ptr<Texture> texture;
    double clock = 0;
    int shownFrames = 0;
    bool playing = false;
};

}  // namespace Morvaine::inline Engine

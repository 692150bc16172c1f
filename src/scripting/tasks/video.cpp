// Video clips played from graphs.

#include "engine/graph/graph.hpp"
#include "engine/video/video_player.hpp"

namespace Morvaine::Graphs::Cutscene {

/// Plays the clip on the agent's player and ends when it has played out; a clip that cannot play ends it too.
struct PlayVideo : ActionOn<VideoPlayer> {
    Param<Ref<VideoClip>> videoClip;
    Ref<VideoPlayer> player;

    void OnExecute() override {
        player = agent;
        player->clip = videoClip.Get();
        player->loopPointReached.Subscribe(this, &PlayVideo::Reached);
        player->Play();
    }
    void Reached(VideoPlayer& reached) {
        reached.loopPointReached.UnsubscribeAll(this);
        reached.Stop();
        EndAction(true);
    }
    void OnStop() override {
        if (player) player->loopPointReached.UnsubscribeAll(this);
        player = nullptr;
    }
    FIELDS(PlayVideo, ActionOn<VideoPlayer>, videoClip)
};

REGISTER_TASK(PlayVideo);

}  // namespace Morvaine::Graphs::Cutscene

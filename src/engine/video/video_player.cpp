/*
 * Decodes Theora video held in memory and shows it on a texture in step with game time. Play
 * builds a TheoraStream, which splits the clip's bytes into packets and reads the headers, then
 * fits the texture and calls Update at once. Update adds the elapsed time to the clock, decodes
 * the frames that are due and applies the texture once. The end of a clip that does not loop and a
 * failure both go through Finish, which stops and then raises loopPointReached; Stop alone raises
 * nothing.
 */
#include "engine/video/video_player.hpp"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {

/// The Theora packets of one clip, decoded one frame at a time.
class TheoraStream {
public:
    /// Throws std::runtime_error with what is wrong with the file.
    explicit TheoraStream(const std::string& bytes) {
        th_info_init(&info);
        th_comment_init(&comment);
        ReadPackets(bytes);
        size_t next = 0;
        int headers = 0;
        while (next < packets.size()) {
            ogg_packet packet = Packet(next);
            const int result = th_decode_headerin(&info, &comment, &setup, &packet);
            if (result < 0) throw std::runtime_error("its Theora headers are damaged");
            // Zero marks the first packet of video data. `next` is not moved past it, so it
            // becomes firstFrame.
            if (result == 0) break;
            ++headers;
            ++next;
        }
        if (headers < 3) throw std::runtime_error("it holds no Theora video");
        firstFrame = next;
        decoder = th_decode_alloc(&info, setup);
        if (!decoder) throw std::runtime_error("its Theora headers describe no video that can be decoded");
        // FrameSeconds divides by the numerator, and a denominator of 0 would make every frame due
        // at once.
        if (info.fps_denominator == 0 || info.fps_numerator == 0) throw std::runtime_error("it has no frame rate");
        Rewind();
    }
    ~TheoraStream() {
        if (decoder) th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    int Width() const { return static_cast<int>(info.pic_width); }
    int Height() const { return static_cast<int>(info.pic_height); }
    double FrameSeconds() const { return static_cast<double>(info.fps_denominator) / info.fps_numerator; }
    bool AtEnd() const { return cursor >= packets.size(); }
    void Rewind() { cursor = firstFrame; }

    /// Decodes the next frame into the texture, flipped so that its first row is the bottom one.
    void DecodeInto(Texture& texture) {
        // Packet does not check its index, so callers ask AtEnd first.
        ogg_packet packet = Packet(cursor++);
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(decoder, &packet, &granule);
        // A repeated frame brings no new picture, so the texture keeps the one it has.
        if (result == TH_DUPFRAME) return;
        if (result != 0) throw std::runtime_error("a frame is damaged");
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(decoder, planes) != 0) throw std::runtime_error("a frame could not be read");
        // Colour planes may be smaller than the luma plane: 4:2:0 halves both directions, 4:2:2
        // the width alone, 4:4:4 neither. In 4:2:0 the pixel at column 7, row 5 takes its colour
        // from column 3, row 2.
        const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1, yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
        for (int y = 0; y < Height(); ++y) {
            // The picture may be a window in a larger coded frame, so its offset is added before
            // the planes are read.
            const int row = static_cast<int>(info.pic_y) + y;
            Pixel* out = texture.Row(Height() - 1 - y);
            for (int x = 0; x < Width(); ++x) {
                const int column = static_cast<int>(info.pic_x) + x;
                const float luma = planes[0].data[row * planes[0].stride + column];
                const float cb = planes[1].data[(row >> yShift) * planes[1].stride + (column >> xShift)] - 128.0f;
                const float cr = planes[2].data[(row >> yShift) * planes[2].stride + (column >> xShift)] - 128.0f;
                // Video luma runs from 16 to 235: 16 gives 0, and 235 gives about 255.
                const float l = (luma - 16) * 1.164f;
                const auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
                out[x] = {channel(l + 1.596f * cr), channel(l - 0.392f * cb - 0.813f * cr), channel(l + 2.017f * cb),
                          255};
            }
        }
    }

private:
    void ReadPackets(const std::string& bytes) {
        ogg_sync_state sync;
        ogg_sync_init(&sync);
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
        ogg_stream_state stream;
        bool streaming = false;
        ogg_page page;
        while (ogg_sync_pageout(&sync, &page) == 1) {
            if (!streaming) {
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                streaming = true;
            }
            // Only the stream of the first page is kept; pages of others, such as sound, are
            // passed over.
            if (ogg_page_serialno(&page) != stream.serialno) continue;
            ogg_stream_pagein(&stream, &page);
            ogg_packet packet;
            while (ogg_stream_packetout(&stream, &packet) == 1) {
                // Copied because libogg's packet points into the stream's own buffer, which later
                // calls reuse.
                data.emplace_back(reinterpret_cast<const char*>(packet.packet), static_cast<size_t>(packet.bytes));
                packets.push_back({packet.b_o_s != 0, packet.e_o_s != 0, packet.granulepos, packet.packetno});
            }
        }
        if (streaming) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
        if (packets.empty()) throw std::runtime_error("it is not an Ogg file");
    }
    ogg_packet Packet(size_t index) {
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(data[index].data());
        packet.bytes = static_cast<long>(data[index].size());
        packet.b_o_s = packets[index].bos;
        packet.e_o_s = packets[index].eos;
        packet.granulepos = packets[index].granule;
        packet.packetno = packets[index].number;
        return packet;
    }

    struct Header {
        bool bos = false, eos = false;
        ogg_int64_t granule = 0, number = 0;
    };
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<std::string> data;
    std::vector<Header> packets;
    size_t firstFrame = 0, cursor = 0;
};

// Defined here, where TheoraStream is complete, as the unique_ptr needs in order to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnStarted() {
    if (playOnAwake) Play();
}

// Disabling does not pause: the stream is dropped, and the next Play begins at the first frame.
void VideoPlayer::OnDisabled() { Stop(); }

void VideoPlayer::Play() {
    Stop();
    if (!clip) return Fail("there is no clip");
    try {
        stream = std::make_unique<TheoraStream>(clip->bytes);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    if (!texture || texture->Width() != stream->Width() || texture->Height() != stream->Height())
        texture = std::make_shared<Texture>(stream->Width(), stream->Height(), FilterMode::Bilinear);
    if (target) target->texture = texture.get();
    clock = 0;
    shownFrames = 0;
    playing = true;
    // The clock starts at 0 and the first frame is due at 0, so the picture appears within this
    // call.
    Update();
}

void VideoPlayer::Stop() {
    // The texture and shownFrames are left alone, so the last picture stays and FrameCount can
    // still be read.
    playing = false;
    stream.reset();
}

void VideoPlayer::Update() {
    if (!playing || !stream) return;
    clock += Time::Delta();
    try {
        // Frames are due at their own rate; a slow frame of the game shows the latest and skips none of the decoding.
        bool drew = false;
        // At 0.04 s a frame and a clock of 0.1, frames 0, 1 and 2 are due at 0, 0.04 and 0.08;
        // frame 3 waits for 0.12.
        while (!stream->AtEnd() && shownFrames * stream->FrameSeconds() <= clock) {
            stream->DecodeInto(*texture);
            ++shownFrames;
            drew = true;
        }
        if (drew) texture->Apply();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    if (!stream->AtEnd()) return;
    if (isLooping) {
        stream->Rewind();
        clock = 0;
        shownFrames = 0;
        loopPointReached.Invoke(*this);
        return;
    }
    Finish();
}

void VideoPlayer::Finish() {
    // Stopped first, so that a handler may call Play without its new stream being dropped.
    Stop();
    loopPointReached.Invoke(*this);
}

void VideoPlayer::Fail(const std::string& problem) {
    Log::Error("{}: the video {} cannot be played: {}", Describe(), clip ? clip->Describe() : "(none)", problem);
    Finish();
}

namespace {
std::shared_ptr<Asset> LoadVideo(const ContentFile& file, const std::string&) {
    auto video = std::make_shared<VideoClip>();
    video->bytes = file.Bytes();
    return video;
}
}  // namespace

AT_STARTUP(Catalogue::AddFormat(".ogv", {.load = LoadVideo}));
REGISTER(VideoClip);
REGISTER(VideoPlayer, &VideoPlayer::Play, &VideoPlayer::Stop);

}  // namespace Morvaine::inline Engine

// Renders the game's short video clips and encodes them as Theora in Ogg.
//     morvaine-video content/video/lantern.ogv
// The lantern: a warm flame breathing in a dark cave, two seconds at twelve frames a second.

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Theora needs frame sizes in multiples of 16, and the halved colour planes need even ones.
constexpr int Width = 96, Height = 64, Rate = 12, Frames = 24;

// Full strength is 1, but light may add up beyond it; Byte cuts the excess after conversion.
struct Rgb {
    float r, g, b;
};

/// The picture at a time: a haze gradient, a lit ledge and a flickering glow.
Rgb Shade(float x, float y, float seconds) {
    // `y` runs downwards from 0 to 1, so the haze thins from 0.22 at the top to 0.12 at the
    // bottom.
    const float haze = 0.12f + 0.1f * (1 - y);
    Rgb colour{0.05f + haze * 0.4f, 0.07f + haze * 0.5f, 0.12f + haze};
    if (y > 0.8f) colour = {0.08f, 0.07f, 0.09f};
    // Tested after the ledge's body so that the lit edge overwrites both the rock and the haze
    // beside it.
    if (std::abs(y - 0.8f) < 0.015f) colour = {0.55f, 0.6f, 0.45f};
    // Two sines out of step make the flicker. The sum stays between 0.55 and 1.05, so dividing by
    // it below is sound.
    const float breath = 0.8f + 0.2f * std::sin(seconds * 6.0f) + 0.05f * std::sin(seconds * 23.0f);
    // The factor 1.5 is the picture's 96 to 64 shape, which makes the glow round.
    const float dx = (x - 0.5f) * 1.5f, dy = y - 0.62f;
    const float glow = std::exp(-(dx * dx + dy * dy) * 18.0f / breath) * breath;
    // Falls off faster sideways than upwards, giving a tall, narrow flame centred at y = 0.58.
    const float flame = std::exp(-(dx * dx * 40 + (dy + 0.04f) * (dy + 0.04f) * 12) / breath);
    colour.r += glow * 0.9f + flame;
    colour.g += glow * 0.55f + flame * 0.8f;
    colour.b += glow * 0.2f + flame * 0.3f;
    return colour;
}

// Clamped first because converting a float outside the range of the type is undefined.
unsigned char Byte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)); }

void Write(FILE* file, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvaine-video OUT.ogv\n");
        return 2;
    }
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = Width;
    // The visible picture fills the coded frame, so there is no cropping.
    info.frame_height = info.pic_height = Height;
    info.fps_numerator = Rate;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    // Colour at half the width and height, which the plane sizes below must match.
    info.pixel_fmt = TH_PF_420;
    info.quality = 48;
    info.keyframe_granule_shift = 4;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) {
        std::fprintf(stderr, "the encoder refused the settings\n");
        return 1;
    }
    FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4d6f7276);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    ogg_page page;
    // The headers must all be drawn before the first frame goes in. Flushing after each one,
    // rather than waiting for a full page, keeps them off the pages that carry video.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_flush(&stream, &page)) Write(file, page);
    }

    std::vector<unsigned char> luma(Width * Height), cb(Width * Height / 4), cr(Width * Height / 4);
    for (int frame = 0; frame < Frames; ++frame) {
        const float seconds = static_cast<float>(frame) / Rate;
        // The whole picture is shaded first because the colour planes read it again at half size.
        std::vector<Rgb> picture(Width * Height);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                picture[y * Width + x] = Shade((x + 0.5f) / Width, (y + 0.5f) / Height, seconds);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Rgb c = picture[y * Width + x];
                // Video range: black becomes 16 and white 16 + 255 * 0.859, about 235.
                luma[y * Width + x] = Byte(16 + 255 * (0.257f * c.r + 0.504f * c.g + 0.098f * c.b));
            }
        for (int y = 0; y < Height / 2; ++y)
            for (int x = 0; x < Width / 2; ++x) {
                // Takes the upper left pixel of each block of four instead of their average.
                const Rgb c = picture[(2 * y) * Width + 2 * x];
                // The three weights sum to zero, so any grey lands on 128.
                cb[y * (Width / 2) + x] = Byte(128 + 255 * (-0.148f * c.r - 0.291f * c.g + 0.439f * c.b));
                cr[y * (Width / 2) + x] = Byte(128 + 255 * (0.439f * c.r - 0.368f * c.g - 0.071f * c.b));
            }
        // Width, height, stride and data, in the order luma, Cb, Cr.
        th_ycbcr_buffer planes = {{Width, Height, Width, luma.data()},
                                  {Width / 2, Height / 2, Width / 2, cb.data()},
                                  {Width / 2, Height / 2, Width / 2, cr.data()}};
        // After each frame its packets are drained before the next goes in. The last frame is
        // flagged to close the stream, and the flush after the loop writes the page still being
        // filled.
        if (th_encode_ycbcr_in(encoder, planes) != 0) {
            std::fprintf(stderr, "frame %d was refused\n", frame);
            return 1;
        }
        while (th_encode_packetout(encoder, frame == Frames - 1, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) Write(file, page);
    }
    while (ogg_stream_flush(&stream, &page)) Write(file, page);
    std::fclose(file);
    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
    return 0;
}

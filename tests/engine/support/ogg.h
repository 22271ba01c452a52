/*
 * Tone samples go through libvorbis in chunks, and the packets it returns are laid into one Ogg
 * stream, whose finished pages are appended to a string. The three header packets come first, then
 * the audio, then a zero-length write that ends the stream. Encoder settings that libvorbis
 * refuses abort the program.
 */
#pragma once
// Encodes a sine tone as Ogg Vorbis, so that sound tests know the exact length of what they decode.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vorbis/vorbisenc.h>

namespace test_support {

inline std::string EncodeTone(int rate, int channels, long frames, float hz = 440.0f) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) std::abort();
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string out;
    ogg_page page;
    // Without flush only pages that Ogg considers full come out; with it, a part-filled page is
    // forced out too.
    auto drainPages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Vorbis in Ogg needs its audio to begin on a fresh page, so the headers are flushed first.
    drainPages(true);

    constexpr long kChunk = 1024;
    // For 2500 frames n is 1024, 1024, 452 and then -572; that last turn writes no samples and
    // ends the loop.
    for (long done = 0;; done += kChunk) {
        long n = std::min(kChunk, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = 0.3f * std::sin(6.2831853f * hz * float(done + i) / float(rate));
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        } else {
            // Zero tells the encoder that the input is over, so the loop below still has to
            // collect its last blocks before the break.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                drainPages(false);
            }
        }
        if (n <= 0) break;
    }
    drainPages(true);
    ogg_stream_clear(&stream);
    // The block and the encoder state refer to structures set up before them, so clearing runs
    // backwards and info goes last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace test_support

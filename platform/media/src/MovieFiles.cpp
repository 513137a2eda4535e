/*
 * Writes test movies with libavcodec and libavformat, reads back a summary of a media file, and
 * copies streams into MP4 without re-encoding. Writing sets up the encoders and their streams
 * first, then the file and its header, then encodes video and audio in time order and finishes
 * with the trailer. Copying follows the same order, with packets from an input file in place of
 * encoded ones. Library objects are held by unique_ptr with matching deleters, so an early return
 * on failure releases them.
 */
#include "media/MovieFiles.h"

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace media {

namespace {

// The library's free functions take the address of a pointer and null it. Here that is the
// deleter's own parameter, which is enough because unique_ptr is done with it.
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// The file handle is closed before the context that holds it is freed. pb is still null when
// set-up failed before the file was opened. No trailer is written here, so a successful path has
// to write it first.
struct OutputCloser {
    void operator()(AVFormatContext* c) const
    {
        if (c->pb)
            avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
// Closing an input also closes the file that avformat_open_input opened and frees the context.
struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};

using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;

// One encoded stream of the sample: its encoder, its stream and its next frame.
struct Track {
    Codec codec;
    // Owned by the format context and freed with it, so it must not be used after that.
    AVStream* stream { nullptr };
    Frame frame;
    // Counted in the codec's time base: frames for video, samples for audio.
    int64_t nextPts { 0 };
};

// The encoders' and demuxers' notes (an encoder's statistics at its close)
// stay off the program's output: only errors are written.
void keepLibraryQuiet()
{
    // The log level belongs to the whole process, so it is changed once. Higher levels are
    // noisier; a level already at errors or quieter is kept.
    static std::once_flag once;
    std::call_once(once, [] {
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
    });
}

// Gives callers one statement that stores the reason and returns false; a null error pointer means
// that the reason is not wanted.
bool fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
    return false;
}

// Finds, configures and opens an encoder, or returns null if any step fails. The settings must be
// in place before avcodec_open2, which reads them.
Codec openEncoder(AVCodecID id, const std::function<void(AVCodecContext&)>& configure, bool globalHeader)
{
    const AVCodec* encoder = avcodec_find_encoder(id);
    Codec codec(encoder ? avcodec_alloc_context3(encoder) : nullptr);
    if (!codec)
        return nullptr;
    configure(*codec);
    // Some containers keep the codec's set-up data in the file header rather than in the packets.
    // The encoder has to know this before it is opened.
    if (globalHeader)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return avcodec_open2(codec.get(), encoder, nullptr) < 0 ? nullptr : std::move(codec);
}

// Needs an opened encoder, because the parameters copied to the stream include set-up data the
// encoder produces on opening.
bool addStream(AVFormatContext& output, Track& track)
{
    track.stream = avformat_new_stream(&output, nullptr);
    if (!track.stream || avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()) < 0)
        return false;
    // Only a wish: writing the header may replace it with a time base the container prefers, so
    // packets are rescaled when they are written.
    track.stream->time_base = track.codec->time_base;
    track.frame.reset(av_frame_alloc());
    return track.frame != nullptr;
}

bool makeVideo(AVFormatContext& output, const TestPatternOptions& o, Track& track)
{
    bool global = output.oformat->flags & AVFMT_GLOBALHEADER;
    track.codec = openEncoder(AV_CODEC_ID_MPEG4, [&](AVCodecContext& c) {
        c.width = o.width;
        c.height = o.height;
        // One tick is one frame, so at 25 frames per second a pts of 50 is two seconds.
        c.time_base = AVRational { 1, o.framesPerSecond };
        c.framerate = AVRational { o.framesPerSecond, 1 };
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.bit_rate = o.videoBitRate;
        c.gop_size = 12;
        // Without B-frames, packets come out in display order.
        c.max_b_frames = 0;
    }, global);
    if (!track.codec || !addStream(output, track))
        return false;
    track.frame->format = AV_PIX_FMT_YUV420P;
    track.frame->width = o.width;
    track.frame->height = o.height;
    // Format and size must be set first, as they determine the buffer. Zero lets the library
    // choose the alignment, so a row can be longer than the picture is wide.
    return av_frame_get_buffer(track.frame.get(), 0) >= 0;
}

bool makeAudio(AVFormatContext& output, Track& track)
{
    bool global = output.oformat->flags & AVFMT_GLOBALHEADER;
    track.codec = openEncoder(AV_CODEC_ID_AAC, [](AVCodecContext& c) {
        c.sample_fmt = AV_SAMPLE_FMT_FLTP;
        c.sample_rate = 44100;
        c.bit_rate = 64'000;
        av_channel_layout_default(&c.ch_layout, 1);
        // One tick is one sample, which lets the sample count serve as the pts.
        c.time_base = AVRational { 1, 44100 };
    }, global);
    if (!track.codec || !addStream(output, track))
        return false;
    track.frame->format = AV_SAMPLE_FMT_FLTP;
    track.frame->sample_rate = 44100;
    // The encoder sets its frame size when it opens, and each full frame must hold that many
    // samples; for AAC this is usually 1024.
    track.frame->nb_samples = track.codec->frame_size;
    av_channel_layout_copy(&track.frame->ch_layout, &track.codec->ch_layout);
    return av_frame_get_buffer(track.frame.get(), 0) >= 0;
}

// A moving gradient, so that the encoder has real work and frames differ.
void paintVideo(AVFrame& frame, int64_t index)
{
    // The encoder may still hold a reference to the last picture. This gives the frame its own
    // buffer in that case, so painting does not alter a picture waiting to be encoded.
    av_frame_make_writable(&frame);
    // Rows are linesize bytes apart, not width. The sum wraps at 256: x 159 and y 119 in frame 0
    // give 278, stored as 22.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.data[0][y * frame.linesize[0] + x] = static_cast<uint8_t>(x + y + index * 3);
    // In YUV420P the two colour planes have half the width and half the height of the brightness
    // plane.
    for (int y = 0; y < frame.height / 2; ++y)
        for (int x = 0; x < frame.width / 2; ++x) {
            frame.data[1][y * frame.linesize[1] + x] = static_cast<uint8_t>(128 + y + index * 2);
            frame.data[2][y * frame.linesize[2] + x] = static_cast<uint8_t>(64 + x + index * 5);
        }
}

// The phase comes from the absolute sample number, so the tone runs on without a click from one
// frame to the next. Mono planar float keeps its samples in plane 0.
void paintAudio(AVFrame& frame, int64_t firstSample)
{
    av_frame_make_writable(&frame);
    auto* samples = reinterpret_cast<float*>(frame.data[0]);
    for (int i = 0; i < frame.nb_samples; ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(firstSample + i) / 44100.0));
}

// Sends a frame (null: the end) and writes every packet the encoder gives back.
bool encode(AVFormatContext& output, Track& track, AVFrame* frame)
{
    if (avcodec_send_frame(track.codec.get(), frame) < 0)
        return false;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    for (;;) {
        int result = avcodec_receive_packet(track.codec.get(), packet.get());
        // EAGAIN means the encoder wants another frame first; EOF means it is drained after the
        // null frame. Neither is an error, and one frame may yield no packet or several.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        // Moves times to the stream's units: with a stream time base of 1/1000, video pts 5 at 25
        // frames per second becomes 200.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, so it can be reused
        // in the next round.
        if (av_interleaved_write_frame(&output, packet.get()) < 0)
            return false;
    }
}

double seconds(const Track& track) { return static_cast<double>(track.nextPts) * av_q2d(track.codec->time_base); }

bool encodeAll(AVFormatContext& output, Track& video, Track* audio, double duration)
{
    for (;;) {
        bool videoDue = seconds(video) < duration;
        bool audioDue = audio && seconds(*audio) < duration;
        if (!videoDue && !audioDue)
            break;
        // The track that is behind goes next, and video wins a tie, which keeps the two
        // interleaved. From zero, video goes first and reaches 0.04 s; audio frames of 1024
        // samples then bring audio to 0.023 s and 0.046 s before video is due again. A null audio
        // pointer is never followed, because audioDue is false then.
        Track& track = videoDue && (!audioDue || seconds(video) <= seconds(*audio)) ? video : *audio;
        if (&track == &video)
            paintVideo(*track.frame, track.nextPts);
        else
            paintAudio(*track.frame, track.nextPts);
        track.frame->pts = track.nextPts;
        // Advances by what was just painted: one frame or one block of samples. Audio is sent in
        // whole frames, so it may run slightly past the duration.
        track.nextPts += &track == &video ? 1 : track.frame->nb_samples;
        if (!encode(output, track, track.frame.get()))
            return false;
    }
    // A null frame drains the packets an encoder still holds. This must come before the trailer,
    // and once per encoder.
    return encode(output, video, nullptr) && (!audio || encode(output, *audio, nullptr));
}

} // namespace

bool writeTestPatternMovie(const std::filesystem::path& file, const TestPatternOptions& options, std::string* error)
{
    keepLibraryQuiet();
    AVFormatContext* raw = nullptr;
    // The container is named outright, so the file's extension does not affect it.
    if (avformat_alloc_output_context2(&raw, nullptr, "matroska", file.c_str()) < 0 || !raw)
        return fail(error, "no Matroska muxer");
    std::unique_ptr<AVFormatContext, OutputCloser> output(raw);
    Track video, audio;
    if (!makeVideo(*output, options, video))
        return fail(error, "no MPEG-4 video encoder");
    if (options.withAudio && !makeAudio(*output, audio))
        return fail(error, "no AAC audio encoder");
    // Opened after the encoders, so a missing encoder leaves no file behind. A failure from here
    // on can leave a partial one.
    if (avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE) < 0)
        return fail(error, "cannot create " + file.string());
    // All streams must exist by now, because the header describes them.
    if (avformat_write_header(output.get(), nullptr) < 0)
        return fail(error, "cannot write the header");
    if (!encodeAll(*output, video, options.withAudio ? &audio : nullptr, options.seconds))
        return fail(error, "encoding failed");
    if (av_write_trailer(output.get()) < 0)
        return fail(error, "cannot write the trailer");
    return true;
}

std::optional<MediaSummary> probeMedia(const std::filesystem::path& file)
{
    keepLibraryQuiet();
    AVFormatContext* raw = nullptr;
    // On failure the library frees the context itself, so ownership is taken only after success.
    if (avformat_open_input(&raw, file.c_str(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::unique_ptr<AVFormatContext, InputCloser> input(raw);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return std::nullopt;
    MediaSummary summary;
    summary.formatName = input->iformat->name;
    summary.streamCount = static_cast<int>(input->nb_streams);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        auto type = input->streams[i]->codecpar->codec_type;
        // The comparison adds 1 or 0. Streams of other kinds, such as subtitles, count only in
        // streamCount.
        summary.videoStreams += type == AVMEDIA_TYPE_VIDEO;
        summary.audioStreams += type == AVMEDIA_TYPE_AUDIO;
    }
    // The duration is in microseconds, so 2,000,000 becomes 2.0. An unknown duration is reported
    // as 0.
    summary.durationSeconds = input->duration == AV_NOPTS_VALUE ? 0 : static_cast<double>(input->duration) / AV_TIME_BASE;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    int result;
    while ((result = av_read_frame(input.get(), packet.get())) >= 0) {
        ++summary.packetCount;
        av_packet_unref(packet.get());
    }
    // The loop ends on any negative result; only the end of the file makes the summary valid.
    if (result != AVERROR_EOF)
        return std::nullopt;
    return summary;
}

namespace {

// The output streams of a stream copy: for each input stream its output
// index, or -1 for a stream left out.
std::vector<int> mapStreams(const AVFormatContext& input, AVFormatContext& output)
{
    // For video, subtitle and audio inputs the map is 0, -1, 1: output indexes stay dense when a
    // stream is left out.
    std::vector<int> map;
    int next = 0;
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVCodecParameters* in = input.streams[i]->codecpar;
        AVStream* out = nullptr;
        if (in->codec_type == AVMEDIA_TYPE_VIDEO || in->codec_type == AVMEDIA_TYPE_AUDIO)
            out = avformat_new_stream(&output, nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in) < 0) {
            map.push_back(-1);
            continue;
        }
        // The input container's tag may not be valid in MP4; zero lets the muxer pick its own.
        out->codecpar->codec_tag = 0;
        out->time_base = input.streams[i]->time_base;
        map.push_back(next++);
    }
    return map;
}

} // namespace

bool copyStreamsToMp4(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile, std::string* error)
{
    keepLibraryQuiet();
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, inputFile.c_str(), nullptr, nullptr) < 0)
        return fail(error, "cannot open " + inputFile.string());
    std::unique_ptr<AVFormatContext, InputCloser> input(in);
    if (avformat_find_stream_info(in, nullptr) < 0)
        return fail(error, "cannot read the streams of " + inputFile.string());
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", outputFile.c_str()) < 0 || !out)
        return fail(error, "no MP4 muxer");
    std::unique_ptr<AVFormatContext, OutputCloser> output(out);
    const std::vector<int> map = mapStreams(*in, *out);
    if (avio_open(&out->pb, outputFile.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(out, nullptr) < 0)
        return fail(error, "cannot write " + outputFile.string());
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    while (packet && av_read_frame(in, packet.get()) >= 0) {
        const int index = map[static_cast<size_t>(packet->stream_index)];
        if (index >= 0) {
            // Uses the packet's input index, so it must run before the index is replaced below.
            av_packet_rescale_ts(packet.get(), in->streams[packet->stream_index]->time_base, out->streams[index]->time_base);
            packet->stream_index = index;
            // The byte position referred to the input file; -1 marks it as unknown.
            packet->pos = -1;
            if (av_interleaved_write_frame(out, packet.get()) < 0)
                return fail(error, "cannot write a packet");
        }
        // Releases the data of packets that were left out. After a write the packet is already
        // blank and this does nothing.
        av_packet_unref(packet.get());
    }
    return av_write_trailer(out) == 0 || fail(error, "cannot finish " + outputFile.string());
}

} // namespace media

#include "ConvertedMovieCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace dvx {

namespace {

struct CheckedInputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CheckedPacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

std::unique_ptr<AVFormatContext, CheckedInputCloser> openMovie(const std::filesystem::path& movie)
{
    const AVInputFormat* format = av_find_input_format("mp4");
    AVFormatContext* context = nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const std::string url = "file:" + movie.string();
    const int opened = format ? avformat_open_input(&context, url.c_str(), format, &options) : -1;
    av_dict_free(&options);
    if (opened < 0)
        return nullptr;
    std::unique_ptr<AVFormatContext, CheckedInputCloser> result(context);
    if (avformat_find_stream_info(context, nullptr) < 0 || context->nb_streams == 0)
        return nullptr;
    return result;
}

// A time in a stream's time base, in seconds (0 for one that is not finite).
double seconds(int64_t time, AVRational base)
{
    const double at = static_cast<double>(time) * av_q2d(base);
    return std::isfinite(at) ? at : 0.0;
}

// The end of the latest sample the movie lists, in seconds; negative when it
// lists none. The MP4 demuxer reads every sample's time, place and size from
// the movie's header as it opens the movie, so the samples themselves (a
// converted meeting is hundreds of megabytes) need not be read to know where
// the movie ends: each stream's last sample starts at its index's last
// entry (the index is kept in time order) and the stream ends at its start
// plus its duration.
double lastSampleEnd(AVFormatContext& movie)
{
    double end = -1;
    for (unsigned index = 0; index < movie.nb_streams; ++index) {
        AVStream* stream = movie.streams[index];
        const int samples = avformat_index_get_entries_count(stream);
        if (samples <= 0)
            continue;
        const AVIndexEntry* last = avformat_index_get_entry(stream, samples - 1);
        if (last)
            end = std::max(end, seconds(last->timestamp, stream->time_base));
        if (stream->duration != AV_NOPTS_VALUE) {
            const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
            end = std::max(end, seconds(start, stream->time_base) + seconds(stream->duration, stream->time_base));
        }
    }
    return end;
}

// Whether the movie's first packet reads from where the index puts it.
bool readsFirstPacket(AVFormatContext& movie)
{
    std::unique_ptr<AVPacket, CheckedPacketFreer> packet(av_packet_alloc());
    return packet && av_read_frame(&movie, packet.get()) >= 0;
}

} // namespace

bool ConvertedMovieCheck::readsBack(const std::filesystem::path& movie, double recordingSeconds)
{
    auto context = openMovie(movie);
    if (!context)
        return false;
    const double limit = recordingSeconds + kDurationSlackSeconds;
    if (context->duration != AV_NOPTS_VALUE && static_cast<double>(context->duration) / AV_TIME_BASE > limit)
        return false;
    const double end = lastSampleEnd(*context);
    return end >= 0 && end <= limit && readsFirstPacket(*context);
}

} // namespace dvx

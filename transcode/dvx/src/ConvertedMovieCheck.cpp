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

// The end of the latest packet, in seconds; negative when none was read.
double lastPacketEnd(AVFormatContext& movie)
{
    std::unique_ptr<AVPacket, CheckedPacketFreer> packet(av_packet_alloc());
    double end = -1;
    while (packet && av_read_frame(&movie, packet.get()) >= 0) {
        const int64_t start = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        const bool known = packet->stream_index >= 0 && static_cast<unsigned>(packet->stream_index) < movie.nb_streams;
        if (known) {
            const AVRational base = movie.streams[packet->stream_index]->time_base;
            const double at = start == AV_NOPTS_VALUE ? 0
                : (static_cast<double>(start) + static_cast<double>(std::max<int64_t>(packet->duration, 0))) * av_q2d(base);
            end = std::max(end, std::isfinite(at) ? at : 0.0);
        }
        av_packet_unref(packet.get());
    }
    return end;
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
    const double end = lastPacketEnd(*context);
    return end >= 0 && end <= limit;
}

} // namespace dvx

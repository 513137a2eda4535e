/*
 * Moves compressed packets from one FFmpeg context to another, changing only their timestamps,
 * stream numbers and container. run() goes through opening the input, opening the output, copying
 * and writing the trailer, and stops at the first nonzero code. The contexts live in a local of
 * run(), so they are released on every return, while the packet count, the last percentage and the
 * measured length stay in the object. The cancel flag is polled between packets and also from
 * inside FFmpeg's blocking calls.
 */
#include "Remuxer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include "OutputFile.h"
#include "dvx/ttn_transcode.h"

namespace dvx {

// The deleters name the remuxer: Remuxer::Contexts holds them, so they cannot
// live in an anonymous namespace.
struct RemuxerInputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct RemuxerOutputFreer {
    // Frees the muxer only; the I/O context in pb stays with the OutputFile that supplied it.
    void operator()(AVFormatContext* c) const { avformat_free_context(c); }
};

namespace {

struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

// FFmpeg calls this while it waits on input; a nonzero return makes the pending call fail.
int interrupted(void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

bool isCopied(const AVCodecParameters* p) { return p->codec_type == AVMEDIA_TYPE_VIDEO || p->codec_type == AVMEDIA_TYPE_AUDIO; }

} // namespace

struct Remuxer::Contexts {
    std::unique_ptr<AVFormatContext, RemuxerInputCloser> input;
    std::unique_ptr<AVFormatContext, RemuxerOutputFreer> output;
    // For each input stream, its output stream, or -1 when it is left out.
    std::vector<int> streamMap;
};

// Keeps references to the path, the output and the cancel flag, so all three must outlive the
// remuxer.
Remuxer::Remuxer(const std::filesystem::path& recording, OutputFile& output, Progress progress, const std::atomic<bool>& cancelled)
    : m_recording(recording)
    , m_output(output)
    , m_progress(std::move(progress))
    , m_cancelled(cancelled)
{
}

int32_t Remuxer::run()
{
    Contexts c;
    int32_t result = openInput(c);
    if (result == 0)
        result = openOutput(c);
    if (result == 0)
        result = copyPackets(c);
    // The trailer holds what the MP4 muxer knows only at the end, such as its packet index;
    // without it the file cannot be played.
    if (result == 0 && av_write_trailer(c.output.get()) < 0)
        result = writeFailure();
    // avio_flush returns nothing, so a failure to write the last buffered bytes shows only in the
    // error fields read after it.
    if (result == 0 && c.output->pb) {
        avio_flush(c.output->pb);
        if (c.output->pb->error < 0 || m_output.error())
            result = writeFailure();
    }
    // Cancellation wins over both success and failure, because an interrupted call comes back as
    // an ordinary error.
    return m_cancelled ? kCancelled : result;
}

int32_t Remuxer::openInput(Contexts& c)
{
    const AVInputFormat* format = av_find_input_format(kRecordingFormat);
    AVFormatContext* input = format ? avformat_alloc_context() : nullptr;
    if (!input)
        return TTN_TRANSCODE_ERROR_DAMAGED;
    // The callback takes a plain void pointer, hence the cast; interrupted() only loads the flag.
    input->interrupt_callback = AVIOInterruptCB { &interrupted, const_cast<std::atomic<bool>*>(&m_cancelled) };
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a path with a colon in it from naming a protocol.
    const std::string url = "file:" + m_recording.string();
    // On failure the context is freed by the call itself.
    const int opened = avformat_open_input(&input, url.c_str(), format, &options);
    // The call leaves unused options in the dictionary, so it is freed whether or not the open
    // succeeded.
    av_dict_free(&options);
    if (opened < 0)
        return TTN_TRANSCODE_ERROR_DAMAGED;
    c.input.reset(input);
    if (avformat_find_stream_info(input, nullptr) < 0)
        return TTN_TRANSCODE_ERROR_DAMAGED;
    // The duration counts microseconds: 90500000 gives 90.5. When it is unknown, the length stays
    // 0 here and grows in notePacketEnd.
    if (input->duration != AV_NOPTS_VALUE && input->duration > 0)
        m_inputSeconds = static_cast<double>(input->duration) / AV_TIME_BASE;
    return 0;
}

int32_t Remuxer::openOutput(Contexts& c)
{
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr) < 0 || !output)
        return TTN_TRANSCODE_ERROR_WRITE;
    c.output.reset(output);
    // Output streams are numbered without gaps: video, subtitle, audio gives the map 0, -1, 1.
    int next = 0;
    for (unsigned i = 0; i < c.input->nb_streams; ++i) {
        const AVStream* in = c.input->streams[i];
        if (!isCopied(in->codecpar)) {
            c.streamMap.push_back(-1);
            continue;
        }
        // The query answers 1 for storable, 0 for not, and a negative value when it cannot tell;
        // the last is refused as well.
        if (avformat_query_codec(output->oformat, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
            return TTN_TRANSCODE_ERROR_UNSUPPORTED;
        AVStream* out = avformat_new_stream(output, nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
            return TTN_TRANSCODE_ERROR_WRITE;
        // The tag belongs to the source container; 0 lets the MP4 muxer choose its own.
        out->codecpar->codec_tag = 0;
        // Only a hint: writing the header may replace it, which is why copyPackets reads the
        // output's time base again for each packet.
        out->time_base = in->time_base;
        c.streamMap.push_back(next++);
    }
    if (next == 0)
        return TTN_TRANSCODE_ERROR_DAMAGED;
    if (!m_output.open())
        return writeFailure();
    output->pb = m_output.context();
    output->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The muxer would otherwise hand every packet to the file at once (its
    // default for an output of our own): tens of thousands of writes of a few
    // hundred bytes. The output's buffer gathers them; a failed write is still
    // seen, at the next full buffer or at the end.
    output->flush_packets = 0;
    if (avformat_write_header(output, nullptr) < 0)
        return writeFailure();
    return 0;
}

int32_t Remuxer::copyPackets(Contexts& c)
{
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet)
        return TTN_TRANSCODE_ERROR_WRITE;
    const int64_t size = c.input->pb ? avio_size(c.input->pb) : 0;
    while (!m_cancelled) {
        int read = av_read_frame(c.input.get(), packet.get());
        if (read == AVERROR_EOF)
            return m_packetsWritten > 0 ? 0 : TTN_TRANSCODE_ERROR_DAMAGED;
        // An interrupted read lands here too, so the flag is asked before blaming the recording.
        if (read < 0)
            return m_cancelled ? kCancelled : TTN_TRANSCODE_ERROR_DAMAGED;
        // An index past the end of the map, as for a stream that turned up after openOutput, is
        // skipped like a left-out one.
        int index = packet->stream_index >= 0 && static_cast<size_t>(packet->stream_index) < c.streamMap.size()
            ? c.streamMap[static_cast<size_t>(packet->stream_index)] : -1;
        if (index < 0) {
            av_packet_unref(packet.get());
            continue;
        }
        // The muxer interleaves by decoding time, so a packet without one borrows its presentation
        // time.
        if (packet->dts == AV_NOPTS_VALUE)
            packet->dts = packet->pts;
        // Must precede the lines below: it needs the input's stream index and time base, and the
        // write call takes over the packet's data and leaves it blank.
        notePacketEnd(c, *packet);
        // A time of 1500 in units of 1/1000 becomes 24000 in units of 1/16000.
        av_packet_rescale_ts(packet.get(), c.input->streams[packet->stream_index]->time_base, c.output->streams[index]->time_base);
        packet->stream_index = index;
        packet->pos = -1;
        if (av_interleaved_write_frame(c.output.get(), packet.get()) < 0)
            return writeFailure();
        ++m_packetsWritten;
        reportProgress(c, size);
    }
    return kCancelled;
}

void Remuxer::notePacketEnd(const Contexts& c, const AVPacket& packet)
{
    const int64_t start = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (start == AV_NOPTS_VALUE)
        return;
    const AVRational base = c.input->streams[packet.stream_index]->time_base;
    // Added as doubles, so extreme timestamps cannot overflow an integer. Start 9980 with duration
    // 20 at 1/1000 ends at 10 seconds.
    const double end = (static_cast<double>(start) + static_cast<double>(std::max<int64_t>(packet.duration, 0))) * av_q2d(base);
    // Keeps the maximum, since packets may arrive out of presentation order.
    if (std::isfinite(end) && end > m_inputSeconds)
        m_inputSeconds = end;
}

int32_t Remuxer::writeFailure() const
{
    if (m_output.error() == ENOSPC)
        return TTN_TRANSCODE_ERROR_DISK_FULL;
    if (m_output.error())
        return TTN_TRANSCODE_ERROR_WRITE;
    return TTN_TRANSCODE_ERROR_DAMAGED;
}

void Remuxer::reportProgress(Contexts& c, int64_t size)
{
    AVIOContext* pb = c.input->pb;
    if (!pb || size <= 0 || !m_progress)
        return;
    // 500 of 2000 bytes gives 25. The cap at 99 leaves 100 to the finished conversion, as the
    // trailer and the read-back are still to come.
    auto percentage = static_cast<int32_t>(std::clamp<int64_t>(avio_tell(pb) * 100 / size, 0, 99));
    if (percentage != m_lastPercentage) {
        m_lastPercentage = percentage;
        m_progress(percentage);
    }
}

} // namespace dvx

/*
 * Rebuilds archive frames from a byte stream that may be cut anywhere. Feed appends to a buffer,
 * TakeFrames cuts complete frames from it, decodes each as a check and queues it, and Pop returns
 * them in order. After a bad frame the start of the next cannot be known, so the reader stays
 * broken, though frames queued earlier can still be popped.
 */
#include "qorlib/IPCFrameReader.h"

#include <algorithm>
#include <cstring>

#include "qorlib/ArchiveFormat.h"

namespace ttn_ipc {

namespace {

template <class T>
T readLittleEndian(const uint8_t* bytes)
{
    std::make_unsigned_t<T> value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
    return static_cast<T>(value);
}

} // namespace

bool IPCFrameReader::Feed(std::span<const uint8_t> bytes)
{
    if (m_broken)
        return false;
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    return TakeFrames();
}

bool IPCFrameReader::TakeFrames()
{
    using namespace Qor::Archive;
    size_t start = 0;
    while (m_buffer.size() - start >= kArchiveHeaderSize) {
        const uint8_t* header = m_buffer.data() + start;
        if (std::memcmp(header, kArchiveMagic, sizeof(kArchiveMagic)) != 0)
            return Fail("not an archive frame");
        if (readLittleEndian<uint16_t>(header + 4) != kArchiveFormatVersion)
            return Fail("archive version not understood");
        const int32_t type = readLittleEndian<int32_t>(header + 6);
        const uint32_t bodySize = readLittleEndian<uint32_t>(header + 10);
        // Checked before waiting for the body, so an oversized claim cannot make the buffer grow
        // towards it.
        if (bodySize > kMaxFrameBodySize)
            return Fail("frame of " + std::to_string(bodySize) + " bytes is over the limit");
        const size_t frameSize = kArchiveHeaderSize + bodySize;
        // The rest of this frame has yet to arrive; its bytes stay for the next Feed.
        if (m_buffer.size() - start < frameSize)
            break;
        std::span<const uint8_t> frame(header, frameSize);
        std::string error;
        if (!DecodeArchiveRecord(frame, &error))
            return Fail("frame does not decode: " + error);
        m_frames.push_back(std::make_unique<Qor::QorMQ_Msg>(type, std::vector<uint8_t>(frame.begin(), frame.end())));
        start += frameSize;
    }
    // Erased once after the loop, because header and frame point into the buffer.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool IPCFrameReader::Fail(std::string reason)
{
    m_broken = true;
    m_error = std::move(reason);
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    return false;
}

std::unique_ptr<Qor::QorMQ_Msg> IPCFrameReader::Pop()
{
    if (m_frames.empty())
        return nullptr;
    auto frame = std::move(m_frames.front());
    m_frames.pop_front();
    return frame;
}

} // namespace ttn_ipc

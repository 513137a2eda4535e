#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "qorlib/QorMQ_Msg.h"

namespace ttn_ipc {

// Cuts the byte stream of an IPC connection into queue messages. A frame on
// the wire is one flattened archive exactly (its header carries the type code
// and the length of the rest), so the reader checks each header before it
// waits for the body: a wrong magic or version, or a body longer than
// kMaxFrameBodySize, breaks the stream at once, before the peer can make it
// buffer anything. A complete frame whose bytes do not decode as an archive
// breaks it too. A broken reader takes nothing more and gives no frame it
// has not already given.
class IPCFrameReader {
public:
    // Far above any message of the assistant catalogue, far below what the
    // archive format itself allows.
    static constexpr size_t kMaxFrameBodySize = 1u << 20;

    // Takes the next bytes of the stream; false once the stream is broken.
    bool Feed(std::span<const uint8_t> bytes);
    // The oldest complete frame, or null.
    std::unique_ptr<Qor::QorMQ_Msg> Pop();
    bool IsBroken() const { return m_broken; }
    // Why the stream broke.
    const std::string& Error() const { return m_error; }
    // Bytes of an incomplete frame waiting for the rest.
    size_t Pending() const { return m_buffer.size(); }

private:
    bool TakeFrames();
    bool Fail(std::string reason);

    std::vector<uint8_t> m_buffer;
    std::deque<std::unique_ptr<Qor::QorMQ_Msg>> m_frames;
    bool m_broken { false };
    std::string m_error;
};

} // namespace ttn_ipc

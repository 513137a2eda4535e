/*
 * Encodes a call as one string of bytes and decodes it again from pieces of any size. A frame is
 * the magic, the operation's length in 4 bytes, the argument's length in 8, then the two texts.
 * encode() builds it whole, while Reader::feed() works through header, operation and argument,
 * keeping its progress between calls. A reader that has reached fail() stays Malformed.
 */
#include "base/LocalConnectionFrame.h"

#include <algorithm>

namespace base {

namespace {

void appendLittleEndian(std::string& out, uint64_t value, size_t bytes)
{
    // Lowest byte first, whatever the machine's own order: 300 in 4 bytes becomes 2C 01 00 00.
    for (size_t i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

uint64_t readLittleEndian(std::string_view in, size_t bytes)
{
    uint64_t value = 0;
    // Without the unsigned char step, a byte from 0x80 up could be sign-extended over the rest of
    // the value.
    for (size_t i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

} // namespace

bool LocalConnectionFrame::isValidOperation(std::string_view operation)
{
    if (operation.empty() || operation.size() > kMaxOperationSize)
        return false;
    // Printable ASCII without the space. Where char is signed, bytes from 0x80 up are negative and
    // fail the first test.
    return std::all_of(operation.begin(), operation.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::optional<std::string> LocalConnectionFrame::encode(const LocalConnectionCall& call)
{
    if (!isValidOperation(call.operation) || call.argument.size() > kMaxArgumentSize)
        return std::nullopt;
    std::string frame(kMagic);
    appendLittleEndian(frame, call.operation.size(), 4);
    appendLittleEndian(frame, call.argument.size(), 8);
    frame += call.operation;
    frame += call.argument;
    return frame;
}

LocalConnectionFrame::Reader::State LocalConnectionFrame::Reader::fail(std::string reason)
{
    m_error = std::move(reason);
    m_call = {};
    return m_state = State::Malformed;
}

LocalConnectionFrame::Reader::State LocalConnectionFrame::Reader::readHeader()
{
    if (std::string_view(m_header).substr(0, kMagic.size()) != kMagic)
        return fail("not a call");
    m_operationSize = static_cast<size_t>(readLittleEndian(std::string_view(m_header).substr(4), 4));
    m_argumentSize = readLittleEndian(std::string_view(m_header).substr(8), 8);
    // Both lengths are checked before any text is taken. Only the operation is reserved ahead; the
    // argument grows with the bytes that arrive, not with the length claimed.
    if (m_operationSize == 0 || m_operationSize > kMaxOperationSize)
        return fail("bad operation length");
    if (m_argumentSize > kMaxArgumentSize)
        return fail("argument too large");
    m_haveHeader = true;
    m_call.operation.reserve(m_operationSize);
    return State::NeedMore;
}

LocalConnectionFrame::Reader::State LocalConnectionFrame::Reader::feed(std::string_view bytes)
{
    // A frame ends exactly at its last byte, so anything more turns even a complete call into
    // Malformed.
    if (m_state != State::NeedMore)
        return bytes.empty() ? m_state : fail("bytes after the call");
    if (!m_haveHeader) {
        const size_t take = std::min(bytes.size(), kHeaderSize - m_header.size());
        m_header.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (m_header.size() < kHeaderSize)
            return State::NeedMore;
        if (readHeader() == State::Malformed)
            return m_state;
    }
    if (m_call.operation.size() < m_operationSize) {
        const size_t take = std::min(bytes.size(), m_operationSize - m_call.operation.size());
        m_call.operation.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (m_call.operation.size() == m_operationSize && !isValidOperation(m_call.operation))
            return fail("bad operation name");
    }
    // While the operation is incomplete it has used up `bytes`, so nothing is taken for the
    // argument too early.
    const size_t wanted = static_cast<size_t>(m_argumentSize) - m_call.argument.size();
    const size_t take = std::min(bytes.size(), wanted);
    m_call.argument.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (!bytes.empty())
        return fail("bytes after the call");
    // With an empty argument this holds as soon as the operation is whole.
    if (m_call.operation.size() == m_operationSize && m_call.argument.size() == m_argumentSize)
        m_state = State::Complete;
    return m_state;
}

} // namespace base

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// One call of a peer on a local connection's root object: the operation's
// name and its one argument, as bytes.
struct LocalConnectionCall {
    std::string operation;
    std::string argument;
    bool operator==(const LocalConnectionCall&) const = default;
};

// How a call travels over a local connection's stream: the magic "VLC1", the
// operation name's length (4 bytes) and the argument's length (8 bytes), both
// little-endian, then the name and the argument. A name is 1 to
// kMaxOperationSize printable ASCII characters; an argument is at most
// kMaxArgumentSize bytes. The reader takes the stream in pieces as they come
// and stops at the first byte that cannot belong to a call.
class LocalConnectionFrame {
public:
    static constexpr std::string_view kMagic = "VLC1";
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kMaxOperationSize = 256;
    static constexpr size_t kMaxArgumentSize = 64u * 1024 * 1024;

    // Nullopt for a call that no reader would accept.
    static std::optional<std::string> encode(const LocalConnectionCall& call);
    static bool isValidOperation(std::string_view operation);

    // Reads one call from a stream.
    class Reader {
    public:
        enum class State { NeedMore, Complete, Malformed };

        // Takes the next bytes of the stream; bytes past the end of the call
        // make it malformed (a connection carries one call).
        State feed(std::string_view bytes);
        State state() const { return m_state; }
        // The call, once complete.
        const LocalConnectionCall& call() const { return m_call; }
        // Why the stream was refused, once malformed.
        const std::string& error() const { return m_error; }

    private:
        State fail(std::string reason);
        State readHeader();

        State m_state { State::NeedMore };
        std::string m_header;
        size_t m_operationSize { 0 };
        uint64_t m_argumentSize { 0 };
        bool m_haveHeader { false };
        LocalConnectionCall m_call;
        std::string m_error;
    };
};

} // namespace base

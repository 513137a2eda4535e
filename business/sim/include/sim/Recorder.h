#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "sim/CallLog.h"
#include "sim/RecordedOperations.h"

namespace sim {

// What every simulated object uses to write its calls into the shared log,
// tagged with the object it is when there are several of its kind. A call is
// recorded through the operation's member pointer, which gives its table,
// slot and name:
//     m_recorder.log<&IQorConfMgrAPI::HandleUserCmd>(cmd, userId);
class Recorder {
public:
    explicit Recorder(CallLog& log, std::string object = {})
        : m_log(log)
        , m_object(std::move(object))
    {
    }

    // The arguments are the operation's parameters in order, leaving out its
    // out-parameters, with their exact types.
    template <auto Op, class... Args>
    void log(const Args&... args) const
    {
        if (!m_log.wantsRecords())
            return m_log.count();
        logWithText<Op>(formatArguments(args...), args...);
    }

    // As log, with the arguments at the positions given written as "***" in
    // the readable line: passwords, tokens and codes never reach a transcript.
    // The typed values keep them, for the tests.
    template <auto Op, size_t... Secret, class... Args>
    void logSecret(const Args&... args) const
    {
        if (!m_log.wantsRecords())
            return m_log.count();
        std::vector<std::string> parts { formatArgument(args)... };
        ((parts[Secret] = "\"***\""), ...);
        std::string text;
        for (const std::string& part : parts)
            text += (text.empty() ? "" : ", ") + part;
        logWithText<Op>(std::move(text), args...);
    }

    // As log, with a readable line the caller wrote.
    template <auto Op, class... Args>
    void logWithText(std::string text, const Args&... args) const
    {
        using M = decltype(Op);
        using Values = ArgumentsOf<M>;
        static_assert(std::is_same_v<std::tuple<std::decay_t<Args>...>, Values>,
                      "record the operation's own arguments, in order, without its out-parameters");
        static_assert(noCharPointers(static_cast<Values*>(nullptr)),
                      "a char pointer argument would dangle in the log: record it as text");
        (void)RecordedOperation<Op>::registered;
        // Read from the signature once, when compiled, not on every call.
        static constexpr std::string_view kTable = typeName<TableOf<M>>();
        static constexpr std::string_view kOperation = memberName<Op>();
        m_log.add({ operationKey(Op), std::string(kTable), std::string(kOperation), std::move(text), Values(args...), m_object });
    }

    CallLog& callLog() const { return m_log; }

private:
    template <class... T>
    static constexpr bool noCharPointers(std::tuple<T...>*)
    {
        return (!(std::is_same_v<T, const char*> || std::is_same_v<T, char*>) && ...);
    }

    CallLog& m_log;
    std::string m_object;
};

} // namespace sim

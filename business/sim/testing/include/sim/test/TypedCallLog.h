#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sim/CallLog.h"
#include "sim/RecordedOperations.h"

namespace sim::test {

// One recorded call of a known operation: its arguments as their own types
// (the operation's parameters, decayed, without out-parameters), the object
// that answered where there are several of a kind, and the line the host
// prints for it.
template <class Arguments>
struct TypedCall {
    Arguments arguments {};
    std::string object;
    std::string text;

    template <size_t N>
    const auto& arg() const { return std::get<N>(arguments); }
};

// The test's view of the call log, asked by member pointer:
//     EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(3, 16778240u));
// Asking for an operation the simulated layer never records (a reserved
// slot, an operation its object does not implement, a non-virtual member)
// fails the test, so a check that no call was made cannot pass by asking for
// the wrong thing.
class TypedCallLog {
public:
    explicit TypedCallLog(CallLog& log)
        : m_log(log)
    {
    }

    template <class M>
    std::vector<TypedCall<ArgumentsOf<M>>> calls(M operation) const
    {
        std::vector<TypedCall<ArgumentsOf<M>>> result;
        if (!isRecorded(operation))
            return result;
        for (const CallRecord& record : m_log.calls(operationKey(operation)))
            result.push_back(typed<M>(record));
        return result;
    }

    // The calls made on one object of a kind of which there are several
    // (e.g. "user 7").
    template <class M>
    std::vector<TypedCall<ArgumentsOf<M>>> calls(M operation, const std::string& object) const
    {
        auto result = calls(operation);
        std::erase_if(result, [&](const auto& call) { return call.object != object; });
        return result;
    }

    template <class M>
    size_t count(M operation) const { return calls(operation).size(); }

    // The latest call; a test failure, and empty arguments, when there was none.
    template <class M>
    TypedCall<ArgumentsOf<M>> last(M operation) const
    {
        auto found = calls(operation);
        if (!found.empty())
            return found.back();
        if (RecordedOperations::find(operationKey(operation)))
            ADD_FAILURE() << "no call of " << describe(operation) << " was recorded";
        return {};
    }

    // The untyped log.
    std::vector<CallRecord> entries() const { return m_log.entries(); }
    std::vector<std::string> lines() const { return m_log.lines(); }
    size_t size() const { return m_log.size(); }
    void clear() { m_log.clear(); }
    CallLog& log() const { return m_log; }

private:
    template <class M>
    static std::string describe(M operation)
    {
        const auto info = RecordedOperations::find(operationKey(operation));
        const std::string table(typeName<TableOf<M>>());
        return info ? table + "::" + std::string(info->name) : table + " slot " + std::to_string(operationKey(operation).slot);
    }

    template <class M>
    static bool isRecorded(M operation)
    {
        const OperationKey key = operationKey(operation);
        if (key.slot == Qor::kNotVirtual) {
            ADD_FAILURE() << "a non-virtual member of " << typeName<TableOf<M>>() << " is no business operation";
            return false;
        }
        if (RecordedOperations::find(key))
            return true;
        ADD_FAILURE() << describe(operation)
                      << " is not an operation the simulated business layer records: it is reserved or its "
                         "simulated object does not implement it";
        return false;
    }

    template <class M>
    static TypedCall<ArgumentsOf<M>> typed(const CallRecord& record)
    {
        TypedCall<ArgumentsOf<M>> call { {}, record.object, record.text() };
        if (const auto* values = std::any_cast<ArgumentsOf<M>>(&record.values))
            call.arguments = *values;
        else
            ADD_FAILURE() << record.text() << " was recorded with arguments of other types";
        return call;
    }

    CallLog& m_log;
};

} // namespace sim::test

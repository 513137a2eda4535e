#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "sim/Operation.h"

namespace sim {

// An operation the simulated business layer records.
struct OperationInfo {
    OperationKey key;
    std::string_view table;
    std::string_view name;
    // Calls the operation on an object of its table (passed as that table's
    // pointer) with value-initialised arguments: null objects, zeros, empty
    // texts. The layer's own tests reach every recorded operation through it.
    void (*callWithDefaults)(void* object) { nullptr };
    // Whether the operation answers a value (it is not void).
    bool answersValue { false };
};

// Every operation the simulated layer records, known before any call is
// made: each is added when the program starts, by the recording of it in the
// simulated object's code (see Recorder::log), so the list is never kept by
// hand. A test asking for an operation missing here asks for a call that can
// never be recorded.
class RecordedOperations {
public:
    static bool add(const OperationInfo& info);
    static std::optional<OperationInfo> find(const OperationKey& key);
    static std::vector<OperationInfo> all();
};

namespace detail {

template <auto Op>
void callWithDefaults(void* object)
{
    using M = decltype(Op);
    auto* target = static_cast<TableOf<M>*>(object);
    typename MemberTraits<M>::AllValues values {};
    std::apply([&](auto&... value) { (target->*Op)(value...); }, values);
}

} // namespace detail

template <auto Op>
OperationInfo describeOperation()
{
    using M = decltype(Op);
    return { operationKey(Op), typeName<TableOf<M>>(), memberName<Op>(), &detail::callWithDefaults<Op>,
             !std::is_void_v<typename MemberTraits<M>::Return> };
}

// Referring to `registered` adds the operation at start-up.
template <auto Op>
struct RecordedOperation {
    static inline const bool registered = RecordedOperations::add(describeOperation<Op>());
};

} // namespace sim

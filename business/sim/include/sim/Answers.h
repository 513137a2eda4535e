#pragma once

#include <any>
#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "sim/Operation.h"
#include "sim/Recorder.h"

namespace sim {

// What a simulated object answers, kept per operation: a getter answers the
// value last set for it (by a test, or by the object's own setter), or its
// type's empty value. The value lives as long as the object, so a getter can
// answer it by reference.
class Answers {
public:
    template <class M>
    using ValueOf = std::decay_t<typename MemberTraits<M>::Return>;

    template <class M, class V>
    void set(M operation, V&& value)
    {
        m_values[key(operation)] = static_cast<ValueOf<M>>(std::forward<V>(value));
    }

    template <class M>
    ValueOf<M>& get(M operation)
    {
        std::any& value = m_values[key(operation)];
        if (!value.has_value())
            value = ValueOf<M> {};
        return *std::any_cast<ValueOf<M>>(&value);
    }

private:
    template <class M>
    static std::pair<std::type_index, size_t> key(M operation)
    {
        const OperationKey found = operationKey(operation);
        return { found.table, found.slot };
    }

    std::map<std::pair<std::type_index, size_t>, std::any> m_values;
};

// Logs a call of a plain query and gives the answer kept for it.
template <auto Op, class... Args>
auto& logAndAnswer(const Recorder& recorder, Answers& answers, const Args&... args)
{
    recorder.template log<Op>(args...);
    return answers.get(Op);
}

} // namespace sim

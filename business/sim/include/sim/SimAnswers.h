#pragma once

#include <any>
#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "sim/Operation.h"
#include "sim/Recorder.h"

namespace sim {

namespace detail {
template <class M>
struct ResultTraits;
template <class C, class R, class... P>
struct ResultTraits<R (C::*)(P...)> {
    using type = R;
};
} // namespace detail

// What the plain queries of a simulated object answer, set by a test per
// operation and read by the object as it answers:
//     confContext().answers().set<&IQorConfContext::IsChatOff>(true);
// An operation never set answers its value-initialised result (NO, 0, an
// empty text, null). A reference result refers to the value kept here.
class SimAnswers {
public:
    template <auto Op>
    using Result = std::remove_cvref_t<typename detail::ResultTraits<decltype(Op)>::type>;

    template <auto Op>
    void set(Result<Op> value)
    {
        m_values[key<Op>()] = std::move(value);
    }

    template <auto Op>
    const Result<Op>& get() const
    {
        static const Result<Op> none {};
        const auto found = m_values.find(key<Op>());
        if (found == m_values.end())
            return none;
        return *std::any_cast<Result<Op>>(&found->second);
    }

private:
    template <auto Op>
    static std::pair<std::type_index, size_t> key()
    {
        const OperationKey k = operationKey(Op);
        return { k.table, k.slot };
    }

    std::map<std::pair<std::type_index, size_t>, std::any> m_values;
};

// Logs a call of a plain query and gives the answer set for it.
template <auto Op, class... Args>
const SimAnswers::Result<Op>& logAndAnswer(const Recorder& recorder, const SimAnswers& answers, const Args&... args)
{
    recorder.template log<Op>(args...);
    return answers.get<Op>();
}

} // namespace sim

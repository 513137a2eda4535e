#pragma once

#include <any>
#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "sim/Operation.h"
#include "sim/OwnAnswers.h"
#include "sim/Recorder.h"

namespace sim {

// What a simulated object answers, kept per operation: a getter answers the
// value last set for it (by a test, or by the object's own setter), or its
// type's empty value (NO, 0, an empty text, null). The value lives as long as
// the object, so a getter can answer it by reference:
//     confContext().answers().set(&IQorConfContext::IsChatOff, true);
// An operation the object answers from its own state (see OwnAnswers) takes
// no answer: setting one throws std::logic_error naming what to use instead,
// which a test reports as its failure, so no test believes it changed what
// it did not.
class Answers {
public:
    template <class M>
    using ValueOf = std::decay_t<typename MemberTraits<M>::Return>;

    Answers() = default;
    explicit Answers(const OwnAnswers& own)
        : m_own(&own)
    {
    }

    template <class M, class V>
    void set(M operation, V&& value)
    {
        refuseOwnAnswer(operationKey(operation));
        Entry& entry = m_entries[key(operation)];
        entry.value = static_cast<ValueOf<M>>(std::forward<V>(value));
        entry.set = true;
    }

    template <class M>
    ValueOf<M>& get(M operation)
    {
        Entry& entry = m_entries[key(operation)];
        ++entry.asked;
        if (!entry.value.has_value())
            entry.value = ValueOf<M> {};
        return *std::any_cast<ValueOf<M>>(&entry.value);
    }

    // The answer set for the operation, or null when none was: for an
    // operation that follows the object's own state unless told otherwise.
    template <class M>
    const ValueOf<M>* answerSet(M operation)
    {
        Entry& entry = m_entries[key(operation)];
        ++entry.asked;
        return entry.set ? std::any_cast<ValueOf<M>>(&entry.value) : nullptr;
    }

    // The operations this object answers from its own state.
    const OwnAnswers& ownAnswers() const;
    // How many times an answer was read for the operation (by get or
    // answerSet): the layer's own tests see through it which operations
    // answer from here.
    size_t timesAsked(const OperationKey& operation) const;

private:
    using Key = std::pair<std::type_index, size_t>;

    template <class M>
    static Key key(M operation)
    {
        const OperationKey found = operationKey(operation);
        return { found.table, found.slot };
    }

    // Throws std::logic_error for an operation answered from the object's own state.
    void refuseOwnAnswer(const OperationKey& operation) const;

    // One entry per operation asked or set: one search per call.
    struct Entry {
        std::any value;
        // Whether a test or the object's own setter gave the value.
        bool set { false };
        size_t asked { 0 };
    };

    const OwnAnswers* m_own { nullptr };
    std::map<Key, Entry> m_entries;
};

// Logs a call of a plain query and gives the answer kept for it.
template <auto Op, class... Args>
Answers::ValueOf<decltype(Op)>& logAndAnswer(const Recorder& recorder, Answers& answers, const Args&... args)
{
    recorder.template log<Op>(args...);
    return answers.get(Op);
}

} // namespace sim

#pragma once

#include <cstddef>
#include <utility>

// Moving values in and out of an archive message's fields in declaration
// order (field 1 first), so that a request is filled, and a received message
// passed on, without naming each field.

template <class Message, std::size_t... I, class... Values>
void AssignMessageFields(Message& message, std::index_sequence<I...>, const Values&... values)
{
    ((message.template Value<I + 1>() = values), ...);
}

template <class Message, class... Values>
void AssignMessageFields(Message& message, const Values&... values)
{
    static_assert(sizeof...(Values) == Message::kFieldCount, "one value per field");
    AssignMessageFields(message, std::index_sequence_for<Values...> {}, values...);
}

// Calls `operation` on `target` with every field of `message`, in order.
template <class Message, class Target, class Operation, std::size_t... I>
void CallWithMessageFields(Target& target, Operation operation, const Message& message, std::index_sequence<I...>)
{
    (target.*operation)(message.template Value<I + 1>()...);
}

template <class Message, class Target, class Operation>
void CallWithMessageFields(Target& target, Operation operation, const Message& message)
{
    CallWithMessageFields(target, operation, message, std::make_index_sequence<Message::kFieldCount> {});
}

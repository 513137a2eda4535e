#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "qorlib/SlotIndex.h"

// What the simulated business layer knows of an operation from its member
// pointer alone: the table (the interface class that declares it), its slot
// in that table, its name and the types of its arguments. Recording and
// looking up calls both go through the member pointer, so a slot or a name is
// never written twice.
namespace sim {

// A table and a slot: which operation a call went to.
struct OperationKey {
    std::type_index table { typeid(void) };
    size_t slot { Qor::kNotVirtual };

    bool operator==(const OperationKey&) const = default;
};

namespace detail {

// The text after "Name = " in a compiler's signature of a template, up to the
// next ';' or ']' (GCC and Clang both write their template arguments so).
constexpr std::string_view templateArgument(std::string_view signature, std::string_view name)
{
    const size_t start = signature.find(name) + name.size();
    const size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

} // namespace detail

// The name of a type as written in the source, e.g. "IQorConfMgrAPI".
template <class T>
constexpr std::string_view typeName()
{
    return detail::templateArgument(__PRETTY_FUNCTION__, "T = ");
}

// The name of a member as written in its declaration, e.g. "HandleUserCmd".
template <auto Member>
constexpr std::string_view memberName()
{
    const std::string_view pointer = detail::templateArgument(__PRETTY_FUNCTION__, "Member = ");
    return pointer.substr(pointer.rfind("::") + 2);
}

// An out-parameter (a reference the operation writes) carries an answer, not
// an argument, so it is not part of what a call records.
template <class P>
constexpr bool isOutParameter = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

namespace detail {

template <class... P>
struct Inputs;
template <>
struct Inputs<> {
    using type = std::tuple<>;
};
template <class P, class... Rest>
struct Inputs<P, Rest...> {
    using rest = typename Inputs<Rest...>::type;
    template <class... R>
    static std::tuple<std::decay_t<P>, R...> prepend(std::tuple<R...>);
    using type = std::conditional_t<isOutParameter<P>, rest, decltype(prepend(std::declval<rest>()))>;
};

} // namespace detail

template <class M>
struct MemberTraits;

template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...)> {
    using Table = C;
    using Return = R;
    // One value of each parameter's type, out-parameters included.
    using AllValues = std::tuple<std::decay_t<P>...>;
    // The values a call records: each parameter but the out-parameters, decayed.
    using Arguments = typename detail::Inputs<P...>::type;
};

template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) const> : MemberTraits<R (C::*)(P...)> { };

template <class M>
using ArgumentsOf = typename MemberTraits<M>::Arguments;
template <class M>
using TableOf = typename MemberTraits<M>::Table;

template <class M>
OperationKey operationKey(M member)
{
    return { typeid(TableOf<M>), Qor::slotIndex(member) };
}

} // namespace sim

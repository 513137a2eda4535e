#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace confui::test {

// What a stand-in knows of one of its class's operations, from the
// operation's member pointer: its result and the function a test gives for it.
template <class Member>
struct MemberTraits;

template <class Class, class Result_, class... Args>
struct MemberTraits<Result_ (Class::*)(Args...)> {
    using Result = Result_;
    using Function = std::function<Result_(Args...)>;
    using Hook = std::function<void(Args...)>;
};

template <class Class, class Result_, class... Args>
struct MemberTraits<Result_ (Class::*)(Args...) const> : MemberTraits<Result_ (Class::*)(Args...)> { };

// A real `Base` whose virtual operations a test can replace one at a time,
// keyed by the operation's member pointer; everything not replaced is the
// real thing. The final stand-in classes (UIMgrStandIn, MainUIMgrStandIn and
// the two factories) override every virtual operation of their base with one
// line that goes through route().
//
//   swap(&Base::x, object)       x() hands out `object` (a manager, a window)
//   answer(&Base::x, value)      x(...) answers `value`, whatever it is asked
//   answerWith(&Base::x, fn)     x(args) answers fn(args)
//   watch(&Base::x, hook)        x(args) calls hook(args) (or hook()) in place of the real x
//   watchThrough(&Base::x, hook) x(args) calls the hook, then the real x (and answers as it does)
//   restore(&Base::x)            x is the real one again
//
// A later swap, answer or watch of the same operation replaces the earlier one.
template <class Base>
class StandIn : public Base {
public:
    template <class Member, class Object>
    void swap(Member member, Object object)
    {
        answer(member, std::move(object));
    }

    template <class Member, class Value>
    void answer(Member member, Value value)
    {
        using Result = typename MemberTraits<Member>::Result;
        static_assert(!std::is_void_v<Result>, "an operation without a result is watched, not answered");
        std::decay_t<Result> stored(std::move(value));
        using Function = typename MemberTraits<Member>::Function;
        set(member, Function([stored = std::move(stored)](const auto&...) -> Result { return stored; }), false);
    }

    template <class Member, class Function>
    void answerWith(Member member, Function function)
    {
        set(member, typename MemberTraits<Member>::Function(std::move(function)), false);
    }

    template <class Member, class Hook>
    void watch(Member member, Hook hook)
    {
        static_assert(std::is_void_v<typename MemberTraits<Member>::Result>,
                      "a watched operation without its real one has no answer: use answerWith");
        set(member, hookOf<Member>(std::move(hook)), false);
    }

    template <class Member, class Hook>
    void watchThrough(Member member, Hook hook)
    {
        set(member, hookOf<Member>(std::move(hook)), true);
    }

    template <class Member>
    void restore(Member member)
    {
        m_replaced.erase(keyOf(member));
    }

protected:
    using Base::Base;

    // What `member` does now: the test's replacement when there is one, else
    // `real` (the base's own operation, called without virtual dispatch).
    template <class Member, class Real, class... Args>
    auto route(Member member, Real&& real, Args&&... args) const -> typename MemberTraits<Member>::Result
    {
        using Traits = MemberTraits<Member>;
        using Result = typename Traits::Result;
        auto found = m_replaced.find(keyOf(member));
        if (found == m_replaced.end())
            return static_cast<Result>(real());
        const Replacement& replacement = found->second;
        if (replacement.thenReal) {
            std::any_cast<const typename Traits::Hook&>(replacement.function)(args...);
            return static_cast<Result>(real());
        }
        if constexpr (std::is_void_v<Result>)
            std::any_cast<const typename Traits::Hook&>(replacement.function)(args...);
        else
            return static_cast<Result>(std::any_cast<const typename Traits::Function&>(replacement.function)(args...));
    }

private:
    struct Replacement {
        std::any function;
        bool thenReal { false };
    };

    // A member pointer's bytes name the operation: two pointers to the same
    // operation of a class are equal bit for bit.
    template <class Member>
    static std::string keyOf(Member member)
    {
        std::string key(sizeof member, '\0');
        std::memcpy(key.data(), &member, sizeof member);
        return key;
    }

    template <class Member, class Hook>
    static typename MemberTraits<Member>::Hook hookOf(Hook hook)
    {
        using Wanted = typename MemberTraits<Member>::Hook;
        if constexpr (std::is_constructible_v<Wanted, Hook>)
            return Wanted(std::move(hook));
        else
            return Wanted([hook = std::move(hook)](const auto&...) { hook(); });
    }

    template <class Member, class Stored>
    void set(Member member, Stored stored, bool thenReal)
    {
        m_replaced[keyOf(member)] = Replacement { std::any(std::move(stored)), thenReal };
    }

    std::map<std::string, Replacement> m_replaced;
};

} // namespace confui::test

#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Object.h"
#include "ui/TargetAction.h"

namespace ui {

namespace detail {

// What a member function used as an action takes: nothing (`void onX()`) or
// the sender (`void onX(Button&)`, or a base of it such as `Control&`).
template <class Method>
struct ActionMethod;
template <class Owner>
struct ActionMethod<void (Owner::*)()> {
    using Parameter = void;
};
template <class Owner>
struct ActionMethod<void (Owner::*)() const> {
    using Parameter = void;
};
template <class Owner, class Parameter_>
struct ActionMethod<void (Owner::*)(Parameter_&)> {
    using Parameter = Parameter_;
};
template <class Owner, class Parameter_>
struct ActionMethod<void (Owner::*)(Parameter_&) const> {
    using Parameter = Parameter_;
};

// A member action fits an object that sends actions when it takes no sender
// or takes the object's own type or one of its bases.
template <class Method, class Bound>
concept ActionMethodFor = std::is_void_v<typename ActionMethod<Method>::Parameter>
    || std::is_base_of_v<typename ActionMethod<Method>::Parameter, Bound>;

} // namespace detail

// An action that calls `method` on `owner` while the owner lives and does
// nothing once it is gone; the owner is not retained. A method that takes a
// more derived type than the action's sender is called only when the sender
// is of that type (an action moved to another kind of control is dropped).
template <class Sender, class Owner, class Method>
typename TargetAction<Sender>::Handler weakAction(const std::shared_ptr<Owner>& owner, Method method)
{
    using Parameter = typename detail::ActionMethod<Method>::Parameter;
    std::weak_ptr<Owner> weak = owner;
    return [weak, method](Sender& sender) {
        auto strong = weak.lock();
        if (!strong)
            return;
        if constexpr (std::is_void_v<Parameter>)
            ((*strong).*method)();
        else if constexpr (std::is_base_of_v<Parameter, Sender>)
            ((*strong).*method)(sender);
        else if (auto* typed = dynamic_cast<Parameter*>(&sender))
            ((*strong).*method)(*typed);
    };
}

// Wires a control, a menu item or anything else with target-action in one
// call: the action calls `method` on `owner`, named by `selector` ("onSave:"),
// and the owner becomes the (weak) target. Once the owner is gone the action
// is no longer sent, so a controller that goes while its controls live on
// leaves nothing behind. Binding again replaces the binding.
//     ui::bindAction(m_saveButton, self<Controller>(), &Controller::onSave, "onSave:");
template <class Bound, std::derived_from<base::Object> Owner, detail::ActionMethodFor<Bound> Method>
void bindAction(const std::shared_ptr<Bound>& sender, const std::shared_ptr<Owner>& owner, Method method,
                std::string selector)
{
    if (!sender)
        return;
    using Sender = typename Bound::Action::SenderType;
    sender->setAction(weakAction<Sender>(owner, method), std::move(selector));
    sender->setTarget(owner);
}

// The same for the action a table sends on a double click; the table's target
// is the owner.
template <class Table, std::derived_from<base::Object> Owner, detail::ActionMethodFor<Table> Method>
void bindDoubleAction(const std::shared_ptr<Table>& table, const std::shared_ptr<Owner>& owner, Method method,
                      std::string selector)
{
    if (!table)
        return;
    using Sender = typename Table::Action::SenderType;
    table->setDoubleAction(weakAction<Sender>(owner, method), std::move(selector));
    table->setTarget(owner);
}

} // namespace ui

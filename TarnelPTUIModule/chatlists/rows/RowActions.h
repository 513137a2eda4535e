#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Control.h"

namespace chatlists {

// Wires a control of a row to one of the row's actions, which take their
// sender as an object (callers other than the control may send them too);
// the row is not retained.
template <class Row>
void bindRowAction(const std::shared_ptr<ui::Control>& control, const std::shared_ptr<Row>& row,
                   void (Row::*action)(const base::Object*), std::string selector)
{
    std::weak_ptr<Row> weak = row;
    control->setAction(
        [weak, action](ui::Control& sender) {
            if (auto owner = weak.lock())
                ((*owner).*action)(&sender);
        },
        std::move(selector));
}

} // namespace chatlists

#pragma once

#include <functional>
#include <memory>

#include "base/Value.h"

namespace ui {

class Control;

// Key-value observation of a control's value: the callback is given every
// value the control stores from then on (set by code or typed), while both
// the control and the observer live. An observer is removed by the identity
// it was added with.
using ValueObserverCallback = std::function<void(const base::Value& newValue)>;
void addValueObserver(Control& control, const std::shared_ptr<const void>& observer, ValueObserverCallback callback);
void removeValueObserver(const Control& control, const void* observer);

namespace detail {
// Told by the control each time it stores a value.
void controlStoredValue(const Control& control, const base::Value& value);
} // namespace detail

} // namespace ui

#include "ui/ValueObservation.h"

#include <algorithm>
#include <vector>

#include "base/Singleton.h"
#include "ui/Control.h"
#include "ui/ObserverList.h"

namespace ui {
namespace {

// Controls are few that anybody observes: a list, each entry holding its
// control weakly so that a new control at a freed address is not confused
// with the old one.
struct ObservedControl {
    const Control* address { nullptr };
    std::weak_ptr<const base::Object> control;
    std::shared_ptr<ObserverList<const base::Value&>> observers;
};

struct ObservedControls {
    std::vector<ObservedControl> entries;
};

// Empty when the process state was reset (the singleton released).
std::vector<ObservedControl>& observedControls()
{
    static base::Singleton<ObservedControls> instance([] { return std::make_shared<ObservedControls>(); });
    static std::vector<ObservedControl> none;
    auto* controls = instance.get();
    return controls ? controls->entries : (none.clear(), none);
}

void dropGoneControls()
{
    std::erase_if(observedControls(), [](const ObservedControl& entry) { return entry.control.expired() || entry.observers->empty(); });
}

std::shared_ptr<ObserverList<const base::Value&>> observersOf(const Control& control)
{
    for (const auto& entry : observedControls())
        if (entry.address == &control && !entry.control.expired())
            return entry.observers;
    return nullptr;
}

} // namespace

void addValueObserver(Control& control, const std::shared_ptr<const void>& observer, ValueObserverCallback callback)
{
    dropGoneControls();
    auto observers = observersOf(control);
    if (!observers) {
        observers = std::make_shared<ObserverList<const base::Value&>>();
        observedControls().push_back({ &control, control.weak_from_this(), observers });
    }
    observers->add(observer, std::move(callback));
}

void removeValueObserver(const Control& control, const void* observer)
{
    if (auto observers = observersOf(control))
        observers->remove(observer);
    dropGoneControls();
}

namespace detail {

void controlStoredValue(const Control& control, const base::Value& value)
{
    if (observedControls().empty())
        return;
    // The list stays alive while its observers are told; one may set the value again.
    if (auto observers = observersOf(control)) {
        const base::Value stored = value;
        observers->notify(stored);
    }
}

} // namespace detail
} // namespace ui

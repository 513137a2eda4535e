#pragma once

#include <cstddef>

#include "base/Object.h"
#include "ui/Forward.h"

// The account's meeting tracking fields, shown as rows in a window's
// tracking-fields box.
//
// Not built yet: only what the schedule window asks of it, doing nothing.
class vmTrackingFieldsController : public base::Object {
public:
    virtual void initTrackingFieldItemListWithUserProfile(const ui::ViewRef& /*parentView*/) { }
    // The number of rows.
    virtual size_t trackingFieldItemCount() const { return 0; }
    virtual void initialItems() { }
    virtual bool missedRequiredTrackingFields() const { return false; }
    virtual void cleanup() { }

protected:
    vmTrackingFieldsController() = default;
};

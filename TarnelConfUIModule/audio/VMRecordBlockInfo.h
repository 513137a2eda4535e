#pragma once

#include <cstdint>

#include "ui/Geometry.h"

// One block of the recording layout: where a video shows, measured from the
// top-left corner of its window, and whose video it is.
struct VMRecordBlockInfo {
    ui::Rect viewRect {};
    int32_t userId { 0 };

    bool operator==(const VMRecordBlockInfo&) const = default;
};

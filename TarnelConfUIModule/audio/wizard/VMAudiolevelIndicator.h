#pragma once

#include <memory>

#include "ui/LevelIndicator.h"

// The wizard's level meter: 15 rounded segments, as many lit as the level
// reaches (all at 10 of 10, one at 1), the rest faint.
class VMAudiolevelIndicator : public ui::LevelIndicator {
public:
    static constexpr int kSegments = 15;

    static std::shared_ptr<VMAudiolevelIndicator> create(const ui::Rect& frame);
    // The number of lit segments for the current value.
    int litSegments() const;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMAudiolevelIndicator(const ui::Rect& frame) : ui::LevelIndicator(frame) { }
};

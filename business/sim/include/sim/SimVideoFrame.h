#pragma once

#include <memory>

#include "ui/View.h"

namespace sim {

// The picture the simulated video interface draws for a received video: a
// plain dark frame filling the view it was asked to draw into, below
// everything the view holds of its own, following the view's size.
class SimVideoFrame : public ui::View {
public:
    // Puts a frame into `host` unless one is there; answers the frame.
    static std::shared_ptr<SimVideoFrame> showIn(ui::View& host);
    // Takes the frame out of `host`; nothing when there is none.
    static void removeFrom(ui::View& host);
    // The frame in `host`, null for none.
    static std::shared_ptr<SimVideoFrame> findIn(const ui::View& host);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

} // namespace sim

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/View.h"

// Stacks row views one above the other under a header view, at most five
// rows visible and the rest scrolled; its own size follows what it shows,
// and the file transfer window sizes itself from it.
//
// Not built yet: create() makes none (the file transfer window then shows
// no rows) unless a test put its own maker in place.
class VMFileTransmissionStackView : public ui::View {
public:
    using Maker = std::function<std::shared_ptr<VMFileTransmissionStackView>(const std::vector<ui::ViewRef>&)>;

    static constexpr uint64_t maxVisibelViewNumber = 5;

    // initWithViews: with a zero frame; nil until the stack is built.
    static std::shared_ptr<VMFileTransmissionStackView> create(const std::vector<ui::ViewRef>& views);
    static void setMakerForTesting(Maker maker);

    virtual void setViews(const std::vector<ui::ViewRef>& /*views*/) { }
    virtual void setHeaderView(const ui::ViewRef& /*header*/) { }
    virtual ui::ViewRef headerView() { return nullptr; }
    // Lays the header and the rows out and sets its own frame.
    virtual void update() { }
    // 0 at full size, 1 with only the header shown.
    virtual uint64_t status() { return 0; }
    virtual void zoomToFullSize() { }
    virtual void zoomToHeaderOnly() { }

protected:
    explicit VMFileTransmissionStackView(const ui::Rect& frame) : ui::View(frame) { }
};

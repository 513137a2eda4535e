#pragma once

#include <memory>

#include "ui/ScrollView.h"

// A scroll view whose scrollers always float over the content: whatever
// scroller style is asked for, the overlay style applies.
class VMChatAlwaysOverlayScrollView : public ui::ScrollView {
public:
    static std::shared_ptr<VMChatAlwaysOverlayScrollView> create(const ui::Rect& frame = {});

    void setScrollerStyle(ui::ScrollerStyle style) override;

protected:
    explicit VMChatAlwaysOverlayScrollView(const ui::Rect& frame) : ui::ScrollView(frame) { }
    // The second step of create, for subclasses too: the clip view and the overlay scrollers.
    static void setUp(VMChatAlwaysOverlayScrollView& view);
};

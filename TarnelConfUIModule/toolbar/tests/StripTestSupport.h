#pragma once

// The indicator strip over the video of a ready meeting: the strip the
// meeting's own toolbar controller made, in the meeting window.

#include <memory>

#include "ToolbarTipsTestSupport.h"
#include "VCommonUI/VMButton.h"
#include "toolbar/VPConfButtonContainer.h"

namespace confui::test {

// A ready meeting of the local user alone (an attendee), its window 800 x 600
// at (100, 100), with the meeting's own strip.
class StripTest : public ToolbarTipsTest {
public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;

protected:
    static VPConfButtonContainer& strip() { return *managers::toolbarController()->buttonContainer(); }
    static ui::ViewRef element(long tag) { return strip().viewWithTag(tag); }
    static bool shows(long tag)
    {
        ui::ViewRef view = element(tag);
        return view && !view->isHidden();
    }
    static void resize(long tag, double width, double height)
    {
        ui::Rect frame = element(tag)->frame();
        frame.size = { width, height };
        element(tag)->setFrame(frame);
    }
    // A button of the strip (the toolbar's own buttons are not asked here).
    static std::shared_ptr<VMButton> button(long tag) { return std::dynamic_pointer_cast<VMButton>(element(tag)); }
};

} // namespace confui::test

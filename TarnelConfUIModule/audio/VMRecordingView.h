#pragma once

#include <memory>
#include <string>

#include "ui/Geometry.h"
#include "ui/View.h"

// The indicator strip's view of my own recording: a blinking record icon,
// the recording or paused text and the pause/resume and stop buttons.
//
// Not built yet: the strip makes, shows and hides it; its own operations do
// nothing.
class VMRecordingView : public ui::View {
public:
    static std::shared_ptr<VMRecordingView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VMRecordingView>(new VMRecordingView(frame));
    }
    virtual void updateUI() { }
    virtual void setRecordImage(const std::string& /*imageName*/) { }
    virtual void showActionBtn() { }
    virtual void hideActionBtn() { }
    virtual void cleanUp() { }

protected:
    explicit VMRecordingView(const ui::Rect& frame) : ui::View(frame) { }
};

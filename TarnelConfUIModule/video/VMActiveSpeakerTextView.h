#pragma once

#include <memory>

#include "ui/View.h"

// The "Talking:" line naming the active speaker.
//
// Not built yet: the view is there, empty, so that its owners can place, show
// and hide it; naming the speaker does nothing.
class VMActiveSpeakerTextView : public ui::View {
public:
    static std::shared_ptr<VMActiveSpeakerTextView> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VMActiveSpeakerTextView>(new VMActiveSpeakerTextView(frame));
    }

    virtual void updateActiveSpeakerName() { }
    virtual void cleanUp() { }

protected:
    explicit VMActiveSpeakerTextView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};

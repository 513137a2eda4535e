#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Singleton.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The participants' context menu, one shared by the meeting.
//
// Not built yet: what the toolbar controller asks of it is declared and does
// nothing; none is made unless a test puts one in place.
class VPMenuWindowController : public base::Object {
public:
    // Null while there is none.
    static VPMenuWindowController* sharedMenuWindowController() { return sharedSlot().get(); }
    static void setSharedMenuWindowController(std::shared_ptr<VPMenuWindowController> controller)
    {
        sharedSlot().setForTesting(std::move(controller));
    }

    virtual void cancelMenuEvent() { }
    // Mouse events of the whole session.
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }
    virtual void cleanUp() { }
    // What the video tiles ask of the participant menu (VMConfBaseVideoView).
    // The participant whose menu shows next.
    virtual void setUserId(uint32_t /*userId*/) { }
    // Shows that participant's menu at a screen point 0.1 s later.
    virtual void postMenuEvent(ui::Point /*screenPoint*/) { }
    virtual bool isMenuOpeningForUser(uint32_t /*userId*/) const { return false; }

protected:
    VPMenuWindowController() = default;

private:
    static base::Singleton<VPMenuWindowController>& sharedSlot()
    {
        static base::Singleton<VPMenuWindowController> shared([] { return std::shared_ptr<VPMenuWindowController>(); });
        return shared;
    }
};

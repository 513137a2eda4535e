#pragma once

#include <memory>

#include "base/Object.h"

class VPHUDWindowModel;

// The pop-up tip (HUD) manager: fading tips, one window per friend.
//
// Not built yet: only what the sign-in window's controller asks of it, doing
// nothing. The shared manager is nil until it is built; a test may put its
// own in place.
class VPHUDWindowManager : public base::Object {
public:
    static VPHUDWindowManager* sharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VPHUDWindowManager> manager);

    virtual void showWithHUDWindowModel(const std::shared_ptr<VPHUDWindowModel>& /*model*/) { }
    virtual void resetManager() { }
    virtual void cleanUp() { }

protected:
    VPHUDWindowManager() = default;
};

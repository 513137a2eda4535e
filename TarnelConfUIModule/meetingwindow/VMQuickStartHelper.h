#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

// Decides when the quick-start screen takes the meeting window: only in a
// share-only meeting, while nobody sends video, never for a view-only user.
class VMQuickStartHelper : public base::Object {
public:
    static std::shared_ptr<VMQuickStartHelper> create();

    // In a share-only meeting: follows video going on and off, and shows the
    // quick-start screen when it may.
    virtual void onConfReady();
    void onVideoOnOffInSharingOnlyMeeting();
    bool isAble2ShowContentVideo() const;
    // The quick-start screen claims the window.
    virtual bool isAble2ShowContentQS() const;
    // After a share ends: the quick-start screen or the speaker's video.
    void switchContentFromSharing();
    virtual void cleanup();

protected:
    VMQuickStartHelper() = default;

private:
    base::Subscriptions m_subscriptions;
};

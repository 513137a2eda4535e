#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The annotation manager of one share view.
//
// Not built yet: its two states the divider of the split view reads are
// declared, answering NO; nothing creates it.
class VMAnnotationMgr : public base::Object {
public:
    virtual bool isAnnotating() const { return false; }
    virtual bool isAnnoToolWindowShowing() const { return false; }
    // Whether a viewer can annotate the received share now (the status
    // bar's Annotate item).
    virtual bool isRemoteAnnotationComposerAvailable() const { return false; }
    // Mouse and key events of the whole session.
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }

    // The share view the manager annotates; null for the one without a view.
    virtual ui::ViewRef shareView() const { return nullptr; }
    // Ends what the manager shows and watches; the UI manager calls it at teardown.
    virtual void hostCohostDidChanged() { }
    virtual void annotationToolDidChanged() { }
    virtual void annotationUndoRedoDidChanged() { }
    virtual void cleanUp() { }

    // Closing the received share's tool window (window managers).
    virtual void closeAnnoToolWindow() { }
    // The sender's tool window (the floating toolbar's Annotate button and the
    // whiteboard window's state): hidden, or shown below the sending status
    // bar (YES) or where it was (NO).
    virtual void hideAnnoToolWindow() { }
    virtual void showAnnoToolWindowBelowStatusWindow(bool /*belowStatusWindow*/) { }

    // Asked by the status-bar menu: whether attendees may not annotate, and its toggle.
    virtual bool isAttendeeAnnotateLocked() const { return false; }
    virtual void onAttendeeAnnotateLock() { }

    // The sender's share changed its sending status, or its annotation
    // support (sharing hub).
    virtual void userSendingShareStatusDidChanged() { }
    virtual void annotationSupportPropertyChanged() { }

protected:
    VMAnnotationMgr() = default;
};

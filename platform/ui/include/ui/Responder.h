#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

namespace ui {

using ResponderRef = std::shared_ptr<Responder>;

// A link of the responder chain: an object that can take events. Every event
// method by default passes the event on to the next responder; the chain ends
// silently. Views, windows, view controllers and window controllers are
// responders.
class Responder : public base::Object {
public:
    // The next link: the one set with setNextResponder, else the object's
    // natural successor (a view's superview, a content view's window ...).
    virtual ResponderRef nextResponder() const { return m_nextResponder.lock(); }
    // Not retained, as on the platform.
    void setNextResponder(const ResponderRef& responder) { m_nextResponder = responder; }

    virtual bool acceptsFirstResponder() { return false; }
    // Asked when a window makes this object its first responder / takes the
    // status away; answering false refuses.
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }

    virtual void mouseDown(const Event& event);
    virtual void mouseUp(const Event& event);
    virtual void mouseDragged(const Event& event);
    virtual void mouseMoved(const Event& event);
    virtual void mouseEntered(const Event& event);
    virtual void mouseExited(const Event& event);
    virtual void rightMouseDown(const Event& event);
    virtual void rightMouseUp(const Event& event);
    virtual void rightMouseDragged(const Event& event);
    virtual void otherMouseDown(const Event& event);
    virtual void otherMouseUp(const Event& event);
    virtual void otherMouseDragged(const Event& event);
    virtual void scrollWheel(const Event& event);
    virtual void keyDown(const Event& event);
    virtual void keyUp(const Event& event);
    virtual void flagsChanged(const Event& event);
    // Escape: passed along the chain like a key.
    virtual void cancelOperation();

    // Answers true when the event was a key equivalent this object handled.
    virtual bool performKeyEquivalent(const Event&) { return false; }

    // Calls the event method that matches the event's type.
    void dispatchEvent(const Event& event);

protected:
    Responder() = default;

private:
    std::weak_ptr<Responder> m_nextResponder;
};

} // namespace ui

/*
 * Gives every event handler a default that passes the event to the same handler of the next
 * responder, so an unhandled event climbs the chain until some responder overrides the handler or
 * the chain ends. Dispatching picks the handler from the event's type and so starts that climb.
 * Handlers return nothing, so a caller cannot tell whether an event was used.
 */
#include "ui/Responder.h"

#include "ui/Event.h"

namespace ui {

namespace {

// Hands the event to `method` of the next responder, if there is one.
template <class Method>
void forward(const Responder& responder, Method method, const Event& event)
{
    // With no next responder the event is dropped silently. A pointer to a virtual member still
    // selects the override of the object it is called on.
    if (auto next = responder.nextResponder())
        ((*next).*method)(event);
}

} // namespace

// Each default names itself, so the kind of event never changes on its way up. An override that
// does not call the default ends the climb there.
void Responder::mouseDown(const Event& e) { forward(*this, &Responder::mouseDown, e); }
void Responder::mouseUp(const Event& e) { forward(*this, &Responder::mouseUp, e); }
void Responder::mouseDragged(const Event& e) { forward(*this, &Responder::mouseDragged, e); }
void Responder::mouseMoved(const Event& e) { forward(*this, &Responder::mouseMoved, e); }
void Responder::mouseEntered(const Event& e) { forward(*this, &Responder::mouseEntered, e); }
void Responder::mouseExited(const Event& e) { forward(*this, &Responder::mouseExited, e); }
void Responder::rightMouseDown(const Event& e) { forward(*this, &Responder::rightMouseDown, e); }
void Responder::rightMouseUp(const Event& e) { forward(*this, &Responder::rightMouseUp, e); }
void Responder::rightMouseDragged(const Event& e) { forward(*this, &Responder::rightMouseDragged, e); }
void Responder::otherMouseDown(const Event& e) { forward(*this, &Responder::otherMouseDown, e); }
void Responder::otherMouseUp(const Event& e) { forward(*this, &Responder::otherMouseUp, e); }
void Responder::otherMouseDragged(const Event& e) { forward(*this, &Responder::otherMouseDragged, e); }
void Responder::scrollWheel(const Event& e) { forward(*this, &Responder::scrollWheel, e); }
// Key events climb by the same rule as mouse events; no handler here inspects the event or turns
// it into a command.
void Responder::keyDown(const Event& e) { forward(*this, &Responder::keyDown, e); }
void Responder::keyUp(const Event& e) { forward(*this, &Responder::keyUp, e); }
void Responder::flagsChanged(const Event& e) { forward(*this, &Responder::flagsChanged, e); }

void Responder::cancelOperation()
{
    // There is no event to carry, so this walks the chain by itself instead of through forward.
    if (auto next = nextResponder())
        next->cancelOperation();
}

void Responder::dispatchEvent(const Event& event)
{
    // Each case leads to one handler, and there is no default branch: a type without a case does
    // nothing. A new event type needs a handler, its forwarding default and a case here.
    switch (event.type()) {
    case EventType::LeftMouseDown: return mouseDown(event);
    case EventType::LeftMouseUp: return mouseUp(event);
    case EventType::LeftMouseDragged: return mouseDragged(event);
    case EventType::MouseMoved: return mouseMoved(event);
    case EventType::MouseEntered: return mouseEntered(event);
    case EventType::MouseExited: return mouseExited(event);
    case EventType::RightMouseDown: return rightMouseDown(event);
    case EventType::RightMouseUp: return rightMouseUp(event);
    case EventType::RightMouseDragged: return rightMouseDragged(event);
    case EventType::OtherMouseDown: return otherMouseDown(event);
    case EventType::OtherMouseUp: return otherMouseUp(event);
    case EventType::OtherMouseDragged: return otherMouseDragged(event);
    case EventType::ScrollWheel: return scrollWheel(event);
    case EventType::KeyDown: return keyDown(event);
    case EventType::KeyUp: return keyUp(event);
    case EventType::FlagsChanged: return flagsChanged(event);
    }
}

} // namespace ui

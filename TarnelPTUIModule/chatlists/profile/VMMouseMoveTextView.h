#pragma once

#include <memory>

#include "ui/TextView.h"
#include "ui/TrackingArea.h"

// What a VMMouseMoveTextView tells its private delegate, after its own
// handling of the event.
class VMMouseMoveTextViewDelegate {
public:
    virtual ~VMMouseMoveTextViewDelegate() = default;
    virtual void textViewMouseMove() { }
    virtual void textViewMouseExited() { }
};

// A text view that tells its private delegate when the pointer moves over it
// or leaves it, so that the delegate can make parts of the text live links
// only while the pointer is on them.
class VMMouseMoveTextView : public ui::TextView {
public:
    static std::shared_ptr<VMMouseMoveTextView> create(const ui::Rect& frame);
    ~VMMouseMoveTextView() override;

    // Not retained.
    std::shared_ptr<VMMouseMoveTextViewDelegate> privateDelegate() const { return m_privateDelegate.lock(); }
    void setPrivateDelegate(const std::shared_ptr<VMMouseMoveTextViewDelegate>& delegate) { m_privateDelegate = delegate; }

    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VMMouseMoveTextView(const ui::Rect& frame) : ui::TextView(frame) { }

private:
    void addPointerArea();

    std::weak_ptr<VMMouseMoveTextViewDelegate> m_privateDelegate;
    ui::TrackingAreaRef m_pointerArea;
};

#pragma once

#include <memory>

#include "ui/TextField.h"
#include "ui/View.h"

class VMButton;

// The webinar's broadcast bar in the indicator strip. During a practice
// session it tells the host that attendees cannot join yet and offers the
// Broadcast button; once the webinar broadcasts it says so without the button
// and has the strip hide it a few seconds later.
class VMBroadcastView : public ui::View {
public:
    static constexpr long kLabelTag = 0;
    static constexpr long kBroadcastButtonTag = 1;
    static constexpr double kBarHeight = 36;
    // How long the "now broadcasting" notice stays before the strip hides it.
    static constexpr double kBroadcastingNoticeDelay = 3.0;

    static std::shared_ptr<VMBroadcastView> create(const ui::Rect& frame);

    // Centres the bar in its superview and lays its label and button out.
    virtual void resetLayout();
    // Practice mode: the notice and the Broadcast button.
    virtual void showBroadcastButton();
    // Broadcasting: the notice alone; the strip hides the bar after the delay.
    virtual void hideBroadcastButton();
    void onBroadcastButtonClicked();
    virtual void cleanUp();

    const ui::TextFieldRef& label() const { return m_label; }
    const std::shared_ptr<VMButton>& broadcastButton() const { return m_button; }

protected:
    explicit VMBroadcastView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubviews();
    void setNotice(const char* text, bool practice);
    void drawRect(const ui::Rect& dirtyRect) override;

    ui::TextFieldRef m_label;
    std::shared_ptr<VMButton> m_button;
};

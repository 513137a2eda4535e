#pragma once

#include <memory>

#include "phone/incoming/VMIncomingCallView.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

class VMSIPCallItem;

// A borderless window that can still become key.
class VMIncomingWindow : public ui::Window {
public:
    static std::shared_ptr<VMIncomingWindow> create(const ui::Rect& contentRect);
    bool canBecomeKeyWindow() const override { return true; }

protected:
    explicit VMIncomingWindow(const ui::Rect& contentRect);
};

// The incoming phone call's pop-up window: 280 x 300, borderless, movable by
// its background, over other windows on every space, centred on the main
// screen. Accept and Decline answer the call it shows and close it; every
// close stops the incoming-call ring.
class VMIncomingCallWindowController : public ui::WindowController, public VMIncomingCallAnswering {
public:
    static constexpr double kWindowWidth = 280;
    static constexpr double kWindowHeight = 300;

    static std::shared_ptr<VMIncomingCallWindowController> create();
    ~VMIncomingCallWindowController() override;

    void loadWindow() override;
    void updateUI();
    void onAcceptBtnClicked() override;
    void onDeclineBtnClicked() override;
    // Stops the ring, forgets the call and closes the window.
    void close();
    void cleanUp();

    const std::shared_ptr<VMSIPCallItem>& incomingCallItem() const { return m_incomingCallItem; }
    void setIncomingCallItem(std::shared_ptr<VMSIPCallItem> item) { m_incomingCallItem = std::move(item); }
    const std::shared_ptr<VMIncomingCallView>& incomingCallView() const { return m_incomingCallView; }

protected:
    VMIncomingCallWindowController() = default;

private:
    std::shared_ptr<VMSIPCallItem> m_incomingCallItem;
    std::shared_ptr<VMIncomingCallView> m_incomingCallView;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "participants/VMInvisibleWindow.h"
#include "ui/Geometry.h"

class VMFitToolbarView;
class VMTipWindow;

// The floating toolbar's panel while this user sends a share: it holds one
// toolbar view, hangs as a child above the sending status window (the
// status-bar manager moves, shows and hides it), sizes itself to its view
// keeping its centre, hosts the caption tip, passes drags of its background
// to the manager, and takes part in the keyboard cycling between the two
// panels and in the application's window-switching command.
class VMFitToolbarWindow : public VMInvisibleWindow {
public:
    static constexpr double kHeight = 53;
    // The More button, which carries the unread-chat badge.
    static constexpr long kMoreButtonTag = 526;

    static std::shared_ptr<VMFitToolbarWindow> create();
    ~VMFitToolbarWindow() override;

    std::shared_ptr<VMFitToolbarView> toolbarView() const { return m_toolbarView; }
    std::shared_ptr<VMTipWindow> ccTipWindow() const { return m_ccTipWindow; }
    bool canBecomeKeyWindow() const override { return true; }
    bool hidesOnDeactivate() const override { return false; }

    void updateWindowFrame();
    float getWindowWidth() const;
    void relayout();
    void reDisplayUI();
    void refreshUIAfterDock();
    void updateUI();
    void updateAudio();
    void updateVideo();
    void updateQA();
    void updatePollButton(bool show);
    void updateMoreButton();
    void becomeHost();
    void loseHost();
    void webinarBroadcasted();
    ui::Rect inviteButtonFrame() const;
    ui::Rect shareButtonFrame() const;
    ui::Rect remoteControlButtonFrame() const;
    ui::Rect audioOptionButtonFrame() const;
    void showChatBadgeWithNumber(int32_t count);
    void hideChatBadge();
    bool isMenuShowing() const;
    void closeAllMenus();
    void receiveCGEvent(const ui::Event& event);
    void flashChatButtonWithTimerTicket(int32_t ticket);
    void flashParticipantButtonWithTimerTicket(int32_t ticket);

    // ---- Caption tip ----
    // Made once: a later call re-attaches the tip with its first text.
    void showCCTip(const std::string& text);
    void hideCCTip();
    void closeTips() { hideCCTip(); }
    // The user clicked the caption tip: it closes and the caption window opens.
    void tipWindowShouldCloseWithWindow(const ui::WindowRef& window);
    bool isTipShowing() const;

    // ---- The application's window-switching command ----
    bool canOrderFrontByShortcuts() const;
    void orderFrontByShortcuts();
    // The meeting's shared touch bar.
    void updateTouchBar();

    // ---- Keyboard and mouse ----
    void makeKeyAndSelectFirstKeyView();
    void makeKeyAndSelectLastKeyView();
    void keyDown(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

    void cleanUp();

private:
    VMFitToolbarWindow();
    void initSubviews();
    ui::ViewRef contentOf() const;

    std::shared_ptr<VMFitToolbarView> m_toolbarView;
    std::shared_ptr<VMTipWindow> m_ccTipWindow;
};

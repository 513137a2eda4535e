#pragma once

#include <memory>

#include "VCommonUI/VMAlertWindow.h"
#include "base/Singleton.h"
#include "ui/Panel.h"
#include "ui/WindowDelegate.h"

class VMNotiContactsView;

// The shared sheet in which the user picks the contacts whose messages always
// notify, with a confirmed reset of all of them. It is made on first use and
// released by the notifications tab's clean-up.
class VMNotiContactsWnd : public ui::Panel, public ui::WindowDelegate, public VMAlertWindowDelegate {
public:
    static constexpr double kWidth = 620;
    static constexpr double kHeight = 493;

    static VMNotiContactsWnd* sharedInstance();
    static void releaseSharedInstance();

    // The content view when it is the contacts view.
    std::shared_ptr<VMNotiContactsView> contactsView() const;
    virtual void updateUI();
    // The reset confirmation, made on first use.
    const std::shared_ptr<VMAlertWindow>& alertWindow();
    void popupAlertWindow();
    void onAlertBtnClicked(long value) override;
    void closeAlertWindow();
    // The notifications tab's name for closing the confirmation at sign-out.
    virtual void closeAlert() { closeAlertWindow(); }
    void adjustWndPos(const ui::Rect& rect);
    void cleanUp();
    // Marks a window the shared-screen protection makes ignore the mouse.
    void invisibleInSharing() { }

    bool acceptsFirstResponder() override { return true; }

protected:
    explicit VMNotiContactsWnd(const ui::Rect& contentRect);

private:
    static std::shared_ptr<VMNotiContactsWnd> make();
    static base::Singleton<VMNotiContactsWnd>& singleton();

    std::shared_ptr<VMAlertWindow> m_alertWindow;
};

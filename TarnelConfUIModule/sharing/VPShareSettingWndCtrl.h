#pragma once

#include <cstdint>
#include <memory>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The advanced sharing options window: the host chooses how many may share
// at once, who may share, and who may start sharing while someone else
// shares. The three answers are one value, the hub's share setting type
// (0 one sharer, the host takes over; 1 host only; 2 one sharer, anyone
// takes over; 3 several at once). The sharing hub makes it on first use and
// keeps it; the buttons always show the type last read from the hub, so a
// change the hub refuses or defers is undone by the next updateUI. The
// window is built in code.
class VPShareSettingWndCtrl : public ui::WindowController {
public:
    static std::shared_ptr<VPShareSettingWndCtrl> create();

    virtual void showShareSettingWnd();
    virtual void closeShareSettingWnd();
    virtual void updateUI();
    virtual bool isWindowVisible() const;
    virtual void cleanUp();
    // An edition hook; nothing here.
    virtual void updatePSOUI() { }

    // Actions; the sender is the clicked button, or none when another action calls.
    void oneOrMultiShare(ui::Button* sender);
    void hostOrAttendeeCanStartShare(ui::Button* sender);
    void hostOrAttendeeCanAnotherShare(ui::Button* sender);
    void try2SetShareType(int32_t type);

    void loadWindow() override;
    void windowDidLoad() override;

    const ui::ButtonRef& singleShareBtn() const { return m_singleShareBtn; }
    const ui::ButtonRef& multiShareBtn() const { return m_multiShareBtn; }
    const ui::ButtonRef& onlyHostCanShareBtn() const { return m_onlyHostCanShareBtn; }
    const ui::ButtonRef& attendeeCanShareBtn() const { return m_attendeeCanShareBtn; }
    const ui::ButtonRef& onlyHostGrabShareBtn() const { return m_onlyHostGrabShareBtn; }
    const ui::ButtonRef& attendeeGrabShareBtn() const { return m_attendeeGrabShareBtn; }
    const ui::TextFieldRef& singleOrMultiShareGroupTxt() const { return m_singleOrMultiShareGroupTxt; }
    const ui::TextFieldRef& whoCanShareTxt() const { return m_whoCanShareTxt; }
    const ui::TextFieldRef& whoCanGrabShareTxt() const { return m_whoCanGrabShareTxt; }
    const ui::ViewRef& multiShareView() const { return m_multiShareView; }
    const ui::ViewRef& singleShareView() const { return m_singleShareView; }

protected:
    // Nothing is made here: create() loads the window.
    VPShareSettingWndCtrl() = default;

private:
    void buildContent(ui::Window& window);
    ui::ButtonRef addRadio(const ui::ViewRef& parent, const ui::Rect& frame, void (VPShareSettingWndCtrl::*action)(ui::Button*));
    void setUpTexts();
    void hideMultiShareQuestion();
    ui::Rect calcuteShareOptionWndFrame();

    ui::ButtonRef m_singleShareBtn;
    ui::ButtonRef m_multiShareBtn;
    ui::ButtonRef m_onlyHostCanShareBtn;
    ui::ButtonRef m_attendeeCanShareBtn;
    ui::ButtonRef m_onlyHostGrabShareBtn;
    ui::ButtonRef m_attendeeGrabShareBtn;
    ui::TextFieldRef m_singleOrMultiShareGroupTxt;
    ui::TextFieldRef m_whoCanShareTxt;
    ui::TextFieldRef m_whoCanGrabShareTxt;
    ui::ViewRef m_multiShareView;
    ui::ViewRef m_singleShareView;
};

#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMButton.h"
#include "participants/VMInvisibleWindow.h"
#include "ui/ImageView.h"
#include "ui/WindowDelegate.h"

// A participant's invitation into a breakout room ("Join Breakout Room" or
// "Later"); with isHost set, the host's "asked for help" panel with the same
// two buttons. The breakout manager makes, fills and shows both.
class VMBORequestDlg : public VMInvisibleWindow, public ui::WindowDelegate {
public:
    static constexpr double kWidth = 450;

    static std::shared_ptr<VMBORequestDlg> create();

    // Lays the panel out first, for NO as well.
    void showWindow(bool show);
    void sizeToFit();

    bool isHost() const { return m_isHost; }
    // YES titles the panel "Ask for Help".
    void setIsHost(bool host);
    const std::string& sessionName() const { return m_sessionName; }
    void setSessionName(std::string name);
    const std::string& attendeeName() const { return m_attendeeName; }
    void setAttendeeName(std::string name) { m_attendeeName = std::move(name); }
    const std::string& sessionBID() const { return m_sessionBID; }
    void setSessionBID(std::string bid) { m_sessionBID = std::move(bid); }

    void onJoinButtonClicked();
    void onLaterButtonClicked();
    bool windowShouldClose(ui::Window& window) override;

    const std::shared_ptr<VMButton>& joinButton() const { return m_joinButton; }
    const std::shared_ptr<VMButton>& laterButton() const { return m_laterButton; }
    const VMBOWarningViewRef& warningView() const { return m_warningView; }
    const VMBOWarningViewRef& sessionNameView() const { return m_sessionNameView; }

protected:
    VMBORequestDlg();
    void init();

private:
    // What Later and the close box tell: the host answers 2, the invited
    // participant gets the toolbar tip.
    void answerLater();
    bool isHelpRequestForm() const;

    std::shared_ptr<VMButton> m_joinButton;
    std::shared_ptr<VMButton> m_laterButton;
    VMBOWarningViewRef m_warningView;
    VMBOWarningViewRef m_sessionNameView;
    ui::ImageViewRef m_imageView;
    std::string m_attendeeName;
    std::string m_sessionBID;
    std::string m_sessionName;
    bool m_isHost { false };
};

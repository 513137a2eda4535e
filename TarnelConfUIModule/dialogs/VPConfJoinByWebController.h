#pragma once

#include <memory>

#include "VCommonUI/VMAnotherChatButton.h"
#include "VCommonUI/VPMaxLengthFormatter.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// The name-only "Join a Meeting" window shown when a meeting joined from a
// web link still needs the user's screen name. Join hands the name to the
// conference interface and turns the start-up object to its connecting
// state; closing the window abandons the meeting.
class VPConfJoinByWebController : public ui::WindowController, public ui::WindowDelegate, public ui::TextFieldDelegate {
public:
    static constexpr uint64_t kNameMaxLength = 64;
    static constexpr int32_t kScreenNameType = 1;

    static std::shared_ptr<VPConfJoinByWebController> create();
    ~VPConfJoinByWebController() override;

    void showWindow() override;
    void updateJoinButtonStatus();
    void onJoinConference();
    void onTurnoffVideo();
    void cleanUp();

    void controlTextDidChange(ui::TextField& field) override;
    bool controlTextShouldEndEditing(ui::TextField& field) override;
    bool windowShouldClose(ui::Window& window) override;

    ui::TextFieldRef screenName() const { return m_screenName; }
    std::shared_ptr<VMAnotherChatButton> joinButton() const { return m_joinButton; }
    VPMaxLengthFormatterRef nameFormatter() const { return m_nameFormatter; }
    ui::TextFieldRef nameIndicatorTextField() const { return m_nameIndicatorTextField; }
    ui::ButtonRef rememberMeButton() const { return m_rememberMeButton; }
    ui::ButtonRef turnoffVideoButton() const { return m_turnoffVideoButton; }

protected:
    VPConfJoinByWebController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void awakeFromNib();
    void showVideoFlag();

    ui::TextFieldRef m_screenName;
    std::shared_ptr<VMAnotherChatButton> m_joinButton;
    VPMaxLengthFormatterRef m_nameFormatter;
    ui::TextFieldRef m_nameIndicatorTextField;
    ui::ButtonRef m_rememberMeButton;
    ui::ButtonRef m_turnoffVideoButton;
};

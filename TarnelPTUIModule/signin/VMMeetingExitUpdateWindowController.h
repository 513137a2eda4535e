#pragma once

#include <memory>
#include <string>

#include "signin/update/UpdatePromptWindowController.h"

// The prompt that offers the new version when a meeting ends: a line about
// how the meeting ended, the release note and "Don't remind me again", whose
// state is kept in the user default "ExitMeetingRemindKey".
class VMMeetingExitUpdateWindowController : public UpdatePromptWindowController {
public:
    static constexpr const char* kExitMeetingRemindKey = "ExitMeetingRemindKey";

    static std::shared_ptr<VMMeetingExitUpdateWindowController> create();

    // Shows the window, then the text in the meeting line ("" for none).
    void showExitAndUpdateWindow(const std::string& text);
    // "Later": also quits a client that was launched to join from a web page
    // when nobody is signed in.
    void onNO() override;
    void onNotRemind();
    virtual void cleanup();

    ui::TextFieldRef meetingInfo() const { return m_meetingInfo; }
    ui::TextFieldRef releaseNoteTitle() const { return m_notesHeader; }
    std::shared_ptr<VMButton> updateNowButton() const { return m_yesButton; }
    std::shared_ptr<VMButton> laterButton() const { return m_noButton; }
    ui::ButtonRef notRemindMe() const { return m_notRemindMe; }

protected:
    VMMeetingExitUpdateWindowController() = default;
    void loadWindow() override;

private:
    ui::TextFieldRef m_meetingInfo;
    ui::ButtonRef m_notRemindMe;
};

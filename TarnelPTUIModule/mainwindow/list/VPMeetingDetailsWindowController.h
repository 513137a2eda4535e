#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// A window with the details of one upcoming meeting (topic, start, duration,
// number, password) and its Start, Edit and Delete buttons; each button acts
// and closes the window. Nothing is shown for a number no meeting has.
class VPMeetingDetailsWindowController : public ui::WindowController {
public:
    static std::shared_ptr<VPMeetingDetailsWindowController> create();

    void showMeetingDetails(int64_t meetingNumber);
    void updateMeetingInfo();
    void updatemeetingTopic(const std::string& text);
    void updatemeetingStartTime(const std::string& text);
    void updatemeetingDuration(const std::string& text);
    void updatemeetingNumber(const std::string& text);
    // Hidden when the password is empty.
    void updatemeetingPassword(const std::string& password);
    void adjustWindowRect();
    void adjustWindowInfo() { updateMeetingInfo(); }
    void onStartMeeting();
    void onEditMeeting();
    // Deletes without a confirmation.
    void onDeleteMeeting();
    void cleanup();

    int64_t meetingNumber() const { return m_meetingNumber; }
    const ui::TextFieldRef& labelTopic() const { return m_labelTopic; }
    const ui::TextFieldRef& labelStartTime() const { return m_labelStartTime; }
    const ui::TextFieldRef& labelDuration() const { return m_labelDuration; }
    const ui::TextFieldRef& labelMeetingNumber() const { return m_labelMeetingNumber; }
    const ui::TextFieldRef& labelPassword() const { return m_labelPassword; }
    const ui::ButtonRef& startButton() const { return m_startButton; }
    const ui::ButtonRef& editButton() const { return m_editButton; }
    const ui::ButtonRef& deleteButton() const { return m_deleteButton; }

protected:
    VPMeetingDetailsWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    int64_t m_meetingNumber { 0 };
    ui::TextFieldRef m_labelTopic;
    ui::TextFieldRef m_labelStartTime;
    ui::TextFieldRef m_labelDuration;
    ui::TextFieldRef m_labelMeetingNumber;
    ui::TextFieldRef m_labelPassword;
    ui::ButtonRef m_startButton;
    ui::ButtonRef m_editButton;
    ui::ButtonRef m_deleteButton;
};

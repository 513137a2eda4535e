#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VPMaxLengthFormatter.h"
#include "dialogs/join/VPConfTextFieldCell.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// The window shown in place of the meeting when the conference module is
// started to join a meeting whose ID the user has not given yet: a meeting
// ID or personal link name, a screen name, a drop-down of the meetings joined
// before, and whether to connect audio and video. Join hands them to the
// conference interface and closes the window; closing it abandons the meeting.
class VPConfJoinByIDController : public ui::WindowController,
                                 public ui::WindowDelegate,
                                 public ui::TextFieldDelegate,
                                 public ui::MenuDelegate {
public:
    // One entry of the drop-down: the ID as shown (a numeric ID grouped with
    // dashes, or a link name) and the topic.
    struct HistoryMeeting {
        std::string meetingID;
        std::string meetingTopic;
    };

    static constexpr uint64_t kNameMaxLength = 64;
    static constexpr float kIDFieldEdge = 30;
    static constexpr float kNameFieldEdge = 8;
    static constexpr double kHistoryRowWidth = 360;
    static constexpr double kHistoryRowHeight = 24;
    static constexpr int32_t kJoinType = 1;

    // Loads the window at once.
    static std::shared_ptr<VPConfJoinByIDController> create();
    ~VPConfJoinByIDController() override;

    // Refreshes everything before the window is shown.
    void updateUI();
    void updateSavedUserNameTextField();
    void updateHistoryMeetingList();
    void updateRememberNameCheckBox();
    void updateNotJoinAudioCheckBox();
    void updateNotTurnOnVideoCheckBox();

    bool isVelaIDValid() const;
    void updateJoinButtonStatus();
    void onJoinConference();
    void onHistoryMeetingListButtonClicked();
    void onMenuAction(ui::MenuItem& item);
    void onCleanHistory();
    void resetSelectedItem(ui::Menu& menu);
    bool isMeeingIdAlreadyExitWithId(std::string_view meetingID) const;
    static std::string stripNonDigits(std::string_view text);
    void cleanUp();

    // Delegates.
    void controlTextDidChange(ui::TextField& field) override;
    // Down in the ID field opens the history as the drop-down button would.
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void menuWillHighlightItem(ui::Menu& menu, ui::MenuItem* item) override;
    void menuDidClose(ui::Menu& menu) override;
    bool windowShouldClose(ui::Window& window) override;

    const std::vector<HistoryMeeting>& historyMeetingListArray() const { return m_historyMeetingListArray; }
    std::shared_ptr<VPConfTextFieldCell> velaID() const { return m_velaID; }
    std::shared_ptr<VPConfTextFieldCell> screenName() const { return m_screenName; }
    ui::ButtonRef joinButton() const { return m_joinButton; }
    ui::ButtonRef rememberNameCheckBox() const { return m_rememberNameCheckBox; }
    ui::ButtonRef notJoinAudioCheckBox() const { return m_notJoinAudioCheckBox; }
    ui::ButtonRef notTurnOnVideoCheckBox() const { return m_notTurnOnVideoCheckBox; }
    VMIMImageButtonRef historyMeetingListButton() const { return m_historyMeetingListButton; }
    VPMaxLengthFormatterRef nameFormatter() const { return m_nameFormatter; }

protected:
    VPConfJoinByIDController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void setTexts();
    ui::MenuRef buildHistoryMenu();
    static bool startsWithDigit(std::string_view text);

    std::shared_ptr<VPConfTextFieldCell> m_velaID;
    std::shared_ptr<VPConfTextFieldCell> m_screenName;
    ui::ButtonRef m_joinButton;
    ui::ButtonRef m_rememberNameCheckBox;
    ui::ButtonRef m_notJoinAudioCheckBox;
    ui::ButtonRef m_notTurnOnVideoCheckBox;
    VPMaxLengthFormatterRef m_nameFormatter;
    VMIMImageButtonRef m_historyMeetingListButton;
    std::vector<HistoryMeeting> m_historyMeetingListArray;
    // The IDs of the array, trimmed: the business layer neither caps nor
    // de-duplicates the history, so a repeat is found without a scan.
    std::unordered_set<std::string> m_historyMeetingIDs;
};

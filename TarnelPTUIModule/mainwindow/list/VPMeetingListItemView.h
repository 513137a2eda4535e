#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "mainwindow/VPHoverRowCellView.h"
#include "mainwindow/VPMeetingListContent.h"
#include "mainwindow/VPMeetingListRowButtons.h"
#include "ui/Button.h"
#include "ui/PopUpButton.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TrackingArea.h"

// The cell view of one row of the meeting list (both lists share it): shows
// the row record it is given as its object value and owns the row's action
// buttons, found by tag. Which buttons show follows the kind of row, the
// mouse, the account's personal-meeting settings and the meeting in
// progress; every action goes to the list helper (a recording's audio to the
// converter launcher). The table reuses one view for many records, so every
// new record rebuilds the title colour, labels, check box and Start title.
class VPMeetingListItemView : public VPHoverRowCellView, public VPMeetingListRowButtons {
public:
    // Button tags.
    static constexpr long kStartTag = 100;
    static constexpr long kHiddenSlotTag = 101;
    static constexpr long kEditTag = 102;
    static constexpr long kDeleteTag = 103;
    static constexpr long kCopyTag = 104;
    static constexpr long kPlayTag = 105;
    static constexpr long kPlayPopUpTag = 106;
    static constexpr long kPlayAudioTag = 107;
    static constexpr long kPlayAudioPopUpTag = 108;
    static constexpr long kOpenTag = 109;
    static constexpr long kOpenPopUpTag = 110;
    static constexpr long kDeleteHistoryTag = 111;
    // Label tags.
    static constexpr long kTitleTag = 201;
    static constexpr long kSecondLineTag = 202;
    static constexpr long kDetailTag = 203;
    static constexpr long kPMINumberTag = 204;
    static constexpr long kAlwaysUsePMITag = 205;
    static constexpr long kPMIUrlTag = 206;
    static constexpr double kButtonMinWidth = 70;
    static constexpr double kButtonGap = 3;
    static constexpr const char* kAlwaysUsePMITitle = "Always use PMI for instant meetings on this computer";
    static constexpr const char* kAlwaysUsePMIUpdatedNotification = "Noti_Always_Use_PMI_Updated";

    static std::shared_ptr<VPMeetingListItemView> create();
    ~VPMeetingListItemView() override;

    // ---- Content ----
    void setObjectValue(base::Value value) override;
    VPMeetingListContentRef content() const { return objectValue().objectAs<VPMeetingListContent>(); }
    bool isShowingUpcoming() const;
    std::optional<std::string> recordedFilePath() const;
    bool alwaysShowActionButtons() const { return m_alwaysShowActionButtons; }
    void setAlwaysShowActionButtons(bool flag) { m_alwaysShowActionButtons = flag; }
    void setHovered(bool hovered) override;
    // The record's index among the arranged objects the table's content is
    // bound to; kNotFound without a record or without that binding.
    long indexInTableView() const override;

    // ---- Buttons ----
    void updateButtonsShowing() override;
    void updateMeetingButtonsByNumber(bool enabled) override;
    void showMeetingButtons(bool show);
    void showMeetingButtonsForCalendar(bool show);
    void showHistoryButtons(bool show);
    bool isHiddenMeetingListButton(long tag) const;
    bool isHiddenMeetingListButtonForCalendar(long tag) const;
    bool getHistoryButtonHideOrNot(long tag, bool hide) const;
    bool needShowButtonsByDefault(long row) const;
    void updateMeetingButtonsByPMISettingsUpdate();
    void updateAlwaysUsePMIButton();
    void updateButtonsForCalendarMeeting();
    void updateRecordedPlayButtonTitle();
    void updateHistoryRecordingPaths(const std::vector<std::string>& paths);
    // Titles the play button "PLAY" for nil or YES, "Convert" for NO.
    void updatePlayButton(const base::Value& converted);

    // ---- Layout ----
    void adjustUpcomingViewLayout();
    void adjustHistoryViewLayout();
    void adjustUpcomingTitles();
    void adjustHistoryTitles();
    void relayoutMeetingContents();
    void relayoutHistoryContents();
    void relayoutMeetingButtons();
    void relayoutRecordedButtons();
    void relayoutMeetingInfos();
    void adjustHistoryButtons();
    void initPMIDPosition();
    void localizeButtons();
    // Edition hooks: nothing in this edition.
    void initPSOUI() { }
    void initPMIDPositionPSO() { }
    void relayoutMeetingContentsPSO() { }

    // ---- Actions ----
    void onStartMeeting();
    void startMeeting(const base::Value& param);
    void onEditMeeting();
    void onDeleteMeeting();
    void onCopyURL();
    void onAlwaysUsePMI();
    void onHistoryDelete();
    void onHistoryPlayRecording();
    void onHistoryPlayRecordingDropDown(ui::PopUpButton& popUp);
    void onHistoryPlayAudioRecording();
    void onHistoryPlayAudioRecordingDropDown(ui::PopUpButton& popUp);
    void onHistoryOpenRecording();
    void onHistoryOpenRecordingDropDown(ui::PopUpButton& popUp);
    // The pair button does nothing.
    void onPairRoom() { }

    void cleanup();

    // The subview with the tag, as a button, pop-up or text field.
    std::shared_ptr<ui::Button> buttonWithTag(long tag) const;
    std::shared_ptr<ui::PopUpButton> popUpWithTag(long tag) const;
    std::shared_ptr<ui::TextField> labelWithTag(long tag) const;
    ui::View* buttonsView() const { return m_buttonsView.get(); }

protected:
    VPMeetingListItemView();

private:
    struct Outlets {
        std::weak_ptr<ui::Button> alwaysUsePMI, deleteMeeting, deleteHistory, copy, start, edit, open, playAudio, playAudioOnly, pair;
        std::weak_ptr<ui::TextField> meetingInfos;
    };

    void awakeFromNib();
    void makeLabels();
    void makeButtons();
    void bindActions();
    std::shared_ptr<ui::Button> makeButton(long tag);
    std::shared_ptr<ui::PopUpButton> makePopUp(long tag);
    std::vector<std::shared_ptr<ui::Button>> buttonOutlets() const;
    void showLabels();
    bool isCalendarRow() const;
    bool isPersonalRow() const;
    bool isCloudRecording() const;
    bool hasAudioFile() const;
    std::vector<std::string> recordedPaths() const;
    void playRecordingPath(const std::vector<std::string>& paths, long index);
    void playAudioPath(const std::vector<std::string>& paths, long index);
    void revealRecordingPath(const std::vector<std::string>& paths, long index);
    void openCloudRecording();

    bool m_alwaysShowActionButtons { false };
    ui::ViewRef m_buttonsView;
    Outlets m_outlets;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Notification.h"
#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "base/TimeZone.h"
#include "ui/Forward.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/TextField.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"
#include "scheduling/VMAlternateHostListHost.h"

class AlternateHostField;
class MeetingAudioGroup;
class MeetingRecordingOption;
class ScheduleButtonState;
class ScheduleCalendarExport;
class ScheduleFormLayout;
class ScheduleRequest;
class ScheduleMeetingItemWriter;
class ScheduleMeetingLoader;
class ScheduleWhenBox;
class VMAlternateHostController;
class VMEditCountriesWindowController;
class VMEditPMIWindowController;
class VMMeetingScheduleHelper;
class VPMainWindowController;
class VPMaxLengthFormatter;
class VPMeetingItemAdapter;
class VPPasswordFormatter;
class vmTrackingFieldsController;
struct ScheduleWindowOutlets;

// The window in which the signed-in user schedules a new meeting or edits a
// listed one. The main window makes one on first use and reuses it: a hidden
// window opens with a blank form, a shown one keeps what was typed. This
// class holds the form's texts, the order in which its fields are set up, the
// schedule-for choice (scheduling for another host), the "When" box (through
// ScheduleWhenBox) and the edition hooks (answered by the PSOExtention layer).
class VPScheduleWindowController : public ui::WindowController,
                                   public ui::WindowDelegate,
                                   public ui::TextFieldDelegate,
                                   public ui::TextViewDelegate,
                                   public VMAlternateHostListHost {
public:
    static constexpr int kTopicMaxLength = 128;
    static constexpr int kPasswordMaxLength = 10;
    static constexpr double kScheduleForSchedulingHeight = 60;
    static constexpr double kScheduleForEditingHeight = 30;

    static std::shared_ptr<VPScheduleWindowController> initWithMainController(VPMainWindowController& main);
    ~VPScheduleWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;
    void awakeFromNib();

    // ---- What the main window asks ----
    virtual void scheduleVelaMeeting();
    // A personal meeting goes to the personal meeting ID window; any other
    // meeting is loaded here. A number that finds no meeting does nothing.
    virtual void editMeetingItem(int64_t meetingNumber);
    void editNormalMeetingItem(int64_t meetingNumber);
    // Loads the meeting into the form; the meeting number is kept even when
    // no meeting answers it.
    void initByMeetingNumber(int64_t meetingNumber);
    // Writes the form into the item and answers it.
    std::shared_ptr<VPMeetingItemAdapter> updateMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void showWindow() override;
    virtual void onMyAccountUpdated();
    virtual void cleanUp();

    // ---- The form ----
    void initFields();
    void initInitialItems();
    void fieldTextChange();
    // The schedule button's two evaluations: the topic and the required texts
    // (also on the layout's calendar and mail buttons), and the rules of the
    // options (password, 3rd-party text, domains, tracking fields, hosts).
    void updateButtonStatus();
    void checkScheduleButtonStatus();
    // ---- Alternative hosts (the field's window side, in AlternateHostField) ----
    // NO while the alternative-host field is hidden or has no controller.
    bool checkAlternateHostError() const;
    std::optional<std::string> getAlternateHostWhenSelectionChange();
    void initAlternatehostSearchListWithString(const std::string& text);
    // An entry of the drop-down list (a click there, or Return) becomes a chip.
    void selectUserInAlternateHostSearchList(const base::Dictionary& userInfo) override;
    void updateAlternateHostTextViewByEmail(const std::string& email);
    double requiredAHTextFieldHeight() const;
    void rearrangeAlternateHostTextField();
    void textViewDidChangeSelection(ui::TextView& view, base::Range oldSelection) override;
    // Tab moves on from any text view; the hosts field's list takes Down, Up and Return.
    bool doCommandBySelector(ui::TextView& view, std::string_view selector) override;
    std::shared_ptr<VMAlternateHostController> alternateHostController() const;
    AlternateHostField* alternateHostField() const { return m_alternateHostField.get(); }

    // ---- Audio and dial-in countries ----
    // Audio types, also the tags of their buttons.
    enum AudioType { kAudioTelephony = 0, kAudioVoip = 1, kAudioBoth = 2, kAudio3rdParty = 3 };
    static constexpr double kAudioBoxRemovedHeight = 69;
    static constexpr uint64_t k3rdPartyTextMaxLength = 2048;
    static constexpr size_t kCountriesSummaryMaxLength = 50;
    int getDefaultAudioType() const;
    void setDefaultAudioType(int type);
    void initAudioOption();
    void clickAudioButton(const ui::ButtonRef& pressed);
    void updateBothButtonStateByDisable();
    void updateAudioOptionBoxAvailability();
    void adjustTo3rdPartyModel(bool shown);
    void showEditCountriesOption(int type);
    double requiredAudioOptionBoxHeight() const;
    void adjustAudioOptionsBox();
    void updateSelectedCountriesDesField();
    // The audio type a meeting item stands for, as this account may offer it.
    int audioTypeOfMeetingItem(const VPMeetingItemAdapter& item) const;
    void loadAudioOption(const VPMeetingItemAdapter& item);
    // The type of the button that is on; -1 when none is.
    int chosenAudioType() const;
    // The flags of the chosen type; nothing when no button is on.
    void writeAudioOption(VPMeetingItemAdapter& item) const;
    bool hasResized4AudioOption() const { return m_hasResized4AudioOption; }
    // An edit of the 3rd-party or domains text past its limit is refused (an
    // over-long replacement is cut to the limit).
    bool shouldChangeTextInRange(ui::TextView& view, base::Range range, const std::optional<std::string>& text) override;
    void textDidChange(ui::TextView& view) override;

    // ---- Join, video and recording options ----
    static constexpr uint64_t kDomainsTextMaxLength = 256;
    void initStartOption4Schedule();
    void initHostVideoOption();
    void initAttendeeVideoOption();
    void initJBHOption();
    void initSignedInUserJoinOption();
    void initAutoRecordingOption();
    void clickStartOptionMatrix();
    void clickHostVideoOptionButton();
    void clickAttendeeVideoOptionButton();
    void clickNeedPasswordButton();
    void clickJBHOption();
    void clickUsePMIMeetingNumberButton();
    void clickeEnableCNMeeting();
    void clickOnlySignedInUserJoin();
    void clickOnlySpecifiedDomainsJoin();
    void clickOnlySignInSameAccountJoinButton();
    void clickAutoRecordingButton();
    void checkIfPasswordRequired();
    // The personal meeting's options, when the form uses the personal meeting ID.
    void initPMISetting();
    void loadRecordingOption(const VPMeetingItemAdapter& item);
    void writeRecordingOption(VPMeetingItemAdapter& item) const;
    void adjustToSpecifiedDomainsMeetingOnModel(bool on);
    bool isDefaultMeetingTypeVideo() const;
    bool isDefaultHostVideoOptionOn() const;
    bool isDefaultAttendeeVideoOptionOn() const;
    bool isJBHDefaultSelected() const;
    // False while the domains field is shown with an entry that is no domain name.
    bool specifiedDomainsAllowSaving() const;
    // Whether a meeting scheduled now records in the cloud and locally.
    bool recordsInTheCloud() const;
    bool recordsLocally() const;

    // ---- Tracking fields ----
    void initTrackingFields();
    void hideAllTrackingFieldsItems();
    void showRequiredTrackingFieldsUI();
    void showAllTrackingFieldsUI();
    // False while the tracking-fields box is shown and a required field is empty.
    bool trackingFieldsAllowSaving() const;
    const std::shared_ptr<vmTrackingFieldsController>& trackingFieldsController() const { return m_trackingFieldsController; }
    const std::shared_ptr<VMEditCountriesWindowController>& editCountriesWindowController() const
    {
        return m_editCountriesWindowController;
    }

    // ---- Schedule for ----
    void updateScheduleForContent(bool editing);
    void updateScheduleForSchedulingContent();
    void scheduleForUserChanged();
    // The chosen host's index in the pop-up; -1 while the meeting is for the user.
    int scheduleForHostIndex() const;
    bool isTopicEdited() const;

    // ---- The "When" box ----
    void initDurationTime();
    int getMeetingDurationMinutes() const;
    void updateDurationInMinutes(int minutes);
    static base::Date getMinimalStartDateFromDate(base::Date date);
    static base::Date getMeetingStartDateFromDate(base::Date date);
    void initTimeZonesContents();
    void initTimeZones();
    base::TimeZone getSelectedTimeZone() const;
    void updateTimeZoneItem(const std::string& zoneName);
    void click2SelectTimeZone();
    void systemTimeZoneChanged();
    void clickRecurringButton();
    void updateRecurringButtonAndBox();

    // ---- Requests and their results (ScheduleRequest) ----
    // Schedules the form as a new meeting, or saves it into the edited one.
    virtual void clickScheduleButton();
    void onScheduleAction();
    void onEditScheduledMeeting();
    // Acts on a result only while the "loading" tab waits for one.
    void scheduleMeetingSuccessNotification(const base::Notification& notification);
    // The failure text of a result code; the edition layer answers it.
    virtual std::string stringWithErrorCodePSO(int code, const std::string& errMsg) const;
    // The description the alternative-host codes show for the refused hosts.
    std::string replaceStringWithErrorCode(int code) const;
    bool isWaitingForResult() const;

    // ---- Calendar export (ScheduleCalendarExport) ----
    void clickOptionButton(const ui::ButtonRef& sender);
    void clearAllOptions();
    std::string lastSelectedCalendarType() const;
    void setLastSelectedCalendarType(const std::string& type);
    void performAddtoCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performAddtoGoogleAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performAddtoOutlookAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    void performSaveICSForOtherCalAfterScheduleSuccess(const std::shared_ptr<VPMeetingItemAdapter>& item);
    std::optional<std::string> createICSFileFromMeetingItem(const std::shared_ptr<VPMeetingItemAdapter>& item);
    std::string generateMailBody(const std::shared_ptr<VPMeetingItemAdapter>& item) const;
    void clickCopyToClipboardButton();
    void clickOpenICSFileButton();
    void clickCopyCloseButton();
    const std::string& icsFilePathForOtherCal() const;

    // ---- Layout, advanced-options mode and box sizing (ScheduleFormLayout) ----
    void clickAdvanceOptionsButton();
    double requiredMeetingBoxHeight();
    void rearrangeMeetingOptionsSubItems();
    void adjustMeetingOptionBoxForRearrangeSubItems();
    void adjustMainBox();
    double allowedMaxMainBoxHeight() const;
    void scrollToBeginning();
    void scrollToMeetingOptions();
    void updateTabSize();
    void switchTabViewName(const std::string& identifier);
    void rearrangeMeetingCalendarSubItems();
    // The option box, the main box and the window fitted to what is shown.
    void rearrangeForm();

    // ---- Actions of the layout ----
    void clickErrorOKButton();
    void clickScheduleForButton();
    void clickEditCountriesButton();

    // ---- Delegates ----
    bool windowShouldClose(ui::Window&) override { return true; }
    // A result that arrives after the window closed is not waited for.
    void windowWillClose(ui::Window& window) override;
    void windowDidBecomeMain(ui::Window& window) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void controlKeyUp(ui::TextField& field, const ui::Event& event) override;

    // ---- Edition hooks: empty here; the PSOExtention layer answers them ----
    virtual void initLocalStringsPSO();
    virtual void initInitialItemsPSO();
    virtual void initSignedInUserJoinOptionPSO();
    virtual void initPMISettingPSO(const VPMeetingItemAdapter& item);
    virtual void initByMeetingNumberPSO(const VPMeetingItemAdapter& item);
    virtual void updateMeetingItemPSO(VPMeetingItemAdapter& item);
    virtual void rearrangeMeetingOptionsSubItemsNotAdvanceUIModePSO();
    // Places the edition's options below the item of that frame; answers the
    // frame of the last one placed.
    virtual ui::Rect rearrangeMeetingOptionsSubItemsAdvanceUIModePSO(const ui::Rect& frame);
    virtual double requiredMeetingBoxHeightPSO(double height);

    // ---- State ----
    const ScheduleWindowOutlets* outlets() const { return m_outlets.get(); }
    const std::shared_ptr<VMEditPMIWindowController>& pmiEditController() const { return m_pmiEditController; }
    int64_t meetingNumberforEdit() const { return m_meetingNumberforEdit; }
    bool advanceUIMode() const { return m_advanceUIMode; }
    int addedLines() const { return m_addedLines; }
    bool isHideGoogle() const;
    bool isHideOutlook() const;
    bool isCNMeetingOn() const { return m_isCNMeetingOn; }
    bool isSignedInUserMeetingOn() const { return m_isSignedInUserMeetingOn; }
    bool isSpecifiedDomainsMeetingOn() const { return m_isSpecifiedDomainsMeetingOn; }
    bool isSignInSameAccountMeetingOn() const { return m_isSignInSameAccountMeetingOn; }
    base::Range alternateHostTextRange() const;
    const std::shared_ptr<VPPasswordFormatter>& passwordFormatter() const { return m_passwordFormatter; }

protected:
    VPScheduleWindowController();

private:
    friend class ScheduleButtonState;
    friend class ScheduleCalendarExport;
    friend class ScheduleFormLayout;
    friend class ScheduleRequest;
    friend class ScheduleMeetingItemWriter;
    friend class ScheduleMeetingLoader;

    void init(VPMainWindowController& main);
    void observe(const char* name, void (VPScheduleWindowController::*handler)());
    void initLocalStrings();
    void initTextFields();
    void initTextViews();
    void placeWindow();
    void resetOptionItems();
    void resetStatusTexts();
    void initRandomPassword();
    void resetEditors();
    void resetCalendarChoice();
    void readCalendarVisibility();
    bool isAlternateHostTextView(const ui::TextView& view) const;
    void updateUserPMIButtonTitle();
    void proposeTopicForChosenHost();

    void initMeetingOptions();
    MeetingRecordingOption recordingOption() const;
    void loadPMIOptions() { initPMISetting(); }
    void applyPasswordRule() { checkIfPasswordRequired(); }
    void initOptionButtons();
    void refreshCountriesText() { updateSelectedCountriesDesField(); }
    void placeAudioButtons();
    void initAudioButtons();
    void setAudioType(int type);
    void placeScheduleButton();

    std::weak_ptr<VPMainWindowController> m_mainWindowController;
    std::shared_ptr<VMEditPMIWindowController> m_pmiEditController;
    std::shared_ptr<vmTrackingFieldsController> m_trackingFieldsController;
    std::unique_ptr<AlternateHostField> m_alternateHostField;
    std::shared_ptr<VMEditCountriesWindowController> m_editCountriesWindowController;
    std::unique_ptr<ScheduleWindowOutlets> m_outlets;
    std::unique_ptr<ScheduleWhenBox> m_when;
    std::unique_ptr<ScheduleMeetingLoader> m_loader;
    std::unique_ptr<ScheduleRequest> m_request;
    std::unique_ptr<ScheduleCalendarExport> m_calendarExport;
    std::unique_ptr<ScheduleFormLayout> m_layout;
    std::unique_ptr<MeetingAudioGroup> m_audioGroup;
    std::shared_ptr<VPMaxLengthFormatter> m_topicFormatter;
    std::shared_ptr<VPPasswordFormatter> m_passwordFormatter;
    int64_t m_meetingNumberforEdit { 0 };
    bool m_advanceUIMode { false };
    int m_addedLines { 0 };
    bool m_hasResized4AudioOption { false };
    bool m_isCNMeetingOn { false };
    bool m_isSignedInUserMeetingOn { false };
    bool m_isSpecifiedDomainsMeetingOn { false };
    bool m_isSignInSameAccountMeetingOn { false };
    base::Subscriptions m_subscriptions;
};

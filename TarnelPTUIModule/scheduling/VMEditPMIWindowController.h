#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Notification.h"
#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "scheduling/VMAlternateHostListHost.h"

class AlternateHostField;
class MeetingAudioGroup;
class PMIApplyID;
class PMIFormLayout;
class PMISaving;
class VMAlternateHostController;
class VMEditCountriesWindowController;
class VPMeetingItemAdapter;
class VPPasswordFormatter;
class vmTrackingFieldsController;
struct PMIWindowOutlets;

// The personal meeting ID window: the options of the signed-in user's own
// meeting room, in a short or an advanced form, saved into that meeting, and
// the change of its number. The schedule window makes one with itself, opens
// it for the personal meeting and cleans it up. The window keeps no meeting
// of its own: it reads the meeting item each time, and results come back as
// notifications of the pre-meeting sink. Saving and its results live in
// PMISaving, the ID change in PMIApplyID, the geometry in PMIFormLayout.
class VMEditPMIWindowController : public ui::WindowController,
                                  public ui::TextViewDelegate,
                                  public VMAlternateHostListHost {
public:
    static constexpr int kPasswordMaxLength = 10;
    static constexpr uint64_t kDomainsTextMaxLength = 256;
    static constexpr uint64_t kTextMaxLength = 2048;

    static std::shared_ptr<VMEditPMIWindowController> init();
    ~VMEditPMIWindowController() override;

    void loadWindow() override;
    void windowDidLoad() override;
    void awakeFromNib();

    // ---- What the schedule window asks ----
    virtual void startEditingPMI(int64_t meetingNumber);
    virtual void onMyAccountUpdated();
    virtual void cleanup();

    // ---- Options ----
    void initComponents();
    void initAudioOption();
    void initMeetingOption();
    void initSignedInUserJoinOption();
    void initAutoRecordingOption();
    void initTrackingFields();
    void initEditCountriesOption();
    void updateAudioOptionBoxAvailability();
    // Loads every option of the meeting with that number; nothing without one.
    void updateControllersByNumber(int64_t meetingNumber);
    void updatePMITypeSelector();
    void updateEditButtonStatus();
    void checkScheduleButtonStatus();
    void checkIfPasswordRequired();
    void updateSelectedCountriesDesField();
    void updateBothButtonStateByDisable();
    void adjustTo3rdPartyModel(bool shown);
    void adjustToSpecifiedDomainsMeetingOnModel(bool on);
    // The chosen audio type in the order the box height reads it; 0 for none.
    int selectedAudioType() const;

    // ---- Actions ----
    void switch2ApplyIDUI();
    void clickAudioButton(const ui::ButtonRef& sender);
    void clickNeedPasswordButton();
    void clickEnableJoinBeforeHost();
    void clickHostVideoOptionMatrix();
    void clickOnlySpecifiedDomainsJoin();
    void clickAutoRecordingButton();
    void clickEditCountriesButton();
    void clickAdvanceOptionsButton();
    void saveEditingPMInfo();
    void cancelEditingPMInfo();
    void clickUpdateMeetingInfoBack();
    void clickUpdateMeetingSuccessOK();
    void passwordTextChange();

    // ---- Alternative hosts (the field's window side, in AlternateHostField) ----
    bool checkAlternateHostError() const;
    std::optional<std::string> getAlternateHostWhenSelectionChange();
    void initAlternatehostSearchListWithString(const std::string& text);
    void selectUserInAlternateHostSearchList(const base::Dictionary& userInfo) override;
    void updateAlternateHostTextViewByEmail(const std::string& email);
    double requiredAHTextFieldHeight() const;
    void rearrangeAlternateHostTextField();
    std::shared_ptr<VMAlternateHostController> alternateHostController() const;

    // ---- Text views ----
    void textDidChange(ui::TextView& view) override;
    bool shouldChangeTextInRange(ui::TextView& view, base::Range range, const std::optional<std::string>& text) override;
    void textViewDidChangeSelection(ui::TextView& view, base::Range oldSelection) override;
    bool doCommandBySelector(ui::TextView& view, std::string_view selector) override;

    // ---- Changing the ID (PMIApplyID) ----
    void switch2ApplyPMITab();
    void newIDTextChange();
    void updateApplyButtonStatus();
    void startApplyingNewID();
    void cancelApplyingNewID();
    void sinkApplyingNewPMID(const base::Notification& notification);
    int64_t getCurrentMeetingNumber() const;
    // Only the characters of the decimal-digit set, in order.
    static std::string stripNonDigits(const std::string& text);

    // ---- Saving and results (PMISaving) ----
    std::shared_ptr<VPMeetingItemAdapter> updateMeetingItem();
    void sinkPMInfoUpdated(const base::Notification& notification);
    void onUpdateMeetingInfoSucceeded();
    void onUpdateMeetingInfoFailed(int result, const std::string& errorMessage);
    void restoreMeetingItemForAlternateHostError(const std::string& errorMessage);

    // ---- Layout (PMIFormLayout) ----
    void switchTabViewName(const std::string& identifier);
    void updateTabSize();
    void adjustAudioOptionsBox();
    double requiredMeetingBoxHeight() const;
    void adjustMeetingOptionBoxForRearrangeSubItems();
    void adjustMainBox();
    double allowedMaxMainBoxHeight() const;
    void scrollToBeginning();
    void scrollToMeetingOptions();
    void resizeUpdateInfoFailedInfo();

    // ---- Edition hooks ----
    virtual void initPSOUI() { }
    virtual void initLocalStringsPSO() { }
    virtual void initPSOOption() { }
    virtual void initNotificationPSO() { }
    virtual void initSignedInUserJoinOptionPSO();
    virtual void updatePMITypeSelectorPSO(bool /*alwaysUsePMI*/) { }
    virtual void updatePMIFramePSO();
    virtual bool isEnterByProfilePSO() const { return false; }
    virtual std::string stringWithErrorCodePSO(int code, const std::string& errMsg) const;
    virtual std::string replaceStringWithErrorCode(int code) const;

    // ---- State ----
    const PMIWindowOutlets* outlets() const { return m_outlets.get(); }
    bool advanceUIMode() const { return m_advanceUIMode; }
    int addedLines() const { return m_addedLines; }
    bool hasResized4AudioOption() const { return m_hasResized4AudioOption; }
    base::Range alternateHostTextRange() const;
    const std::shared_ptr<vmTrackingFieldsController>& trackingFieldsController() const { return m_trackingFieldsController; }
    const std::shared_ptr<VMEditCountriesWindowController>& editCountriesWindowController() const
    {
        return m_editCountriesWindowController;
    }
    bool isSignedInUserMeetingOn() const { return m_isSignedInUserMeetingOn; }
    bool isSpecifiedDomainsMeetingOn() const { return m_isSpecifiedDomainsMeetingOn; }

protected:
    VMEditPMIWindowController();
    // What init does after making the object: the tracking-fields
    // controller and the observers.
    static void initInstance(const std::shared_ptr<VMEditPMIWindowController>& controller);

private:
    friend class PMIApplyID;
    friend class PMIFormLayout;
    friend class PMISaving;

    void registerObservers();
    void initLocalStrings();
    void bindActions();
    void initTextViews();
    void loadOptions(const VPMeetingItemAdapter& item);
    void loadJoinRestrictions(const VPMeetingItemAdapter& item);
    void loadAudioOption(const VPMeetingItemAdapter& item);
    void loadPassword(const VPMeetingItemAdapter& item);
    void loadTrackingValues(const VPMeetingItemAdapter& item);
    void loadRecordingOption(const VPMeetingItemAdapter& item);
    void loadCountries(const VPMeetingItemAdapter& item);
    bool passwordAllowsSaving() const;
    bool trackingFieldsAllowSaving() const;
    void layOutTrackingFieldRows();
    bool isAlternateHostTextView(const ui::TextView& view) const;

    std::unique_ptr<PMIWindowOutlets> m_outlets;
    std::unique_ptr<MeetingAudioGroup> m_audioGroup;
    std::unique_ptr<AlternateHostField> m_alternateHostField;
    std::unique_ptr<PMIFormLayout> m_layout;
    std::unique_ptr<PMISaving> m_saving;
    std::unique_ptr<PMIApplyID> m_applyID;
    std::shared_ptr<vmTrackingFieldsController> m_trackingFieldsController;
    std::shared_ptr<VMEditCountriesWindowController> m_editCountriesWindowController;
    std::shared_ptr<VPPasswordFormatter> m_passwordFormatterForPassword;
    bool m_advanceUIMode { false };
    int m_addedLines { 0 };
    bool m_hasResized4AudioOption { false };
    bool m_isSignedInUserMeetingOn { false };
    bool m_isSpecifiedDomainsMeetingOn { false };
    base::Subscriptions m_subscriptions;
};

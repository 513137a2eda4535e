/*
 * Keeps the join-audio state in view members and refreshes it from the audio manager, which is
 * held weakly and locked anew by the methods that need it. The Call Me methods use their controls
 * without null checks, so those controls have to be built first. A country reaches the flag button
 * through setCallMeCountry, either from the saved setting or from the popup menu, while the number
 * lives in its text field. Starting up, picking a country and typing a number each end up calling
 * updateCallMeButton, which decides whether a call can be started.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMAudioCountryButton.h"
#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMHyperLinkTextFieldExtend.h"
#include "VCommonUI/VMImageView.h"
#include "VCommonUI/VMPopupMenuButton.h"
#include "ui/Menu.h"
#include "ui/AttributedString.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextTable.h"
#include "ui/TextView.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// Forward declarations are enough because these types appear below only behind pointers and
// references. A source file that calls their methods has to include the full headers itself.
class IQorAudioAPI;
class IQorConfContext;
class IQorConfMgrAPI;
class IQorConfStatus;
class VMAudioCallInCountryButton;
class VMAudioCountryInfo;
class VMAudioMgr;
class VMAudioTelInfoTextView;
class VMAudioTabView;

// The floating join-audio window of a meeting: the ways to connect the
// meeting's audio as tabs (Computer Audio, Dial In, Call Me), a view that
// tells a telephone caller how to bind the call, and a full-window panel
// with an outside telephony provider's instructions. The audio manager
// creates it once, forwards audio events to it and decides when it shows.
// The window and its views are built in code.
class VMAudioInfoWindowController : public ui::WindowController, public ui::WindowDelegate, public ui::TextFieldDelegate {
public:
    // Tabs are addressed by tag and not by position, so adding or removing one while the window is
    // open does not renumber the others.
    static constexpr int32_t kTabDialIn = 123;
    static constexpr int32_t kTabComputerAudio = 124;
    static constexpr int32_t kTabCallMe = 125;
    static constexpr int32_t kTabPhoneBinding = 126;
    // The tips manager's tag of the arrow tip at the join button.
    static constexpr long kJoinIndicatorTipTag = 3;
    // Boolean setting that isRememberingPhone reads. While it is off, picking a country empties
    // the number field instead of filling in a number from the history.
    static constexpr const char* kRememberPhoneKey = "VelaRememberPhoneKey";
    // String setting with the id of the last country picked in the Call Me menu.
    // onCallMeMenuAction writes it, and initCountryButton uses it only when the callout type is 2
    // and the manager still knows the id. With another type the stored value is ignored, not
    // erased.
    static constexpr const char* kCallMeCountryIdKey = "VelaCallMeCountryIdKey";
    static constexpr const char* kCountryIdKey = "VelaCountryIdKey";
    // The history menu's clear item.
    static constexpr long kClearHistoryTag = 11;
    static constexpr const char* kTestLinkName = "isResponseAction";
    using CountryInfoRef = std::shared_ptr<VMAudioCountryInfo>;

    // ---- Creation and lifetime ----
    static std::shared_ptr<VMAudioInfoWindowController> initWithMgr(const std::shared_ptr<VMAudioMgr>& mgr);
    void windowDidLoad() override;
    void onConfReady();
    // Refreshes every tab and the tab titles.
    void update();
    void cleanUp();
    // Null once the manager is gone, so test the result before use. Hold it in a local for the
    // whole method, as the Call Me code does: the local shared pointer keeps the manager alive
    // until the method returns.
    std::shared_ptr<VMAudioMgr> audioMgr() const { return m_audioMgr.lock(); }
    void setAudioMgr(const std::shared_ptr<VMAudioMgr>& mgr) { m_audioMgr = mgr; }

    // ---- Tabs ----
    void selecteAudioTabWithTag(long tag);
    int32_t getSelectedTab() const;
    void reSelecteAudioTabIfNeed();
    bool isComputerTabSelect() const;
    void addVoipTab();
    void removeVoipTab();
    void addTelephonyTab();
    void removeTelephonyTab();
    // updateCallMe calls this on each refresh while the callout type is not 0, so calls also
    // arrive when the tab is already there.
    void addCallMeTab();
    void removeCallMeTab();
    void showComputerAudioView();
    void hideComputerAudioView();
    void showCallInView();
    void hideCallInView();
    void showCallOutView();
    void hideCallOutView();
    void showTelBindView();
    void hideTelBindView();
    void updateTabButtons();

    // ---- The Computer Audio tab ----
    void onVoip();
    void onTestVoip();
    void onAutoJoinVoipButtonClicked();
    void onAlreadyJoinedByPhoneButtonClicked();
    void updateVoip();
    void resetControlsSizeToFit();
    void relayoutAudioButtons();
    // The join button in screen coordinates; zero without a layout manager.
    ui::Rect joinComputerButtonFrame() const;

    // ---- Notices ----
    void showAudioWarning(const std::string& text, const ui::TextAttributes& attributes, const ui::ImageRef& image);
    void showAudioWarning(const ui::AttributedString& text, const ui::ImageRef& image);
    void hideAudioWarning();
    void showFeedbackErrorInfo(const std::string& text);
    void hideFeedbackErrorInfo();
    void updateAudioType();
    void showJoinIndicatorTip();
    void hideJoinIndicatorTip();
    void removeJoinIndicatorTip();
    bool shouldShowJoinIndicatorTip();
    void show3rdParyTeleView();
    void hide3rdPartyTeleView();
    bool is3rdPartyTeleViewShowing() const;
    void update3rdPartyWithInfo(const std::string& info);
    void hideCallStatusTip();
    bool shouldShowNoAudioWarning() const { return m_shouldShowNoAudioWarning; }
    void setShouldShowNoAudioWarning(bool flag) { m_shouldShowNoAudioWarning = flag; }

    // ---- The Dial In tab and the phone binding ----
    // The country list of the "countrycode" resource (code, name, id per line).
    void initCountryInfo();
    void addCountryWithId(const std::optional<std::string>& countryId, int code, const std::optional<std::string>& name,
                          const ui::ImageRef& flag);
    // Returns a reference to the member itself, not a copy. Iterators and element references taken
    // from it become invalid when the vector grows, so don't add countries while looping over it.
    const std::vector<CountryInfoRef>& countryArray() const { return m_countryArray; }
    // The flag of the first entry with that id; "unitedstates" when none has
    // it; null while the list is empty.
    ui::ImageRef getCountryImageWithId(const std::string& countryId) const;
    void initCallInCountryMenu();
    void onCallInCountryFlagButtonClicked();
    void onCallInMenuAction(ui::MenuItem& item);
    void updateTelephone();
    std::optional<std::string> getFormatMeetingNumber() const;
    double getTelephoneMaxKeyWidth() const;
    // The provider's call-in details: label (with ":") and value pairs.
    std::optional<std::vector<std::pair<std::string, std::string>>> getTspCallInInfo() const;
    // Static, so everything about a cell comes in through the arguments. Nothing is returned;
    // toText is the non-const reference through which the text goes back to the caller.
    static void addCell(const std::string& text, const std::optional<ui::TextAttributes>& attributes, double width,
                        double lineSpace, const ui::TextTableRef& table, long row, long column, ui::TextAlignment alignment,
                        ui::AttributedString& toText);
    void onInternationalNumber();
    void onCloseCallInTabButtonClicked();
    void initTelBindView();
    void updateTelBindView();
    void onShowDailInNumBtnClick();

    // ---- The Call Me tab ----
    void initCountryButton();
    // Builds a new menu on each call, so calling it again picks up a changed country list. Until
    // the first call m_callOutMenu is null and a click on the flag button does nothing.
    void initCallOutCountryMenu();
    void onCountryFlagButtonClicked();
    // Expects an item made by initCallOutCountryMenu: the tag is the calling code, the represented
    // object is the country entry and the title starts with the name, followed by tabs.
    void onCallMeMenuAction(ui::MenuItem& item);
    // A menu item's title: the name, and with a code the name cut to fit and
    // padded with tabs to the code column; *shouldShowTooltip says it was cut.
    static ui::AttributedString getMenuTitleWithCountryName(const std::string& name, const std::optional<std::string>& code,
                                                            bool* shouldShowTooltip);
    // Reacts to the phone number field only; changes reported for another text field are ignored.
    void controlTextDidChange(ui::TextField& field) override;
    // The callout type decides the tab: 0 removes it, 1 shows it with the country button disabled,
    // and other values leave the country free to choose. Without a manager nothing changes.
    void updateCallMe();
    // Works out the button state from the number text and the phone connection at the moment of
    // the call. Call it after changing either one, or the button keeps its former look.
    void updateCallMeButton();
    void updateCallMeHistoryButton();
    void onCallMeButtonClicked();
    void onHangUp();
    // A call-out status event (1 calling, 2 ringing, 3 accepted ...).
    void updateCalloutWithStatus(int32_t status);
    void onRememberNumberButtonClicked();
    void resetSavedPhoneInfo();
    void onSaveCallMeCountryInfo();
    void updateCallMeHistoryMenu();
    void onCallMeHistoryNumberButtonClicked();
    void onCallMeHistoryMenuAction(ui::MenuItem& item);
    // Swaps the dialing controls for the hang-up controls. With hideHangoutView it keeps one rule:
    // after either call exactly one of m_callMeView and m_hangUpView is unhidden.
    void showHangoutView();
    void hideHangoutView();

    // ---- Window delegate ----
    bool windowShouldClose(ui::Window& window) override;
    void windowWillClose(ui::Window& window) override;

    // ---- The business layer ----
    static IQorConfMgrAPI* getConfApi();
    static IQorConfContext* getConfContext();
    static IQorAudioAPI* getAudioApi();
    static IQorConfStatus* getConfStatusObject();
    // 0 computer, 1 telephone, 2 not joined (also without the interface).
    static int32_t getAudioType();

    // ---- Views, for the audio manager and tests ----
    const std::shared_ptr<VMAudioTabView>& tabView() const { return m_tabView; }
    // Like its neighbours, this returns a const reference to the member and not a new pointer.
    // Copy the pointer if it has to outlive the controller or a later change of the member.
    const ui::ViewRef& viewContainer() const { return m_viewContainer; }
    const ui::ViewRef& computerAudioView() const { return m_computerAudioView; }
    const ui::ViewRef& callInView() const { return m_callInView; }
    const ui::ViewRef& callOutView() const { return m_callOutView; }
    const ui::ViewRef& callMeView() const { return m_callMeView; }
    const ui::ViewRef& hangUpView() const { return m_hangUpView; }
    const ui::ViewRef& countryNumberView() const { return m_countryNumberView; }
    const VMAudioCountryButtonRef& countryFlagButton() const { return m_countryFlagButton; }
    const ui::TextFieldRef& phoneNumberTextField() const { return m_phoneNumberTextField; }
    const VMPopupMenuButtonRef& callMeHistoryCountryButton() const { return m_callMeHistoryCountryButton; }
    const ui::ButtonRef& rememberNumberCheckBox() const { return m_rememberNumberCheckBox; }
    const VMButtonRef& callMeButton() const { return m_callMeButton; }
    const VMButtonRef& hangupButton() const { return m_hangupButton; }
    const ui::TextFieldRef& callMeTeleTextField() const { return m_callMeTeleTextField; }
    // Null until initCallOutCountryMenu has run; afterwards a menu without items if the manager
    // had no country list.
    const ui::MenuRef& callOutMenu() const { return m_callOutMenu; }
    const ui::MenuRef& callMeHistoryMenu() const { return m_callMeHistoryMenu; }
    const ui::ViewRef& telBindView() const { return m_telBindView; }
    const std::shared_ptr<VMAudioCallInCountryButton>& callInCountryFlagButton() const { return m_callInCountryFlagButton; }
    const std::shared_ptr<VMAudioTelInfoTextView>& teleInfoTextField() const { return m_teleInfoTextField; }
    const ui::ScrollViewRef& callInInfoScrollView() const { return m_callInInfoScrollView; }
    const ui::TextFieldRef& pressParticipantIdTextField() const { return m_pressParticipantIdTextField; }
    const ui::MenuRef& callInMenu() const { return m_callInMenu; }
    const CountryInfoRef& selectCallInCountry() const { return m_selectCallInCountry; }
    bool isCallInCountryChanged() const { return m_isCallInCountryChanged; }
    const std::shared_ptr<ui::TextView>& telBindingTextView() const { return m_telBindingTextView; }
    const VMButtonRef& showDialInNumberButton() const { return m_showDialInNumberButton; }
    const VMButtonRef& computerAudioButton() const { return m_computerAudioButton; }
    const VMButtonRef& testComputerAudioButton() const { return m_testComputerAudioButton; }
    const ui::ButtonRef& autoJoinComputerAudioCheckBox() const { return m_autoJoinComputerAudioCheckBox; }
    const VMButtonRef& alreadyJoinedByPhoneButton() const { return m_alreadyJoinedByPhoneButton; }
    const ui::TextFieldRef& participantIDTextField() const { return m_pariticipantIDTextFieldInComputerAudioTab; }
    const VMHyperLinkTextFieldExtendRef& warningTextField() const { return m_warningTextField; }
    const VMImageViewRef& warningImageView() const { return m_warningImageView; }
    const VMBackgroundViewRef& echoDetectView() const { return m_echoDetectView; }
    const ui::TextFieldRef& echoDetectTextField() const { return m_echoDetectTextField; }
    const ui::ViewRef& statusView() const { return m_statusView; }
    const ui::TextFieldRef& statusTextField() const { return m_statusTextField; }
    const VMBackgroundViewRef& thirdPartyTeleContainer() const { return m_3rdPartyTeleContainer; }
    const std::shared_ptr<ui::TextView>& thirdPartyTeleInfoView() const { return m_3rdPartyTeleInfoView; }

protected:
    // Protected, so outside code cannot construct a controller directly and goes through
    // initWithMgr. A freshly constructed object has null views and no manager.
    VMAudioInfoWindowController() = default;

private:
    // Built in code, in place of the window's layout file.
    void buildWindow();
    void buildComputerAudioView();
    void buildTelephoneViews();
    void buildThirdPartyPanel();
    void setTitles();
    void setWarningAttributes();
    void setColors();
    void styleAlreadyJoinedByPhoneButton();
    void bindActions();
    void updateAlreadyJoinedByPhone();
    void applyJoinButtonStyle(int32_t audioType, bool deviceError);
    void showView(const ui::ViewRef& view);
    static void hideView(const ui::ViewRef& view);
    void buildJoinIndicatorTip();
    void buildCallMeControls();
    void buildCallInControls();
    void bindCallInActions();
    // NO without an own user: the tab then keeps its content.
    bool updatePhoneBindingLine();
    std::optional<std::string> telephoneCountryId() const;
    ui::AttributedString telephoneTable(const VMAudioCountryInfo& info) const;
    void placeCallInCountryButton();
    void styleShowDialInNumberButton();
    void styleCallMeControls();
    void bindCallMeActions();
    // Single place where the Call Me country changes. The button receives code, flag, name and id
    // together, so they cannot end up describing different countries.
    void setCallMeCountry(long code, const ui::ImageRef& flag, const std::string& name, const std::optional<std::string>& countryId);
    void showCallStatus(const std::string& text, const ui::ColorRef& textColor, const ui::ColorRef& background);
    // Reads the setting on each call and caches nothing, so a change made elsewhere counts from
    // the next call. Without the settings helper the answer is false.
    bool isRememberingPhone() const;
    // An empty string covers three cases alike: no manager, no history entry for the country, and
    // an entry without a number. Callers can put the result straight into the field.
    std::string rememberedNumberFor(const std::optional<std::string>& countryId) const;

    // Weak, so this window does not keep the manager alive.
    std::weak_ptr<VMAudioMgr> m_audioMgr;
    std::shared_ptr<VMAudioTabView> m_tabView;
    ui::ViewRef m_viewContainer;
    // updateCallMeButton unhides this when audio is connected by telephone and otherwise leaves it
    // alone, so typing a number does not disturb a status that is on display.
    ui::ViewRef m_statusView;
    ui::TextFieldRef m_statusTextField;
    ui::ViewRef m_computerAudioView;
    VMButtonRef m_computerAudioButton;
    VMButtonRef m_testComputerAudioButton;
    ui::ButtonRef m_autoJoinComputerAudioCheckBox;
    VMBackgroundViewRef m_autoJoinComputerAudioCheckBoxView;
    VMButtonRef m_alreadyJoinedByPhoneButton;
    ui::TextFieldRef m_pariticipantIDTextFieldInComputerAudioTab;
    VMHyperLinkTextFieldExtendRef m_warningTextField;
    VMImageViewRef m_warningImageView;
    VMBackgroundViewRef m_echoDetectView;
    ui::TextFieldRef m_echoDetectTextField;
    ui::ViewRef m_callInView;
    ui::ViewRef m_callOutView;
    ui::ViewRef m_callMeView;
    ui::ViewRef m_hangUpView;
    VMButtonRef m_callMeButton;
    VMButtonRef m_hangupButton;
    ui::ViewRef m_countryNumberView;
    // Also serves as the store of the current Call Me country: the tag holds the calling code, and
    // the title, image and country id hold the rest. No separate member on this class records the
    // choice.
    VMAudioCountryButtonRef m_countryFlagButton;
    ui::TextFieldRef m_phoneNumberTextField;
    VMPopupMenuButtonRef m_callMeHistoryCountryButton;
    ui::ButtonRef m_rememberNumberCheckBox;
    ui::TextFieldRef m_callMeTeleTextField;
    ui::MenuRef m_callOutMenu;
    ui::MenuRef m_callMeHistoryMenu;
    ui::ViewRef m_telBindView;
    std::shared_ptr<ui::TextView> m_telBindingTextView;
    VMButtonRef m_showDialInNumberButton;
    std::vector<CountryInfoRef> m_countryArray;
    ui::MenuRef m_callInMenu;
    CountryInfoRef m_selectCallInCountry;
    // The initializer is needed because the constructor is defaulted; without it the flag would
    // start with an indeterminate value.
    bool m_isCallInCountryChanged { false };
    std::shared_ptr<VMAudioCallInCountryButton> m_callInCountryFlagButton;
    ui::ScrollViewRef m_callInInfoScrollView;
    std::shared_ptr<VMAudioTelInfoTextView> m_teleInfoTextField;
    ui::TextFieldRef m_pressParticipantIdTextField;
    VMButtonRef m_internationalNumberButton;
    VMButtonRef m_closeCallInTabButton;
    VMBackgroundViewRef m_3rdPartyTeleContainer;
    VMBackgroundViewRef m_3rdPartyTeleTitleView;
    ui::TextFieldRef m_3rdPartyTeleTitleTextField;
    std::shared_ptr<ui::TextView> m_3rdPartyTeleInfoView;
    bool m_feedbackErrorDetected { false };
    bool m_shouldShowNoAudioWarning { false };
    ui::TextAttributes m_redWarningAttribute;
    ui::TextAttributes m_orangeWarningAttribute;
};

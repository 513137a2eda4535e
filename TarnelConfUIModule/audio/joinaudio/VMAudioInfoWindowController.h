#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMHyperLinkTextFieldExtend.h"
#include "VCommonUI/VMImageView.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

class IQorAudioAPI;
class IQorConfContext;
class IQorConfMgrAPI;
class IQorConfStatus;
class VMAudioMgr;
class VMAudioTabView;

// The floating join-audio window of a meeting: the ways to connect the
// meeting's audio as tabs (Computer Audio, Dial In, Call Me), a view that
// tells a telephone caller how to bind the call, and a full-window panel
// with an outside telephony provider's instructions. The audio manager
// creates it once, forwards audio events to it and decides when it shows.
// The window and its views are built in code.
//
// The Dial In and Call Me tabs and the phone binding have their views here;
// their contents come with their own work (until then they stay empty and
// their refresh steps do nothing).
class VMAudioInfoWindowController : public ui::WindowController, public ui::WindowDelegate {
public:
    static constexpr int32_t kTabDialIn = 123;
    static constexpr int32_t kTabComputerAudio = 124;
    static constexpr int32_t kTabCallMe = 125;
    static constexpr int32_t kTabPhoneBinding = 126;
    // The tips manager's tag of the arrow tip at the join button.
    static constexpr long kJoinIndicatorTipTag = 3;
    static constexpr const char* kRememberPhoneKey = "VelaRememberPhoneKey";
    static constexpr const char* kTestLinkName = "isResponseAction";

    // ---- Creation and lifetime ----
    static std::shared_ptr<VMAudioInfoWindowController> initWithMgr(const std::shared_ptr<VMAudioMgr>& mgr);
    void windowDidLoad() override;
    void onConfReady();
    // Refreshes every tab and the tab titles.
    void update();
    void cleanUp();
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
    // The call-me status; comes with the Call Me tab.
    void updateCalloutWithStatus(int32_t /*status*/) { }
    bool shouldShowNoAudioWarning() const { return m_shouldShowNoAudioWarning; }
    void setShouldShowNoAudioWarning(bool flag) { m_shouldShowNoAudioWarning = flag; }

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
    const ui::ViewRef& viewContainer() const { return m_viewContainer; }
    const ui::ViewRef& computerAudioView() const { return m_computerAudioView; }
    const ui::ViewRef& callInView() const { return m_callInView; }
    const ui::ViewRef& callOutView() const { return m_callOutView; }
    const ui::ViewRef& telBindView() const { return m_telBindView; }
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

    std::weak_ptr<VMAudioMgr> m_audioMgr;
    std::shared_ptr<VMAudioTabView> m_tabView;
    ui::ViewRef m_viewContainer;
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
    ui::ViewRef m_telBindView;
    VMBackgroundViewRef m_3rdPartyTeleContainer;
    VMBackgroundViewRef m_3rdPartyTeleTitleView;
    ui::TextFieldRef m_3rdPartyTeleTitleTextField;
    std::shared_ptr<ui::TextView> m_3rdPartyTeleInfoView;
    bool m_feedbackErrorDetected { false };
    bool m_shouldShowNoAudioWarning { false };
    ui::TextAttributes m_redWarningAttribute;
    ui::TextAttributes m_orangeWarningAttribute;
};

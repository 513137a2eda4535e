/*
 * Declares one view that owns its subviews and is also their host or delegate, so key presses,
 * text edits and clicks inside them come back to it as overrides. The view type ints tie the
 * screens together: updateUIByType takes one, most of the private layout helpers take one too, and
 * m_curViewType holds the current one. An instance comes from create(), because the constructor is
 * protected and builds no subviews. The subviews are shared pointers, reachable from outside
 * through getters that hand out references to the members.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Subscriptions.h"
#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "phone/dialpad/VMSIPNumKeyboardView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// Forward declarations are enough because this header only keeps and returns shared pointers to
// these classes. Code that calls a method on one of them has to include that class's own header.
class VMGradientButton;
class VMSIPCallHistoryView;
class VMSIPDialView;
class VMSIPErrorView;
class VMSIPInputField;
class VMSIPUserInfoView;
class VMSIPUserSearchView;
class VMSegmentedView;
class VMToastView;

// The phone tab of the signed-in main window: the dial screen (number field,
// keypad, call button, "From:" line), the contacts matching typed text, the
// call history, and the screens of a call from placing it to talking. It
// turns typing, keys and clicks into dial requests and calls on the SIP call
// helper; the phone UI manager tells it which screen to show.
class VMCallView : public ui::View,
                   public ui::TextFieldDelegate,
                   public VMSIPNumKeyboardDelegate,
                   public VMSIPDialViewHost,
                   public VMSIPInputFieldHost,
                   public VMSegmentedViewHost,
                   public VMToastViewHost,
                   public VMSIPErrorViewHost {
public:
    // The screens (view types).
    static constexpr int kTypeDial = 0;
    // View types travel as plain int, so the compiler can't reject a wrong one. Pass one of the
    // named values, which run from 0 to 6, and keep them distinct when adding a screen.
    static constexpr int kTypeSearch = 1;
    static constexpr int kTypePlacing = 2;
    static constexpr int kTypeRinging = 3;
    static constexpr int kTypeBusy = 4;
    static constexpr int kTypeTalking = 5;
    static constexpr int kTypeInCallKeypad = 6;
    static constexpr int kTypeToneEntry = 7;
    static constexpr const char* kDialInMeetingNotification = "kNoti_PT_Dial_In_Meeting";
    static constexpr const char* kCallButtonSource = "SIP_CALL_BUTTON";
    static constexpr double kToastDuration = 2.0;
    static constexpr double kGreyedAlpha = 0.25;

    // Returns a shared pointer, so the view has a shared owner from the start. Code outside the
    // class and its subclasses can't reach the constructor and has to come through here.
    static std::shared_ptr<VMCallView> create(const ui::Rect& frame);
    ~VMCallView() override;

    // As in AppKit, a flipped view has its origin at the top left and y grows downwards. Frames
    // given to the subviews depend on this, so changing it would turn the layout upside down.
    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    // ---- Screens ----
    void updateUIByType(int type);
    // Virtual, like selectKeypadOrHistoryByMissedCallNum, so a subclass can answer in its place.
    // Here it just reports the stored type and changes nothing.
    virtual int curSipCallViewType() const { return m_curViewType; }
    void enabledAllContorls(bool enabled);
    void checkDialBtnEnabledStatus() override;
    // The first two arguments are both int, so swapping them would compile without complaint. Keep
    // the order: the result, then the response code.
    void registerResult(int result, int respCode, const std::string& respDescription);
    void onSelfSIPConfigReady();
    void cleanSIPURLTxtFieldContents();
    void cleanSIPDTMFTxtFieldContents();
    void onMuteStatusChanged();
    void onCallHistoryAdded(int count);
    void showCallFailedToast();
    void closeCallFailedToast() override;
    void navigate2DialPanel();
    void updateHistoryView(bool show);
    void recordViewTypeBeforeTalking() { }
    void resetViewTypeBeforeTalking() { }

    // ---- Tab, segments and badges ----
    virtual void selectKeypadOrHistoryByMissedCallNum();
    void updateMissCallCount();
    void clearMissedCall();
    void foucsToInputField();
    void foucsToCallBtn();
    void onSegmentedControlClicked(ui::SegmentedControl& control) override;

    // ---- Dialing and keys ----
    void onDialBtnClicked(ui::Control& sender);
    void onKeyClicked(const std::string& key) override;
    void onMuteBtnClicked(ui::Control& sender) override;
    void onKeypadBtnClicked(ui::Control& sender) override;
    void onHideKeypadBtnClicked(ui::Control& sender) override;
    void onTextFieldExtendButtonClicked(ui::TextField& field) override;
    void onFirstResponderChanged(ui::TextField& field) override;
    void onTry2RegisterWithNewPwd(const std::string& password) override;
    void controlTextDidChange(ui::TextField& field) override;
    // The selector is a string_view and owns no text. Copy it if it has to outlive the call.
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void updateSearchingViewByKeyString(const std::string& key);

    void cleanUp();

    // The subviews, for the views around and for tests.
    const std::shared_ptr<VMSegmentedView>& segmentedView() const { return m_segmentedView; }
    // The subview getters return a reference to the member itself, not a copy. Copy the shared
    // pointer to keep a subview alive beyond this view, and expect null if that subview hasn't
    // been built.
    const std::shared_ptr<VMSIPInputField>& sipUrlTxtField() const { return m_sipUrlTxtField; }
    const std::shared_ptr<VMSIPInputField>& dtmfTxtField() const { return m_dtmfTxtField; }
    const std::shared_ptr<VMSIPUserInfoView>& sipUserInfoView() const { return m_sipUserInfoView; }
    const std::shared_ptr<VMSIPErrorView>& errorPromptView() const { return m_errorPromptView; }
    const std::shared_ptr<VMSIPUserSearchView>& searchingView() const { return m_searchingView; }
    const std::shared_ptr<VMSIPDialView>& dialView() const { return m_dialView; }
    const std::shared_ptr<VMGradientButton>& dialBtn() const { return m_dialBtn; }
    const ui::TextFieldRef& txtLabel() const { return m_txtLabel; }
    const std::shared_ptr<VMSIPCallHistoryView>& callHistoryView() const { return m_callHistoryView; }
    const std::shared_ptr<VMToastView>& toastView() const { return m_toastView; }
    bool searchModeEnabled() const { return m_searchModeEnabled; }

protected:
    // Made bare; create() builds the subviews.
    explicit VMCallView(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initSubview();
    void makeSegmentedView();
    void makeNumberField();
    void makeToneField();
    void makeDialButton();
    void makeFromLine();
    void makeHistoryAndDialViews();
    void makeSearchToastAndErrorViews();

    void layoutSegmentedView(int type);
    void layoutNumberArea(int type);
    // Takes no view type, unlike the layout helpers around it, so anything here that depends on
    // the screen has to come from the view's own state.
    void layoutRegistrationError();
    void layoutSearchView(int type);
    void layoutDialView(int type);
    void layoutDialButton(int type);
    void applyCallButtonStyle(bool hangUp);

    void dialNumber(const std::string& number);
    void onEnterInNumberField();
    void appendKeyToNumberField(const std::string& key);
    void appendToneKey(const std::string& key);
    bool isPhoneItemSelected() const;

    std::shared_ptr<VMSegmentedView> m_segmentedView;
    std::shared_ptr<VMSIPInputField> m_sipUrlTxtField;
    std::shared_ptr<VMSIPInputField> m_dtmfTxtField;
    std::shared_ptr<VMSIPUserInfoView> m_sipUserInfoView;
    std::shared_ptr<VMSIPErrorView> m_errorPromptView;
    std::shared_ptr<VMSIPUserSearchView> m_searchingView;
    std::shared_ptr<VMSIPDialView> m_dialView;
    std::shared_ptr<VMGradientButton> m_dialBtn;
    ui::TextFieldRef m_txtLabel;
    std::shared_ptr<VMSIPCallHistoryView> m_callHistoryView;
    // Starts on the dial screen, so curSipCallViewType() gives a valid type even before the first
    // updateUIByType call.
    int m_curViewType { kTypeDial };
    bool m_searchModeEnabled { false };
    // The last enabledAllContorls flag, which the number field takes back
    // once the account is registered.
    bool m_controlsEnabled { false };
    std::shared_ptr<VMToastView> m_toastView;
    // The toast's delay has a Subscriptions object to itself, so it can be cancelled without
    // touching other work. Being declared last, it is destroyed first, before m_toastView and the
    // other subviews.
    base::Subscriptions m_toastDelay;
};

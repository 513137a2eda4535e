#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Subscriptions.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace base {
class Notification;
}
class VMNotificationSettingHelper;

// The notification box of the notifications tab: which chat messages notify
// (all, private messages and mentions, nothing), the exceptions (groups,
// keywords, contacts), a daily do-not-disturb schedule, the message sound,
// the floating notification on older systems, and muting during calls. The
// rules go through the chat manager's notification settings helper; the
// sound and the floating notification are user defaults.
class VMNotificationSettingView : public ui::View, public ui::DatePickerDelegate {
public:
    static constexpr long kAllMessagesTag = 102401;
    static constexpr long kPrivateMessagesTag = 102402;
    static constexpr long kNothingTag = 102403;

    static std::shared_ptr<VMNotificationSettingView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }

    void initSubviews();
    void updateButtonState(ui::Button& button, std::string_view key);
    void updateUserDefault(ui::Button& button, std::string_view key);
    void updateSettingGroupButtonTitle();
    void updateSettingKeywordButtonTitle();
    void updateSettingContactButtonTitle();
    void updateExceptionContactButtonVisible();
    std::string getGeneralPreference();
    void updateGeneralSettingUI(int64_t type);
    void updateDndScheduleSettingUI();
    void setPickerValueFromHour(ui::DatePicker& picker, int hour, int minute);
    // "DndSchedule", "InCall", "GeneralNotify" or any other key (the titles).
    void updateUIWithKey(const std::string& key);
    // Reads the receive type, the schedule and in-call muting from the helper
    // and the button titles: what the tab shows when first shown.
    void loadStoredSettings();
    void cleanUp();

    // Actions.
    void onReceiveNotiClicked(ui::Button& sender);
    void onAutoNotifyClicked(ui::Button& sender);
    void onMuteNotifyClicked(ui::Button& sender);
    void onPlaySoundClicked(ui::Button& sender);
    void onShowFloatingClicked(ui::Button& sender);
    void onKeywordsBtnClicked(ui::Button& sender);
    void onContactExceptionBtnClicked(ui::Button& sender);
    void onGroupsSettingClicked(ui::Button& sender);
    void validateProposedDateValue(ui::DatePicker& picker, base::Date& date, double& timeInterval) override;
    void dndScheduleChanged(const base::Notification& notification);
    void postSettingNotification(int64_t type);

    const ui::BoxRef& settingBox() const { return m_settingBox; }
    const ui::ButtonRef& allMsgButton() const { return m_allMsgButton; }
    const ui::ButtonRef& partMsgButton() const { return m_partMsgButton; }
    const ui::ButtonRef& nothingButton() const { return m_nothingButton; }
    const ui::TextFieldRef& exceptionField() const { return m_exceptionField; }
    const ui::ButtonRef& groupSettingButton() const { return m_groupSettingButton; }
    const ui::BoxRef& seperateLine() const { return m_seperateLine; }
    const ui::TextFieldRef& exceptionForField() const { return m_exceptionForField; }
    const ui::ButtonRef& keywordsBtn() const { return m_keywordsBtn; }
    const ui::ButtonRef& contactsBtn() const { return m_contactsBtn; }
    const ui::ButtonRef& autoNotifyButton() const { return m_autoNotifyButton; }
    const ui::DatePickerRef& dndFromPicker() const { return m_dndFromPicker; }
    const ui::DatePickerRef& dndToPicker() const { return m_dndToPicker; }
    const ui::TextFieldRef& notifyToField() const { return m_notifyToField; }
    const ui::ButtonRef& showFloatingButton() const { return m_showFloatingButton; }
    const ui::ButtonRef& playSoundButton() const { return m_playSoundButton; }
    const ui::ButtonRef& muteNotifyButton() const { return m_muteNotifyButton; }

private:
    explicit VMNotificationSettingView(const ui::Rect& frame);
    static std::shared_ptr<VMNotificationSettingHelper> helper();
    void makeCheckBoxes();
    void makeSchedule();
    void makeExceptions();
    void makeReceiveButtons();
    ui::DatePickerRef addPicker(double x, double y);
    ui::TextFieldRef addGreyLabel(std::string_view key, const ui::Rect& frame);
    void bindActions();
    void storeSchedule(bool enabled);
    void refreshButtonTitles();
    template <class Method>
    void askTab(Method method);

    ui::BoxRef m_settingBox;
    ui::ButtonRef m_allMsgButton;
    ui::ButtonRef m_partMsgButton;
    ui::ButtonRef m_nothingButton;
    ui::TextFieldRef m_exceptionField;
    ui::ButtonRef m_groupSettingButton;
    ui::BoxRef m_seperateLine;
    ui::TextFieldRef m_exceptionForField;
    ui::ButtonRef m_keywordsBtn;
    ui::ButtonRef m_contactsBtn;
    ui::ButtonRef m_autoNotifyButton;
    ui::DatePickerRef m_dndFromPicker;
    ui::DatePickerRef m_dndToPicker;
    ui::TextFieldRef m_notifyToField;
    ui::ButtonRef m_showFloatingButton;
    ui::ButtonRef m_playSoundButton;
    ui::ButtonRef m_muteNotifyButton;
    base::Subscriptions m_subscriptions;
};

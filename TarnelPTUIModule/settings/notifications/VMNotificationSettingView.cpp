/*
 * Lays out and runs the box for chat notifications: muting in calls, sound, the do-not-disturb
 * schedule, the general receive rule and its exceptions. create builds the controls, loads those
 * kept in the user defaults and subscribes to the do-not-disturb status; loadStoredSettings and
 * updateUIWithKey fill in the rest from the setting helper. Clicks store the new value first and
 * then post a notification or tell the enclosing tab. After cleanUp the controls are gone, so the
 * update methods, which use them without a test, must not be called.
 */
#include "settings/notifications/VMNotificationSettingView.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Calendar.h"
#include "base/NotificationCenter.h"
#include "core/CustomTimeEvent.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/NotificationControls.h"
#include "settings/notifications/NotificationSettingNames.h"
#include "settings/notifications/VMNotificationsView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/SystemInfo.h"

using namespace notification_controls;

namespace {

// From this window-system version on, the system shows chat notifications
// itself and the box offers no floating notification.
constexpr double kFloatingNotificationAppKit = 1187;
// Indexed by receive type, 0 to 2; getGeneralPreference and makeReceiveButtons both depend on this
// order.
constexpr const char* kReceiveTypeKeys[] = { "LN_RECEIVE_PERMISSION_ALLMSG_19895", "LN_RECEIVE_PERMISSION_PARTMSG_19895",
                                             "LN_RECEIVE_PERMISSION_NOTHING_19895" };

// Reading the pickers and filling them go through the same calendar, so an hour set by
// setPickerValueFromHour comes back unchanged from pickerHour.
base::Calendar calendar() { return base::Calendar::currentCalendar(); }

int pickerHour(const ui::DatePicker& picker) { return calendar().component(base::CalendarUnit::Hour, picker.dateValue()); }

int pickerMinute(const ui::DatePicker& picker)
{
    return calendar().component(base::CalendarUnit::Minute, picker.dateValue());
}

int dateHour(base::Date date) { return calendar().component(base::CalendarUnit::Hour, date); }
int dateMinute(base::Date date) { return calendar().component(base::CalendarUnit::Minute, date); }

bool snoozing(VMNotificationSettingHelper& helper) { return helper.isInSnoozeRange(); }

// The view observes this notification itself, so a post from here also runs dndScheduleChanged.
void postDndSwitch(bool on)
{
    base::NotificationCenter::defaultCenter()->post(
        kNotiSettingDndStatus, {},
        base::Dictionary { { kDndSwitchKey, base::Value(on) }, { kDurationKey, base::Value(std::string("0")) } });
}

// "%ld %@": the count and the word, or the word alone for none.
std::string countTitle(int64_t count, const char* none, const char* one, const char* many)
{
    // With none and many the same word, as for keywords, 0 gives the bare plural, 1 gives "1" and
    // the singular, and 4 gives "4" and the plural.
    if (count == 0)
        return VPBundleHelper::localizedString(none);
    return std::to_string(count) + " " + VPBundleHelper::localizedString(count == 1 ? one : many);
}

} // namespace

std::shared_ptr<VMNotificationSettingView> VMNotificationSettingView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMNotificationSettingView> view(new VMNotificationSettingView(frame));
    // Runs here and not in the constructor because bindActions and addPicker need a shared pointer
    // to the view, which exists only once a shared_ptr owns it.
    view->initSubviews();
    view->updateButtonState(*view->m_playSoundButton, kVoicePromptKey);
    if (view->m_showFloatingButton)
        view->updateButtonState(*view->m_showFloatingButton, kChatMessageReminderKey);
    // The view holds the subscription, so a strong pointer in the callback would form a cycle and
    // keep the view alive.
    std::weak_ptr<VMNotificationSettingView> weak = view;
    view->m_subscriptions.observe(kNotiSettingDndStatus, nullptr, [weak](const base::Notification& notification) {
        if (auto me = weak.lock())
            me->dndScheduleChanged(notification);
    });
    return view;
}

VMNotificationSettingView::VMNotificationSettingView(const ui::Rect& frame)
    : View(frame)
{
}

// Looked up at each use and not kept, since the chat manager can be missing; callers test the
// result.
std::shared_ptr<VMNotificationSettingHelper> VMNotificationSettingView::helper()
{
    auto chat = ptmanagers::chatMgr();
    return chat ? chat->notifySettingHelper() : nullptr;
}

template <class Method>
void VMNotificationSettingView::askTab(Method method)
{
    // Works only while the tab is the direct superview. Under another parent, or before the view
    // is added, the request is dropped.
    if (auto tab = std::dynamic_pointer_cast<VMNotificationsView>(superview()))
        ((*tab).*method)();
}

void VMNotificationSettingView::initSubviews()
{
    // The box doubles as the mark that the controls exist, so a second call does nothing.
    if (m_settingBox)
        return;
    // The height of 240 is provisional; the real one is set below, once the controls have their
    // places.
    m_settingBox = ui::Box::create(ui::Rect(14, 19, frame().size.width - 28, 240));
    m_settingBox->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                                      | ui::Autoresizing::MaxXMargin);
    m_settingBox->setTitle(VPBundleHelper::localizedString("LN_Notification_Setting_Title_19895"));
    m_settingBox->setTitlePosition(ui::TitlePosition::AboveTop);
    m_settingBox->setTitleFont(ui::Font::systemFontOfSize(15));
    addSubview(m_settingBox);
    // The order matters: the schedule is placed from the sound check box, the exceptions from the
    // schedule and the radio buttons from the exceptions label. bindActions comes last because it
    // needs the controls to exist.
    makeCheckBoxes();
    makeSchedule();
    makeExceptions();
    makeReceiveButtons();
    bindActions();
    // The all-messages radio button has the largest y, so the box ends 38 beyond its edge. The
    // view then takes the box's origin and 14 more: a box 300 high at y 19 makes the view 333
    // high.
    const double boxHeight = top(*m_allMsgButton) + 38;
    m_settingBox->setFrameSize(ui::Size(m_settingBox->frame().size.width, boxHeight));
    setFrameSize(ui::Size(frame().size.width, m_settingBox->frame().origin.y + boxHeight + 14));
}

void VMNotificationSettingView::makeCheckBoxes()
{
    const ui::ViewRef content = m_settingBox->contentView();
    const double width = content->frame().size.width - 23;
    m_muteNotifyButton = addCheckBox(content, "LN_MUTE_NOTIFICATION_ON_CALL_19895", ui::Rect(18, 15, width, 18));
    m_muteNotifyButton->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    ui::ButtonRef below = m_muteNotifyButton;
    // The floating check box exists only below this version, so m_showFloatingButton can stay null
    // and later code has to test it. below is the control to stack on: the mute box ends at 33, so
    // the next one starts at 47, and the sound box lands at 79 with the floating one present or 47
    // without it.
    if (ui::SystemInfo::shared()->appKitVersionNumber() < kFloatingNotificationAppKit) {
        m_showFloatingButton = addCheckBox(content, "LN_RECEIVE_NOTIFICATION_SHOW_FLOATING_19895",
                                           ui::Rect(18, top(*below) + 14, width, 18));
        below = m_showFloatingButton;
    }
    m_playSoundButton = addCheckBox(content, "LN_RECEIVE_NOTIFICATION_PLAY_SOUND_19895", ui::Rect(18, top(*below) + 14, width, 18));
    // Start states only. create overwrites the sound and floating boxes from the user defaults,
    // and loadStoredSettings the mute box.
    for (const auto& box : { m_muteNotifyButton, m_showFloatingButton, m_playSoundButton })
        if (box)
            setOn(*box, true);
}

ui::DatePickerRef VMNotificationSettingView::addPicker(double x, double y)
{
    ui::DatePickerRef picker = ui::DatePicker::create(ui::Rect(x, y, 90, 26));
    picker->setDatePickerStyle(ui::DatePickerStyle::TextFieldAndStepper);
    picker->setDatePickerElements(ui::DatePickerElements::HourMinute);
    picker->setBackgroundColor(ui::Color::whiteColor());
    // Edits reach validateProposedDateValue through this link, and cleanUp has to cut it again.
    picker->setDelegate(std::static_pointer_cast<ui::DatePickerDelegate>(self<VMNotificationSettingView>()));
    m_settingBox->contentView()->addSubview(picker);
    return picker;
}

ui::TextFieldRef VMNotificationSettingView::addGreyLabel(std::string_view key, const ui::Rect& frame)
{
    ui::TextFieldRef label = addLabel(m_settingBox->contentView(), key, frame, kCheckBoxFontSize);
    label->setSelectable(false);
    label->setAlignment(ui::TextAlignment::Center);
    label->setTextColor(ui::Color::colorWithSRGBRed(67 / 255.0, 61 / 255.0, 71 / 255.0, 1));
    // The width passed in is only a start value. The label shrinks or grows to its translated
    // text, and callers place the next control from the resulting edge.
    label->sizeToFit();
    return label;
}

void VMNotificationSettingView::makeSchedule()
{
    const ui::ViewRef content = m_settingBox->contentView();
    m_autoNotifyButton = addCheckBox(content, "LN_AUTO_NOTIFICATION_TIME_FROM_19895",
                                     ui::Rect(18, top(*m_playSoundButton) + 14, 200, 18));
    m_autoNotifyButton->sizeToFit();
    // A long translation is cut short so that both pickers and the label between them still fit in
    // the row. Content 600 wide allows 382 for the check box, which puts the first picker at 403.
    const double width = std::min(m_autoNotifyButton->frame().size.width, content->frame().size.width - 218);
    m_autoNotifyButton->setFrameSize(ui::Size(width, 18));
    setOn(*m_autoNotifyButton, true);
    const double y = m_autoNotifyButton->frame().origin.y;
    // The pickers are 26 high and the check box 18, so starting 3 lower roughly centres them on
    // the same row.
    m_dndFromPicker = addPicker(right(*m_autoNotifyButton) + 3, y - 3);
    m_notifyToField = addGreyLabel("to", ui::Rect(right(*m_dndFromPicker) + 2, y, 10, 17));
    m_dndToPicker = addPicker(right(*m_notifyToField) + 3, m_dndFromPicker->frame().origin.y);
}

void VMNotificationSettingView::makeExceptions()
{
    const ui::ViewRef content = m_settingBox->contentView();
    const double scheduleTop = top(*m_autoNotifyButton);
    m_exceptionForField = addGreyLabel("LN_IM_Receive_Notification_Exception_For_Others_31155", ui::Rect(18, scheduleTop + 14, 200, 18));
    // The row is chained from the label's fitted width, so a longer translation moves both buttons
    // to the right.
    m_keywordsBtn = addPushButton(content, "LN_IM_Notification_Keywords_31155",
                                  ui::Rect(right(*m_exceptionForField) + 3, scheduleTop + 8, 150, 24));
    m_contactsBtn = addPushButton(content, "LN_IM_Notification_Contacts_31155",
                                  ui::Rect(right(*m_keywordsBtn) + 5, scheduleTop + 8, 150, 24));
    m_seperateLine = ui::Box::create(ui::Rect(20, top(*m_exceptionForField) + 18, content->frame().size.width - 55, 1));
    m_seperateLine->setBoxType(ui::BoxType::Separator);
    m_seperateLine->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable
                                        | ui::Autoresizing::MaxXMargin);
    content->addSubview(m_seperateLine);
    m_exceptionField = addLabel(content, "LN_With_Exceptions_Label_19895", ui::Rect(20, top(*m_seperateLine) + 18, 100, 17), 14);
    m_exceptionField->sizeToFit();
    m_groupSettingButton = addPushButton(content, "LN_Exception_Group_button_19895",
                                         ui::Rect(right(*m_exceptionField), top(*m_seperateLine) + 12, 150, 24));
}

void VMNotificationSettingView::makeReceiveButtons()
{
    const ui::ViewRef content = m_settingBox->contentView();
    const double width = content->frame().size.width - 23;
    // Placed in order of growing y, so the all-messages button comes last and is the one
    // initSubviews measures the box by. The tags are what onReceiveNotiClicked recognises the
    // buttons by.
    m_nothingButton = addRadioButton(content, kReceiveTypeKeys[2], ui::Rect(18, top(*m_exceptionField) + 14, width, 16), kNothingTag);
    m_partMsgButton = addRadioButton(content, kReceiveTypeKeys[1], ui::Rect(18, top(*m_nothingButton) + 12, width, 16), kPrivateMessagesTag);
    m_allMsgButton = addRadioButton(content, kReceiveTypeKeys[0], ui::Rect(18, top(*m_partMsgButton) + 12, width, 16), kAllMessagesTag);
    setOn(*m_allMsgButton, true);
}

void VMNotificationSettingView::bindActions()
{
    auto me = self<VMNotificationSettingView>();
    // The three radio buttons share one handler, which switches the others off itself.
    for (const auto& radio : { m_allMsgButton, m_partMsgButton, m_nothingButton })
        ui::bindAction(radio, me, &VMNotificationSettingView::onReceiveNotiClicked, "onReceiveNotiClicked:");
    ui::bindAction(m_autoNotifyButton, me, &VMNotificationSettingView::onAutoNotifyClicked, "onAutoNotifyClicked:");
    ui::bindAction(m_muteNotifyButton, me, &VMNotificationSettingView::onMuteNotifyClicked, "onMuteNotifyClicked:");
    ui::bindAction(m_playSoundButton, me, &VMNotificationSettingView::onPlaySoundClicked, "onPlaySoundClicked:");
    ui::bindAction(m_showFloatingButton, me, &VMNotificationSettingView::onShowFloatingClicked, "onShowFloatingClicked:");
    ui::bindAction(m_keywordsBtn, me, &VMNotificationSettingView::onKeywordsBtnClicked, "onKeywordsBtnClicked:");
    ui::bindAction(m_contactsBtn, me, &VMNotificationSettingView::onContactExceptionBtnClicked, "onContactExceptionBtnClicked:");
    ui::bindAction(m_groupSettingButton, me, &VMNotificationSettingView::onGroupsSettingClicked, "onGroupsSettingClicked:");
}

void VMNotificationSettingView::updateButtonState(ui::Button& button, std::string_view key) { showDefault(button, key); }

void VMNotificationSettingView::updateUserDefault(ui::Button& button, std::string_view key) { storeDefault(button, key); }

void VMNotificationSettingView::updateSettingGroupButtonTitle()
{
    auto settings = helper();
    // Without the helper the title falls back to the plain word, whereas the keyword and contact
    // buttons keep the title they have.
    const int64_t count = settings ? settings->getExceptionGroupCount() : 0;
    m_groupSettingButton->setTitle(countTitle(count, "LN_Exception_Group_button_19895", "LN_Exception_Group_Singal_Title_19895",
                                              "LN_Exception_Group_button_small_19895"));
}

void VMNotificationSettingView::updateSettingKeywordButtonTitle()
{
    if (auto settings = helper())
        m_keywordsBtn->setTitle(countTitle(settings->getKeywordCount(), "LN_IM_Notification_Keywords_31155",
                                           "LN_IM_Notification_Keyword_31155", "LN_IM_Notification_Keywords_31155"));
}

void VMNotificationSettingView::updateSettingContactButtonTitle()
{
    if (auto settings = helper())
        m_contactsBtn->setTitle(countTitle(settings->getExceptionContactCount(), "LN_IM_Notification_Contacts_31155",
                                           "LN_IM_Notification_Contact_31155", "LN_IM_Notification_Contacts_31155"));
}

// Contact exceptions are offered only when the general rule is 2, receiving nothing. Without the
// helper the button is hidden too.
void VMNotificationSettingView::updateExceptionContactButtonVisible()
{
    auto settings = helper();
    m_contactsBtn->setHidden(!settings || settings->getReceiveNotifyMessagesType() != 2);
}

std::string VMNotificationSettingView::getGeneralPreference()
{
    auto settings = helper();
    const int64_t type = settings ? settings->getReceiveNotifyMessagesType() : 0;
    // Types other than 0 and 1 use the last entry, which keeps the index inside the table.
    return VPBundleHelper::localizedString(kReceiveTypeKeys[type == 0 || type == 1 ? type : 2]);
}

void VMNotificationSettingView::updateGeneralSettingUI(int64_t type)
{
    // An unknown type leaves the current choice standing instead of clearing all three buttons.
    if (type < 0 || type > 2)
        return;
    // Listed in the order of the receive types, so that the index can be compared with the type.
    const ui::ButtonRef radios[] = { m_allMsgButton, m_partMsgButton, m_nothingButton };
    for (int64_t i = 0; i < 3; ++i)
        setOn(*radios[i], i == type);
}

void VMNotificationSettingView::setPickerValueFromHour(ui::DatePicker& picker, int hour, int minute)
{
    // Only hour and minute are filled in. The day that results doesn't matter, as the pickers show
    // and are read for the time alone.
    base::DateComponents components;
    components.hour = hour;
    components.minute = minute;
    if (auto date = calendar().dateFromComponents(components))
        picker.setDateValue(*date);
}

void VMNotificationSettingView::updateDndScheduleSettingUI()
{
    auto settings = helper();
    auto schedule = settings ? settings->getAutoNotifySettingTime() : nullptr;
    // Without a schedule to read, the check box and pickers keep what they show.
    if (!schedule)
        return;
    const bool enabled = schedule->enableSetting();
    setOn(*m_autoNotifyButton, enabled);
    m_dndFromPicker->setEnabled(enabled);
    m_dndToPicker->setEnabled(enabled);
    // A schedule that is off shows the history's times, if there are any. These are also the times
    // storeSchedule writes when the user turns the schedule on again.
    if (!enabled)
        if (auto history = settings->getHistoryDndSettingItem())
            schedule = history;
    setPickerValueFromHour(*m_dndFromPicker, static_cast<int>(schedule->startHour()), static_cast<int>(schedule->startMinute()));
    setPickerValueFromHour(*m_dndToPicker, static_cast<int>(schedule->endHour()), static_cast<int>(schedule->endMinute()));
}

void VMNotificationSettingView::refreshButtonTitles()
{
    updateSettingGroupButtonTitle();
    updateSettingKeywordButtonTitle();
    updateSettingContactButtonTitle();
    updateExceptionContactButtonVisible();
}

// "DndSchedule" and "InCall" update just their own controls. Other keys refresh the button titles,
// and "GeneralNotify" the radio buttons as well.
void VMNotificationSettingView::updateUIWithKey(const std::string& key)
{
    if (key == "DndSchedule")
        return updateDndScheduleSettingUI();
    if (key == "InCall") {
        auto settings = helper();
        setOn(*m_muteNotifyButton, settings && settings->getNotificationStatusInCall());
        return;
    }
    refreshButtonTitles();
    if (key == "GeneralNotify")
        if (auto settings = helper())
            updateGeneralSettingUI(settings->getReceiveNotifyMessagesType());
}

// A tab made after the helper's change callbacks would otherwise show its
// start states, and the next click would write them over the stored settings.
void VMNotificationSettingView::loadStoredSettings()
{
    // This key also refreshes the titles of the group, keyword and contact buttons, so they need
    // no call of their own.
    updateUIWithKey("GeneralNotify");
    updateUIWithKey("DndSchedule");
    updateUIWithKey("InCall");
}

void VMNotificationSettingView::onReceiveNotiClicked(ui::Button& sender)
{
    for (const auto& radio : { m_allMsgButton, m_partMsgButton, m_nothingButton })
        setOn(*radio, false);
    auto settings = helper();
    if (!settings)
        return;
    const long tags[] = { kAllMessagesTag, kPrivateMessagesTag, kNothingTag };
    const ui::ButtonRef radios[] = { m_allMsgButton, m_partMsgButton, m_nothingButton };
    int64_t type = -1;
    for (int64_t i = 0; i < 3; ++i)
        if (sender.tag() == tags[i]) {
            // The index of the matching tag is the receive type itself, so tags and radios must
            // keep the same order.
            type = i;
            settings->settingReceiveNotifyMsgType(i);
            setOn(*radios[i], true);
        }
    // Comes after the new type is stored, so that a tab which reads the setting again finds the
    // new value.
    askTab(&VMNotificationsView::onGeneralNoticeSettingChanged);
    postSettingNotification(type);
    // The new rule can change which groups count as exceptions and whether the contact button is
    // shown.
    updateSettingGroupButtonTitle();
    updateExceptionContactButtonVisible();
}

// Group chats without their own rule follow the new general one.
void VMNotificationSettingView::postSettingNotification(int64_t type)
{
    auto facade = ptmanagers::messengerAdapter();
    auto settings = helper();
    const auto sessions = facade ? facade->getChatSessions() : std::nullopt;
    if (!settings || !sessions)
        return;
    // One read of the groups' own rules for all sessions.
    const std::map<std::string, int64_t> own = settings->getGroupNotifySettingTypes();
    base::Dictionary groups;
    for (const auto& session : *sessions) {
        if (!session || !session->isGroup())
            continue;
        auto group = session->getSessionGroup();
        const std::string groupID = group ? group->getGroupID().value_or(std::string()) : std::string();
        const auto found = own.find(groupID);
        // A stored rule of 0 counts as none. With a new type of 2, a group without a rule is
        // listed with 2, while a group whose own rule is 3 is left out.
        if (!groupID.empty() && (found == own.end() || found->second == 0))
            groups.set(groupID, base::Value(type));
    }
    // The dictionary maps group ids to the new type; when no group follows the general rule,
    // nothing is posted.
    if (!groups.empty())
        base::NotificationCenter::defaultCenter()->post(kNotiSettingGroupNotification, {}, groups);
}

// The times come from the pickers even when the schedule is being switched off, so they are stored
// along with the disabled state.
void VMNotificationSettingView::storeSchedule(bool enabled)
{
    if (auto settings = helper())
        settings->settingAutoNotifyTime(pickerHour(*m_dndFromPicker), pickerMinute(*m_dndFromPicker),
                                        pickerHour(*m_dndToPicker), pickerMinute(*m_dndToPicker), enabled);
}

void VMNotificationSettingView::onAutoNotifyClicked(ui::Button& /*sender*/)
{
    const bool on = isOn(*m_autoNotifyButton);
    m_dndFromPicker->setEnabled(on);
    m_dndToPicker->setEnabled(on);
    storeSchedule(on);
    auto settings = helper();
    // A running snooze already decides the do-not-disturb status, so switching the schedule is
    // stored but not announced.
    if (!settings || snoozing(*settings))
        return;
    if (!on)
        return postDndSwitch(false);
    // Turning the schedule on changes the present status only if the current time lies between the
    // two pickers; otherwise there is nothing to announce yet.
    const bool inWindow = CustomTimeEvent::currentTimeInScheduleTime(pickerHour(*m_dndFromPicker), pickerMinute(*m_dndFromPicker),
                                                                     pickerHour(*m_dndToPicker), pickerMinute(*m_dndToPicker));
    if (inWindow)
        postDndSwitch(true);
}

// The proposed time is taken as it is; the stored schedule follows it while
// the schedule is on.
void VMNotificationSettingView::validateProposedDateValue(ui::DatePicker& picker, base::Date& date, double& /*timeInterval*/)
{
    // Works from the stored schedule and the proposed date because the picker itself may still
    // hold its old value here. With 22:00 to 8:00 stored and 7:30 proposed in the second picker,
    // 22:00 to 7:30 is written.
    auto settings = helper();
    auto schedule = settings ? settings->getAutoNotifySettingTime() : nullptr;
    if (!isOn(*m_autoNotifyButton) || !schedule || !schedule->enableSetting())
        return;
    // The picker is recognised by its address, and only its own end of the schedule changes.
    if (&picker == m_dndFromPicker.get()) {
        schedule->setStartHour(dateHour(date));
        schedule->setStartMinute(dateMinute(date));
    } else if (&picker == m_dndToPicker.get()) {
        schedule->setEndHour(dateHour(date));
        schedule->setEndMinute(dateMinute(date));
    }
    settings->settingAutoNotifyTime(static_cast<int32_t>(schedule->startHour()), static_cast<int32_t>(schedule->startMinute()),
                                    static_cast<int32_t>(schedule->endHour()), static_cast<int32_t>(schedule->endMinute()), true);
}

// Unchecks the schedule when do-not-disturb is switched off while the schedule is in force. This
// relies on the poster sending the notification before it ends the schedule, as
// turnOffSnoozeOrSchedule does; afterwards isInDNDRange would be false and the box would stay
// checked. Ending a mere snooze leaves the box alone.
void VMNotificationSettingView::dndScheduleChanged(const base::Notification& notification)
{
    const base::Value* on = notification.userInfo() ? notification.userInfo()->find(kDndSwitchKey) : nullptr;
    auto settings = helper();
    if (on && !on->boolValue() && settings && settings->isInDNDRange())
        setOn(*m_autoNotifyButton, false);
}

void VMNotificationSettingView::onMuteNotifyClicked(ui::Button& /*sender*/)
{
    if (auto settings = helper())
        settings->settingMuteNoticeInCall(isOn(*m_muteNotifyButton));
    // The notification carries the view as its object and no value, so observers have to read the
    // new state from the settings.
    base::NotificationCenter::defaultCenter()->post(kNotiMuteNotifications, base::Value(self<VMNotificationSettingView>()));
}

void VMNotificationSettingView::onPlaySoundClicked(ui::Button& sender)
{
    // Stored before the post, so that an observer reading the default sees the new value. The same
    // string names the default and the notification.
    updateUserDefault(sender, kVoicePromptKey);
    base::NotificationCenter::defaultCenter()->post(kVoicePromptKey, base::Value(self<VMNotificationSettingView>()));
}

void VMNotificationSettingView::onShowFloatingClicked(ui::Button& sender)
{
    // As with the sound option, the default is written first and its key then serves as the
    // notification's name.
    updateUserDefault(sender, kChatMessageReminderKey);
    base::NotificationCenter::defaultCenter()->post(kChatMessageReminderKey, base::Value(self<VMNotificationSettingView>()));
}

// The tab opens what the exception buttons ask for; this view only passes the click on.
void VMNotificationSettingView::onKeywordsBtnClicked(ui::Button& /*sender*/) { askTab(&VMNotificationsView::onKeywordsBtnClicked); }

void VMNotificationSettingView::onContactExceptionBtnClicked(ui::Button& /*sender*/)
{
    askTab(&VMNotificationsView::onContactExceptionBtnClicked);
}

void VMNotificationSettingView::onGroupsSettingClicked(ui::Button& /*sender*/) { askTab(&VMNotificationsView::openGroupSettingWindow); }

void VMNotificationSettingView::cleanUp()
{
    // Actions and delegates are cut before the references go, so a control that is still held
    // elsewhere can't call back into this view. The null tests cover the optional floating button
    // and a repeated call.
    for (const auto& button : { m_allMsgButton, m_partMsgButton, m_nothingButton, m_groupSettingButton, m_keywordsBtn,
                                m_contactsBtn, m_autoNotifyButton, m_showFloatingButton, m_playSoundButton, m_muteNotifyButton })
        if (button)
            button->setAction(nullptr, {});
    for (const auto& picker : { m_dndFromPicker, m_dndToPicker })
        if (picker)
            picker->setDelegate(nullptr);
    // The other controls sit in the box's content view and leave the screen with it.
    if (m_settingBox)
        m_settingBox->removeFromSuperview();
    // With the box gone, initSubviews would build the controls afresh. The subscription cancelled
    // at the end is made only in create, though, and would not come back.
    m_settingBox.reset();
    m_allMsgButton.reset();
    m_partMsgButton.reset();
    m_nothingButton.reset();
    m_exceptionField.reset();
    m_groupSettingButton.reset();
    m_seperateLine.reset();
    m_exceptionForField.reset();
    m_keywordsBtn.reset();
    m_contactsBtn.reset();
    m_autoNotifyButton.reset();
    m_dndFromPicker.reset();
    m_dndToPicker.reset();
    m_notifyToField.reset();
    m_showFloatingButton.reset();
    m_playSoundButton.reset();
    m_muteNotifyButton.reset();
    m_subscriptions.cancelAll();
}

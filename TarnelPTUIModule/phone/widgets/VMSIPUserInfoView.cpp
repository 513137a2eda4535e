/*
 * Shows whom the current call is with and how it stands, reading both from the phone helper's
 * active call. updateUI takes a status code, sets the name, then the status text and colour, and
 * lays the fields out last. The in-call code also starts a loop in which updateTalkingDuration
 * writes the time and schedules itself again, until there is no live call or cleanUp cancels it.
 */
#include "phone/widgets/VMSIPUserInfoView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "phone/widgets/VMSIPViewStyle.h"

namespace {

ui::ColorRef sipUserInfoStatusColor() { return sipRGB(166, 166, 186); }

// The phone's active call while it is calling or in a call; null otherwise.
std::shared_ptr<VMSIPCallItem> sipUserInfoLiveCall()
{
    auto phone = ptmanagers::sipCallHelper();
    if (!phone || !phone->activeCallItem() || !phone->isCallingOrInCall())
        return nullptr;
    return phone->activeCallItem();
}

} // namespace

std::shared_ptr<VMSIPUserInfoView> VMSIPUserInfoView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMSIPUserInfoView>(new VMSIPUserInfoView(frame));
    view->initSubviews();
    return view;
}

VMSIPUserInfoView::~VMSIPUserInfoView() { cleanUp(); }

void VMSIPUserInfoView::initSubviews()
{
    const double w = bounds().size.width;
    m_userNameField = makeSIPLabel(ui::Rect(0, 0, w, 30), "SFUIDisplay-Light", 30, sipRGB(57, 57, 77), ui::TextAlignment::Center, false);
    addSubview(m_userNameField);
    m_callStatusField = makeSIPLabel(ui::Rect(15, 30, w - 30, 23), "SFUIText-Regular", 13, sipUserInfoStatusColor(),
                                     ui::TextAlignment::Center, true);
    addSubview(m_callStatusField);
}

void VMSIPUserInfoView::updateUI(int code)
{
    // showPeerName and showCallingText use the active call without checking it, so they rely on
    // this return. Without a live call the fields keep their last text, whatever the code.
    if (!sipUserInfoLiveCall())
        return;
    showPeerName(code);
    // kCodeKeep and unknown codes reach the default: the name has been refreshed, but status text
    // and colour stay. kCodeIdle clears the name that showPeerName has just set.
    switch (code) {
    case kCodeIdle:
        m_userNameField->setStringValue("");
        m_callStatusField->setStringValue("");
        break;
    case kCodeCalling:
    case kCodeRinging:
        showCallingText();
        break;
    case kCodeBusy:
        m_callStatusField->setTextColor(sipRGB(235, 90, 90));
        m_callStatusField->setStringValue(VPBundleHelper::localizedString("Busy"));
        break;
    case kCodeInCall:
        m_callStatusField->setTextColor(sipUserInfoStatusColor());
        updateTalkingDuration();
        break;
    default:
        break;
    }
    layoutFields();
}

void VMSIPUserInfoView::showPeerName(int code)
{
    auto phone = ptmanagers::sipCallHelper();
    auto call = phone->activeCallItem();
    const std::string uri = phone->callPeerURI().value_or("");
    // While calling, the name comes from the peer URI alone: the contact found for it, or else the
    // URI itself. An empty URI leaves the field as it was.
    if (code == kCodeCalling) {
        if (!uri.empty()) {
            const std::string contact = VMSIPCallItem::getBuddyScreenNameBySIPPhone(uri);
            m_userNameField->setStringValue(contact.empty() ? uri : contact);
        }
        return;
    }
    // In the other states the first non-empty one wins: the call's contact name, its peer number,
    // then the URI. If all are empty, the old name stays.
    std::string name = call->getBuddyScreenName();
    if (name.empty())
        name = call->peerNumber.value_or("");
    if (name.empty())
        name = uri;
    if (!name.empty())
        m_userNameField->setStringValue(name);
}

void VMSIPUserInfoView::showCallingText()
{
    auto call = ptmanagers::sipCallHelper()->activeCallItem();
    m_callStatusField->setTextColor(sipUserInfoStatusColor());
    // With a contact's name shown, the number goes in the status; else the
    // name field already shows the number.
    const std::string number = call->getBuddyScreenName().empty() ? std::string() : call->peerNumber.value_or("");
    // In the untranslated text, a known contact at 1001 gives "Calling 1001...", and a call
    // without a contact name gives "Calling ...".
    m_callStatusField->setStringValue(base::stringWithFormat(VPBundleHelper::localizedString("Calling %@..."), { number }));
}

// Both fields fit their texts in height; the name takes the full width, the
// status the width less 30 right under it.
void VMSIPUserInfoView::layoutFields()
{
    // Heights are kept as they are. With a width of 300 and a name 30 high at y 0, the status
    // lands at y 30, 270 wide, still at its x of 15.
    const double w = bounds().size.width;
    const ui::Rect name = m_userNameField->frame();
    m_userNameField->setFrame(ui::Rect(name.origin.x, name.origin.y, w, name.size.height));
    const ui::Rect status = m_callStatusField->frame();
    m_callStatusField->setFrame(ui::Rect(status.origin.x, name.origin.y + name.size.height, w - 30, status.size.height));
}

void VMSIPUserInfoView::updateTalkingDuration()
{
    auto call = sipUserInfoLiveCall();
    // Returning before the reschedule is what ends the loop once the call is over; the last time
    // stays on show.
    if (!call)
        return;
    m_callStatusField->setStringValue(call->callDurationTime());
    schedule2UpdateUserCallView();
}

void VMSIPUserInfoView::schedule2UpdateUserCallView()
{
    // Cancelling first leaves one refresh pending, however often updateUI is called with
    // kCodeInCall.
    m_durationRefresh.cancelAll();
    std::weak_ptr<VMSIPUserInfoView> weak = self<VMSIPUserInfoView>();
    m_durationRefresh.afterDelay(kDurationRefresh, [weak] {
        if (auto view = weak.lock())
            view->updateTalkingDuration();
    });
}

void VMSIPUserInfoView::cleanUp()
{
    // The refresh must stop before the fields are reset, because updateTalkingDuration writes to
    // m_callStatusField without a null check.
    m_durationRefresh.cancelAll();
    // The list holds pointers to the members, so reset() below empties the members themselves and
    // a second call does nothing.
    for (ui::TextFieldRef* field : { &m_userNameField, &m_callStatusField })
        if (*field) {
            (*field)->removeFromSuperview();
            field->reset();
        }
}

/*
 * Shows one contact with avatar, name, number and a call button, and turns a click on that button
 * into a dial notification. The owner sets the contact with setUserInfo and then calls updateUI,
 * as setting it alone redraws nothing. Texts are filled at once, while the avatar follows in a
 * later block on the main queue. Selection only shows or hides the button.
 */
#include "phone/widgets/VMSIPUserView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/OperationQueue.h"
#include "core/VPAvatarLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VPFriend.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/BindAction.h"

namespace {

std::string sipUserViewText(const std::optional<std::string>& text) { return text.value_or(""); }

} // namespace

std::shared_ptr<VMSIPUserView> VMSIPUserView::create(const ui::Rect& frame)
{
    auto row = std::shared_ptr<VMSIPUserView>(new VMSIPUserView(frame));
    row->initSubviews();
    return row;
}

VMSIPUserView::~VMSIPUserView() { cleanUp(); }

void VMSIPUserView::initSubviews()
{
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    // The avatar spans x 10 to 46, so the texts at 56 leave a gap of 10. In a row 56 high it sits
    // at y 10.
    m_userAvatarView = VMPTRoundImageView::create(ui::Rect(10, (h - 36) / 2, 36, 36));
    addSubview(m_userAvatarView);
    m_userNameTxtField = makeSIPLabel(ui::Rect(56, 10, w - 120, 18), "", 15, ui::Color::blackColor(), ui::TextAlignment::Natural, true);
    addSubview(m_userNameTxtField);
    m_userSIPPhoneTxtField = makeSIPLabel(ui::Rect(56, 32, w - 120, 14), "", 12, sipRGB(166, 166, 186), ui::TextAlignment::Natural, true);
    addSubview(m_userSIPPhoneTxtField);
    // The button ends 12 short of the right edge: w - 76 + 64 = w - 12.
    m_callBtn = VMButton::create(ui::Rect(w - 76, (h - 28) / 2, 64, 28));
    m_callBtn->setTitle(VPBundleHelper::localizedString("Call"));
    m_callBtn->setNormalTitleColor(ui::Color::whiteColor());
    m_callBtn->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Bold", 12));
    m_callBtn->setCornerRadius(3);
    m_callBtn->setNormalBackgroundColor(sipRGB(46, 140, 255));
    m_callBtn->setPressBackgoundColor(sipRGB(46, 140, 255));
    m_callBtn->setDisableBackgroundColor(ui::Color::grayColor());
    m_callBtn->setHidden(true);
    ui::bindAction(m_callBtn, self<VMSIPUserView>(), &VMSIPUserView::onCallBtnClicked, "onCallBtnClicked:");
    addSubview(m_callBtn);
}

void VMSIPUserView::updateUI()
{
    // A row without a contact is blanked here and queues no avatar work.
    if (!m_userInfo) {
        m_userNameTxtField->setStringValue("");
        m_userSIPPhoneTxtField->setStringValue("");
        m_userAvatarView->setImage(nullptr);
        return;
    }
    m_userNameTxtField->setStringValue(sipUserViewText(m_userInfo->friendName()));
    m_userSIPPhoneTxtField->setStringValue(sipUserViewText(m_userInfo->sipPhoneNumber()));
    // Each refresh with a contact hides the button again, so selectedStatusChanged(true) has to
    // come after updateUI for a selected row to show it.
    m_callBtn->setHidden(true);
    std::weak_ptr<VMSIPUserView> weak = self<VMSIPUserView>();
    // The block holds the row weakly and reads m_userInfo only when it runs, so a row given
    // another contact meanwhile draws the newer one.
    base::OperationQueue::mainQueue()->addOperationWithBlock([weak] {
        if (auto row = weak.lock())
            row->updateAvatar();
    });
}

// The downloaded photo, else a picture made of the name, else the default.
void VMSIPUserView::updateAvatar()
{
    // cleanUp may have run between the queueing and this call, leaving both null.
    if (!m_userInfo || !m_userAvatarView)
        return;
    // A photo marked as downloaded may still yield no image; the row then falls through to the
    // next choices just as if there were no photo.
    ui::ImageRef photo = m_userInfo->isPhotoDownloaded() ? VPAvatarLoader::imageWithPath(m_userInfo->photoUrl()) : nullptr;
    const std::string name = sipUserViewText(m_userInfo->friendName());
    if (!photo && !name.empty())
        photo = VMPTRoundImageView::generateFixedSizeImageWithName(name, sipUserViewText(m_userInfo->JID()));
    if (!photo)
        photo = VPAvatarLoader::normalImage(m_userInfo->photoUrl());
    m_userAvatarView->setImage(photo);
}

void VMSIPUserView::selectedStatusChanged(bool selected)
{
    if (m_callBtn)
        m_callBtn->setHidden(!selected);
}

void VMSIPUserView::onCallBtnClicked(ui::Control&)
{
    // The number is read at the time of the click. Without a contact or a number nothing is
    // posted; otherwise the notification carries the number and the name of this button as its
    // source.
    const std::string number = m_userInfo ? sipUserViewText(m_userInfo->sipPhoneNumber()) : std::string();
    if (number.empty())
        return;
    VPPTSinkEventHandler::notifyObjectObject(kDialInMeetingNotification, base::Value(number), base::Value(std::string(kSearchCallButtonSource)));
}

void VMSIPUserView::cleanUp()
{
    // The list holds copies of the references, so the members stay set through the loop and are
    // reset one by one below. The button's own cleanUp needs m_callBtn before that.
    for (ui::ViewRef view : { ui::ViewRef(m_userAvatarView), ui::ViewRef(m_userNameTxtField), ui::ViewRef(m_userSIPPhoneTxtField),
                              ui::ViewRef(m_callBtn) })
        if (view)
            view->removeFromSuperview();
    if (m_callBtn)
        m_callBtn->cleanUp();
    m_userAvatarView.reset();
    m_userNameTxtField.reset();
    m_userSIPPhoneTxtField.reset();
    m_callBtn.reset();
    // Dropping the contact also makes an avatar block that is still queued return early.
    m_userInfo.reset();
}

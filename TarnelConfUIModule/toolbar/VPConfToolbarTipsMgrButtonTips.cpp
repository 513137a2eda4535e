/*
 * Shows and hides the tips that belong to single toolbar buttons. A show method puts the window
 * member, the text and a width into a descriptor for showButtonTip, and the matching hide method
 * clears the same member through hideTipWindow. Some tips also schedule their own hide method
 * after a delay. The two breakout tips close each other, and the chat preview takes its own path:
 * setChatMessage has to fill the content view before showChatTip puts it in a window, and a
 * repeating timer later closes it.
 */
#include <algorithm>
#include <limits>

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chat/VPConfChatTipView.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/tips/VPConfTipView.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "video/VPAvatarImageHelper.h"

// The tips that point at one toolbar button each.

namespace {

constexpr double kCopiedURLTipDelay = 15;
constexpr double kSettingTipDelay = 30;
constexpr double kShareScreenTipDelay = 10;
constexpr double kBreakoutTipDelay = 5;
// The counter is compared before it is raised, so ten ticks bring it from 0 to 10 and the eleventh
// closes the preview.
constexpr int32_t kChatTipLastTicket = 10;
constexpr ui::Size kChatTipViewSize { 261, 62 };

std::shared_ptr<ui::Font> buttonTipFont() { return ui::Font::fontWithNameOrSystemFont("Lucida Grande", 13); }

// Measures without a wrapping limit, so a long text yields a correspondingly wide bubble.
float oneLineWidthOfTip(const std::string& text)
{
    return static_cast<float>(ui::TextMeasurer::shared()->sizeOfString(text, buttonTipFont()).width);
}

bool isEmptyTipText(const std::optional<std::string>& text) { return !text || text->empty(); }

} // namespace

void VPConfToolbarTipsMgr::showInviteTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop)
{
    // No hide is scheduled here, so this tip stays up until hideInviteTip runs, for instance
    // through a click on it.
    showButtonTip({ &VPConfToolbarTipsMgr::m_inviteTipWindow, VPBundleHelper::localizedString("Click to invite participants"), 170 },
                  frame, parent, isTop);
}

void VPConfToolbarTipsMgr::hideInviteTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_inviteTipWindow); }

void VPConfToolbarTipsMgr::showCopyInvitationURLTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop)
{
    showButtonTip({ &VPConfToolbarTipsMgr::m_copyInvitationURLTipWindow,
                    VPBundleHelper::localizedString("The invitation URL has been copied to the clipboard"), 250 },
                  frame, parent, isTop);
    // The hide method is passed together with its own name as a string, so renaming one means
    // changing the other.
    hideAfterDelay(&VPConfToolbarTipsMgr::hideCopyInvitationURL, "hideCopyInvitationURL", kCopiedURLTipDelay);
}

void VPConfToolbarTipsMgr::hideCopyInvitationURL() { hideTipWindow(&VPConfToolbarTipsMgr::m_copyInvitationURLTipWindow); }

void VPConfToolbarTipsMgr::showSettingTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop)
{
    showButtonTip({ &VPConfToolbarTipsMgr::m_settingTipWindow, VPBundleHelper::localizedString("CONF_BIN_SETTING_TIP"), 226 },
                  frame, parent, isTop);
    hideAfterDelay(&VPConfToolbarTipsMgr::hideSettingTip, "hideSettingTip", kSettingTipDelay);
}

void VPConfToolbarTipsMgr::hideSettingTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_settingTipWindow); }

// As wide as its text, at least 150 and no wider than the parent window;
// the bubble always sits above the button with the arrow near its left end.
void VPConfToolbarTipsMgr::showAudioTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop)
{
    const std::string text = VPBundleHelper::localizedString("Click to join audio");
    // The lower limit is applied first and the parent's width last, so a narrow parent wins. A
    // text 120 wide gets 150, but inside a parent 140 wide it gets 140.
    float width = std::max(oneLineWidthOfTip(text), 150.0f);
    if (parent)
        width = std::min(width, static_cast<float>(parent->frame().size.width));
    showButtonTip({ &VPConfToolbarTipsMgr::m_audioTipWindow, text, width, 15, true }, frame, parent, isTop);
}

void VPConfToolbarTipsMgr::hideAudioTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_audioTipWindow); }

void VPConfToolbarTipsMgr::showShareScreenTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop)
{
    showButtonTip({ &VPConfToolbarTipsMgr::m_shareScreenTipWindow, VPBundleHelper::localizedString("Click to Share Screen"), 150 },
                  frame, parent, isTop);
    hideAfterDelay(&VPConfToolbarTipsMgr::hideShareScreenTip, "hideShareScreenTip", kShareScreenTipDelay);
}

void VPConfToolbarTipsMgr::hideShareScreenTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_shareScreenTipWindow); }

// ---- Raised hands ----

std::string VPConfToolbarTipsMgr::raiseHandText() const
{
    auto* users = VMUserHelper::sharedHelper();
    // A missing helper counts as zero hands. The helper is used without a null test below because
    // a count of 1 can only have come from an existing one.
    const int32_t count = users ? users->getRaiseHandUserCount() : 0;
    // A single hand is announced by name. If no name is available it falls through to the counted
    // wording, so the text starts with "1", just as three hands start with "3".
    if (count == 1)
        if (auto name = users->getTheOnlyRaiseHandUserName())
            return *name + " " + VPBundleHelper::localizedString("LN_Raised_Hand_39858");
    return std::to_string(count) + " " + VPBundleHelper::localizedString("LN_Participants_Raised_Hand_39858");
}

// The result tells whether the tip window exists, not whether its text changed: a window whose
// view isn't a VPConfTipView keeps its content and still returns true.
bool VPConfToolbarTipsMgr::replaceTextOfTip(TipWindowField field, const std::string& text)
{
    auto& window = this->*field;
    if (!window)
        return false;
    if (auto view = std::dynamic_pointer_cast<VPConfTipView>(window->view()))
        view->setString(text);
    return true;
}

// The name passed in is ignored; the wording comes from the current raised-hand state through
// raiseHandText.
void VPConfToolbarTipsMgr::showRaiseHandTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop,
                                            const std::optional<std::string>& /*raiseHandUserName*/)
{
    const std::string text = raiseHandText();
    // Gives a bubble that is already open the new count, and does nothing when there is none.
    replaceTextOfTip(&VPConfToolbarTipsMgr::m_raiseHandTipWindow, text);
    showButtonTip({ &VPConfToolbarTipsMgr::m_raiseHandTipWindow, text, 190 }, frame, parent, isTop);
}

void VPConfToolbarTipsMgr::hideRaiseHandTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_raiseHandTipWindow); }

// ---- Breakout rooms: one of the two tips at a time ----

void VPConfToolbarTipsMgr::showBOTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop,
                                     const std::optional<std::string>& tip)
{
    // The other breakout tip goes first, even when the new text turns out to be empty. An empty
    // text therefore closes that one and opens nothing, but leaves an open tip of this kind alone.
    hideBOUnsignUserTip();
    if (isEmptyTipText(tip))
        return;
    showButtonTip({ &VPConfToolbarTipsMgr::m_boTipWindow, *tip, oneLineWidthOfTip(*tip) }, frame, parent, isTop);
    hideAfterDelay(&VPConfToolbarTipsMgr::hideBOTip, "hideBOTip", kBreakoutTipDelay);
}

void VPConfToolbarTipsMgr::hideBOTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_boTipWindow); }

void VPConfToolbarTipsMgr::showBOUnsignUserTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop,
                                               const std::optional<std::string>& tip)
{
    hideBOTip();
    if (isEmptyTipText(tip))
        return;
    // A true result guarantees that the member isn't null in this block. The window's shadow
    // follows its drawn content, so it is invalidated after the text changes and the window is
    // redrawn.
    if (replaceTextOfTip(&VPConfToolbarTipsMgr::m_boUnsignUserTipWindow, *tip)) {
        m_boUnsignUserTipWindow->invalidateShadow();
        m_boUnsignUserTipWindow->display();
    }
    showButtonTip({ &VPConfToolbarTipsMgr::m_boUnsignUserTipWindow, *tip, oneLineWidthOfTip(*tip) }, frame, parent, isTop);
    hideAfterDelay(&VPConfToolbarTipsMgr::hideBOUnsignUserTip, "hideBOUnsignUserTip", kBreakoutTipDelay);
}

void VPConfToolbarTipsMgr::hideBOUnsignUserTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_boUnsignUserTipWindow); }

// ---- Captions: the bubble as wide as the text needs, the text read aloud ----

void VPConfToolbarTipsMgr::showCCTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop,
                                     const std::optional<std::string>& tip)
{
    // Missing or empty text returns before anything happens: nothing is spoken and an open caption
    // tip stays as it is.
    if (isEmptyTipText(tip))
        return;
    ui::TextAttributes attributes;
    attributes.font = buttonTipFont();
    // With practically unlimited height given, the width is the only thing left for the text to
    // determine.
    const auto width = VMUtil::widthForHeight(std::numeric_limits<float>::max(), ui::AttributedString(*tip, attributes));
    showButtonTip({ &VPConfToolbarTipsMgr::m_CCTipWindow, *tip, static_cast<float>(width) }, frame, parent, isTop);
    // Runs on every call that has text, so showing the same caption tip again reads it aloud
    // again.
    VMSpeecher::speakString(*tip);
}

void VPConfToolbarTipsMgr::hideCCTip() { hideTipWindow(&VPConfToolbarTipsMgr::m_CCTipWindow); }

// ---- Chat preview: open until eleven one-second ticks pass without a message ----

void VPConfToolbarTipsMgr::setChatMessage(const std::string& message, const std::string& name,
                                          const std::string& photoUrl, int32_t from, int32_t to)
{
    // The view is reused while the preview is open, so a further message replaces the contents in
    // place. hideChatTip drops it, and the next message then starts with a new view.
    if (!m_chatTipView)
        m_chatTipView = VPConfChatTipView::create(ui::Rect(ui::Point(), kChatTipViewSize));
    m_chatTipView->setFromUserId(from);
    m_chatTipView->setToUserId(to);
    auto* helper = VPConfHelper::sharedConfHelper();
    // Without the helper the picture counts as not downloaded, and the avatar lookup is told so
    // along with the path.
    const bool downloaded = helper && helper->isUserPicDownloaded(static_cast<uint32_t>(from));
    m_chatTipView->setAvatarImage(VPAvatarImageHelper::getAvatarByPath(photoUrl, downloaded));
    m_chatTipView->setName(name);
    m_chatTipView->setMessage(message);
}

void VPConfToolbarTipsMgr::showChatTip(const ui::Rect& frame, const ui::WindowRef& parent, bool isTop)
{
    // The content comes from m_chatTipView, so setChatMessage must have run since the last
    // hideChatTip. Side 1 is the value that updateWindowTipPosition treats as hanging below the
    // button.
    showContentTip(&VPConfToolbarTipsMgr::m_chatTipWindow, m_chatTipView, 1, isTop ? 3 : 1, frame, parent);
    startChatTimer();
}

// The timer isn't touched here. It goes on ticking until its last tick or stopChatTimer, and a
// preview shown in the meantime takes it over.
void VPConfToolbarTipsMgr::hideChatTip()
{
    hideTipWindow(&VPConfToolbarTipsMgr::m_chatTipWindow);
    m_chatTipView = nullptr;
}

void VPConfToolbarTipsMgr::startChatTimer()
{
    // Resetting the count before the validity test is what lets a new message extend an open
    // preview. A running timer keeps its rhythm, so the next tick may come at once or up to a
    // second later, and the preview closes 10 to 11 seconds after the latest message.
    m_chatTipTicket = 0;
    if (m_chatTipTimer && m_chatTipTimer->isValid())
        return;
    // The callback captures this, so the timer must not fire after the manager is gone.
    m_chatTipTimer = m_chatTimerSubscription.timer(1.0, true, [this](base::Timer&) { onChatTipTimer(); });
}

void VPConfToolbarTipsMgr::stopChatTimer()
{
    // The member is cleared before the timer is invalidated, so startChatTimer finds no timer and
    // creates a new one next time.
    if (auto timer = std::exchange(m_chatTipTimer, nullptr))
        timer->invalidate();
    m_chatTimerSubscription.cancelAll();
}

void VPConfToolbarTipsMgr::onChatTipTimer()
{
    // A message arriving at count 7 sets it back to 0, and another eleven ticks are needed before
    // the preview is hidden and the timer stopped.
    if (m_chatTipTicket != kChatTipLastTicket) {
        ++m_chatTipTicket;
        return;
    }
    hideChatTip();
    stopChatTimer();
}

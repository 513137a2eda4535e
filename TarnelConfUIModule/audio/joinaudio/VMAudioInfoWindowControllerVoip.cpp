// The join-audio window's Computer Audio tab: the join or leave button by the
// user's audio type, the device warning with its link to the test, the
// automatic joining check box, the "Already joined by phone" shortcut and
// the sizes and places of the buttons.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <algorithm>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "base/NotificationCenter.h"
#include "business/IQorAudioAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

constexpr double kJoinMinWidth = 300;
constexpr double kTestMinWidth = 185;
constexpr double kCallButtonMinWidth = 115;
constexpr double kAlreadyJoinedMinWidth = 100;
// The pair of the "Already joined by phone" button and the join button.
constexpr double kPairWidth = 430;
constexpr double kPairJoinOffset = 230;
constexpr double kPairAlreadyJoinedWidth = 200;
constexpr double kPairJoinWidth = 250;

struct AudioJoinButtonStyle {
    std::string title;
    ui::ColorRef background;
    ui::ColorRef pressed;
    bool enabled;
};

AudioJoinButtonStyle audioJoinButtonStyle(int32_t audioType)
{
    const bool kwm = VMProductBuildMgr::isBuildForKWM();
    if (audioType == VMAudioMgr::kAudioTypeTelephone) {
        auto grey = ui::Color::colorWithCalibratedWhite(0.87, 1);
        return { VPBundleHelper::localizedString("Disconnected"), grey, grey, false };
    }
    if (audioType == VMAudioMgr::kAudioTypeComputer)
        return { VPBundleHelper::localizedString(kwm ? "Leave Audio Conference" : "Leave Computer Audio"), audioWindowColor(220, 0, 5),
                 audioWindowColor(130, 0, 2), true };
    return { VPBundleHelper::localizedString(kwm ? "Join Audio Conference via Mic & Speaker" : "LN_Join_With_Computer_Audio_38961"),
             ui::Color::colorWithCalibratedRed(0.324, 0.840, 0.410, 1), audioWindowColor(77, 199, 97), true };
}

// Its natural width, narrower than the reference view, at least the
// minimum, centred in the reference view.
void fitAudioButton(ui::Button& button, const ui::View& reference, double minimum, bool keepHeight)
{
    const ui::Size natural = button.fittingSize();
    const double room = reference.frame().size.width;
    double width = natural.width > room ? room - 20 : natural.width;
    width = std::max(width, minimum);
    const ui::Rect frame = button.frame();
    button.setFrame(ui::Rect((room - width) / 2, frame.origin.y, width, keepHeight ? frame.size.height : natural.height));
}

} // namespace

void VMAudioInfoWindowController::updateVoip()
{
    IQorAudioAPI* audio = getAudioApi();
    auto mgr = audioMgr();
    if (!audio || !mgr)
        return;
    const int32_t type = getAudioType();
    hideAudioWarning();
    std::string text;
    std::string tip;
    int32_t kind = 0;
    const bool deviceError = mgr->checkAudioVoipDeviceError(text, tip, kind);
    if (deviceError)
        showAudioWarning(text, kind != 0 ? m_orangeWarningAttribute : m_redWarningAttribute,
                         VPBundleHelper::getImageByName(kind != 0 ? "audio_warning_orange" : "audio_warning_red"));
    applyJoinButtonStyle(type, deviceError);
    resetControlsSizeToFit();
    m_autoJoinComputerAudioCheckBox->setState(audio->IsAutoJoinComputerAudio() ? ui::ControlState::On : ui::ControlState::Off);
    if (mgr->isSupportVoip())
        addVoipTab();
    else
        removeVoipTab();
    updateAlreadyJoinedByPhone();
    relayoutAudioButtons();
}

// Not joined with a device problem, the button turns white and bordered, so
// that the warning above it stands out.
void VMAudioInfoWindowController::applyJoinButtonStyle(int32_t audioType, bool deviceError)
{
    const AudioJoinButtonStyle style = audioJoinButtonStyle(audioType);
    auto& button = *m_computerAudioButton;
    button.setTitle(style.title);
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setBackgroundColor(style.background);
    button.setPressBackgoundColor(style.pressed);
    button.setBorderColor(nullptr);
    button.setBorderWidth(1);
    if (deviceError && audioType != VMAudioMgr::kAudioTypeComputer && audioType != VMAudioMgr::kAudioTypeTelephone) {
        button.setBackgroundColor(ui::Color::whiteColor());
        button.setPressBackgoundColor(audioWindowColor(237, 237, 242));
        button.setNormalTitleColor(audioWindowColor(107, 107, 127));
        button.setBorderColor(audioWindowColor(211, 211, 214));
        button.setBorderWidth(2);
    }
    auto* helper = VPConfHelper::sharedConfHelper();
    button.setEnabled(style.enabled && !(helper && helper->isDisableAudioForInSipCall()));
}

// Telephone-only users are in the meeting: the user not joined yet may have
// called in and only needs to bind the call; else the tab shows how.
void VMAudioInfoWindowController::updateAlreadyJoinedByPhone()
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    auto mgr = audioMgr();
    const bool telephoneUsers = users && users->getPureTelephoneUserCount() >= 1;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool offerBinding = telephoneUsers && mgr && !mgr->isJoinAudio() && mgr->isSupportDialIn()
        && !(helper && helper->isWebinar());
    m_alreadyJoinedByPhoneButton->setHidden(!offerBinding);
    m_pariticipantIDTextFieldInComputerAudioTab->setHidden(!telephoneUsers || offerBinding);
}

void VMAudioInfoWindowController::resetControlsSizeToFit()
{
    // The main button keeps the height it was built with: a title's height
    // alone would make it a thin strip.
    fitAudioButton(*m_computerAudioButton, *m_computerAudioView, kJoinMinWidth, true);
    fitAudioButton(*m_testComputerAudioButton, *m_computerAudioView, kTestMinWidth, false);
    fitAudioButton(*m_callMeButton, *m_computerAudioView, kCallButtonMinWidth, false);
    fitAudioButton(*m_hangupButton, *m_computerAudioView, kCallButtonMinWidth, false);
    fitAudioButton(*m_alreadyJoinedByPhoneButton, *m_callInView, kAlreadyJoinedMinWidth, true);
}

// With the "Already joined by phone" button, the two form a centred pair
// whatever the join button's text; without it the join button is centred.
void VMAudioInfoWindowController::relayoutAudioButtons()
{
    auto& join = *m_computerAudioButton;
    const ui::Rect frame = join.frame();
    if (m_alreadyJoinedByPhoneButton->isHidden()) {
        fitAudioButton(join, *m_computerAudioView, kJoinMinWidth, true);
    } else {
        auto parent = join.superview();
        const double x0 = ((parent ? parent->frame().size.width : 0) - kPairWidth) / 2;
        m_alreadyJoinedByPhoneButton->setFrame(ui::Rect(x0, frame.origin.y, kPairAlreadyJoinedWidth, frame.size.height));
        join.setFrame(ui::Rect(x0 + kPairJoinOffset, frame.origin.y, kPairJoinWidth, frame.size.height));
    }
    const ui::Rect joined = join.frame();
    const ui::Rect test = m_testComputerAudioButton->frame();
    m_testComputerAudioButton->setFrameOrigin(ui::Point(joined.origin.x + (joined.size.width - test.size.width) / 2, test.origin.y));
}

ui::Rect VMAudioInfoWindowController::joinComputerButtonFrame() const
{
    auto layout = managers::layoutMgr();
    return layout ? layout->getRectInScreenForView(m_computerAudioButton.get()) : ui::Rect();
}

// ---- Actions ----

// Only on the Computer Audio tab, and never while joined by telephone.
void VMAudioInfoWindowController::onVoip()
{
    removeJoinIndicatorTip();
    IQorAudioAPI* audio = getAudioApi();
    const int32_t type = getAudioType();
    if (getSelectedTab() != kTabComputerAudio || !audio || type == VMAudioMgr::kAudioTypeTelephone)
        return;
    audio->ConnectComputerAudio(type != VMAudioMgr::kAudioTypeComputer);
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->setConnectVOIPTIPDone();
    update();
}

void VMAudioInfoWindowController::onTestVoip()
{
    if (auto mgr = audioMgr())
        mgr->startAudioWizard();
}

void VMAudioInfoWindowController::onAutoJoinVoipButtonClicked()
{
    IQorAudioAPI* audio = getAudioApi();
    if (!audio)
        return;
    const bool on = m_autoJoinComputerAudioCheckBox->state() == ui::ControlState::On;
    audio->SetAutoJoinComputerAudio(on);
    base::NotificationCenter::defaultCenter()->post("Noti_Auto_Join_Audio", base::Value(),
                                                    base::Dictionary { { "Noti_Conf_Param", on } });
}

void VMAudioInfoWindowController::onAlreadyJoinedByPhoneButtonClicked() { selecteAudioTabWithTag(kTabPhoneBinding); }

// ---- The device warning ----

void VMAudioInfoWindowController::showAudioWarning(const std::string& text, const ui::TextAttributes& attributes,
                                                   const ui::ImageRef& image)
{
    if (text.empty())
        return;
    showAudioWarning(ui::AttributedString(text, attributes), image);
}

// The text, then the link to the device test; the test button hides while
// the link offers it.
void VMAudioInfoWindowController::showAudioWarning(const ui::AttributedString& text, const ui::ImageRef& image)
{
    if (text.empty())
        return;
    const std::string link = VPBundleHelper::localizedString("Test Microphone & Speaker");
    ui::AttributedString shown = text;
    shown.append(" " + link + " ", m_orangeWarningAttribute);
    m_warningTextField->setLinkedText(shown);
    m_warningTextField->addLinkForSubstring(link, kTestLinkName);
    m_testComputerAudioButton->setHidden(true);
    m_testComputerAudioButton->setEnabled(false);
    m_warningImageView->setImage(image);
    m_warningImageView->setHidden(false);
    m_warningTextField->setHidden(false);
}

void VMAudioInfoWindowController::hideAudioWarning()
{
    m_warningImageView->setHidden(true);
    m_warningTextField->setHidden(true);
    m_testComputerAudioButton->setHidden(false);
    m_testComputerAudioButton->setEnabled(true);
}

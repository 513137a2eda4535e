// Device problems and their way out: the alert or tip for a missing or
// changed device, the arrow tip that points at the audio device menu, and
// the one restart of the system's audio service per meeting when the audio
// device stops delivering sound, with its quiet time.
#include "audio/VMAudioMgr.h"

#include <cmath>

#include "VCommonUI/VMDialogTipView.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioShareMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/ITNMeetingItem.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr long kSelectDeviceTipTag = VPConfToolbarTipsMgr::kSelectDeviceTipTag;
constexpr double kDeviceTipFontSize = 15;
// The audio service: its process name and the signal that makes the system restart it.
constexpr const char* kRestartCoreAudioName = "coreaudiod";
constexpr int32_t kRestartCoreAudioSignal = 3;
// After the restart, device errors stay silent this long.
constexpr double kAudioErrorQuietSeconds = 5.0;
constexpr double kDateRounding = 1e-5;

bool isDeviceTipViewOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isViewOnly();
}

std::string formatTextOfSignal(int32_t resultCode, const std::optional<int32_t>& processId)
{
    return std::string("-[VMAudioMgr authenticationDidFinish:], coreAudioPID:")
        + (processId ? std::to_string(*processId) : std::string("(null)")) + ", resultCode:" + std::to_string(resultCode)
        + ", ClientUI";
}

} // namespace

void VMAudioMgr::checkAudioDeviceState()
{
    std::string text;
    std::string tip;
    int32_t kind = 0;
    if (!checkAudioVoipDeviceError(text, tip, kind))
        return;
    if (kind == 0 && !isDeviceTipViewOnly()) {
        if (auto alerts = managers::alertManager())
            alerts->showAudioDeviceErrorAlert(text);
        return;
    }
    if (auto tips = managers::tipsMgr())
        tips->showWithTip(text, ui::Font::fontWithNameOrSystemFont("Lucida Grande", kDeviceTipFontSize), nullptr);
}

// ---- The arrow tip at the audio device menu ----

bool VMAudioMgr::shouldShowSelectDeviceIndicatorTip() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || helper->isViewOnly() || !isJoinAudioByVoip() || helper->isSelectAuduioDeviceDone())
        return false;
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return false;
    if (audio->GetSpeakerCount() > 1)
        return true;
    std::vector<QorDeviceInfo_s> mics;
    audio->GetMicList(mics);
    return mics.size() > 1;
}

void VMAudioMgr::removeSelectDeviceIndicatorTip()
{
    if (auto tips = managers::tipsMgr())
        tips->removeIndicatorTipWithTag(kSelectDeviceTipTag);
}

void VMAudioMgr::showSelectDeviceIndicatorTip()
{
    if (!shouldShowSelectDeviceIndicatorTip()) {
        removeSelectDeviceIndicatorTip();
        return;
    }
    auto tips = managers::tipsMgr();
    if (!tips)
        return;
    if (tips->getIndicatorTipWithTag(kSelectDeviceTipTag)) {
        tips->updateIndicatorTipWithTag(kSelectDeviceTipTag);
        return;
    }
    auto tip = makeSelectDeviceIndicatorTip();
    if (auto toolbar = managers::toolbarController())
        toolbar->showToolbar(4);
    tips->hideAllTips();
    tips->showIndicatorTip(tip, managers::confWindow(), 0);
}

// White text on a dark bubble whose arrow points down at the audio option button.
std::shared_ptr<VMTipWindow> VMAudioMgr::makeSelectDeviceIndicatorTip() const
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("SFUIText-Semibold", 13);
    attributes.foregroundColor = ui::Color::whiteColor();
    const ui::AttributedString text(VPBundleHelper::localizedString("Click if you want to switch to a different microphone or speaker"),
                                    attributes);
    auto content = VMDialogTipView::create(text);
    const ui::Size used = ui::TextMeasurer::shared()->usedSize(text, { 200, ui::TextMeasurer::kUnbounded });
    content->setMinWidth(std::ceil(used.width) + 10);
    content->updateUI();
    auto tips = managers::tipsMgr();
    const ui::Rect anchor = tips ? tips->getTipArrowBaseRectWithTag(kSelectDeviceTipTag) : ui::Rect();
    const ui::Point point(anchor.origin.x + anchor.size.width / 2, anchor.origin.y + anchor.size.height);
    auto window = VMTipWindow::create(content, point, managers::confWindow(), 9, 5);
    window->setTag(kSelectDeviceTipTag);
    window->setBorderColor(ui::Color::whiteColor());
    window->setBorderWidth(2);
    window->setViewBackgroundColor(ui::Color::colorWithSRGBRed(25 / 255.0, 25 / 255.0, 25 / 255.0, 1));
    window->setViewMargin(20);
    window->setCornerRadius(8);
    window->setHasArrow(true);
    window->setArrowBaseWidth(22);
    window->setArrowHeight(11);
    window->setArrowMargin(50);
    window->setDrawsRoundCornerBesizeArrow(true);
    window->setHasShadow(true);
    window->reDisplay();
    return window;
}

// ---- The audio service restart ----

// Once per meeting, and not when an outside telephony provider runs the
// meeting's telephone audio.
void VMAudioMgr::audioErrorNoCallbackDetected(const base::Notification&)
{
    if (m_isAudioErrorDialogPopuped)
        return;
    ITNMeetingItem* item = VMConfHelper::getConfContext() ? VMConfHelper::getMeetingItem() : nullptr;
    if (!item || item->IsTspAudio() != 0)
        return;
    if (auto* auth = VMAuthentication::sharedAuthentication()) {
        auth->setDelegate(self<VMAudioMgr>());
        auth->killProcess(kRestartCoreAudioName, kRestartCoreAudioSignal);
    }
    m_isAudioErrorDialogPopuped = true;
    m_lastKillCoreAudioDate = base::Date::now();
}

std::string VMAudioMgr::authenticationGetPromptText()
{
    return VPBundleHelper::localizedString("Vela detects a problem with your audio. If you enter your Mac computer password, "
                                           "we will attempt to restart your audio service to fix it.\n\n");
}

void VMAudioMgr::authenticationDidFinish(int32_t resultCode)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog("restart-coreaudio", formatTextOfSignal(resultCode, getCoreAudioProcessID()));
}

bool VMAudioMgr::isNeedShowAudioErrAlertAndTip()
{
    if (!m_lastKillCoreAudioDate)
        return true;
    // Dates are seconds since 1970 in doubles: a difference of exactly five
    // seconds may read a few microseconds more.
    if (-m_lastKillCoreAudioDate->timeIntervalSinceNow() <= kAudioErrorQuietSeconds + kDateRounding)
        return false;
    m_lastKillCoreAudioDate.reset();
    return true;
}

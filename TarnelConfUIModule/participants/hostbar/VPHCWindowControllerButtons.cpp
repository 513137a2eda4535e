// The host button bar of the participants panel: its buttons, their look,
// their widths and the row they share.
#include "participants/VPHCWindowController.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorAudioAPI.h"
#include "core/VMConfHelper.h"
#include "participants/panel/VMHCPanelViews.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double hbKBarButtonY = 15;
constexpr double hbKBarButtonHeight = 26;
constexpr double hbKBarButtonMinWidth = 60;
constexpr double hbKBarCornerRadius = 4;

// Takes components from 0 to 255. Dividing by 255.0 keeps the fraction, where an integer division
// would turn every value below 255 into 0.
ui::ColorRef hbBarRGB(int red, int green, int blue) { return ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, 1); }

// The colour the system draws the keyboard-focus ring with (light appearance).
ui::ColorRef hbKeyboardFocusIndicatorColor() { return ui::Color::colorWithSRGBRed(0, 103 / 255.0, 244 / 255.0, 0.5); }

ui::ColorRef hbBarTitleColor()
{
    return VMProductBuildMgr::isBuildForVelaUs() ? ui::Color::colorWithDeviceRed(0.341, 0.341, 0.420, 1)
                                                 : ui::Color::colorWithDeviceRed(0.318, 0.549, 0.859, 1);
}

// A pale rounded face over a one-point darker edge at the bottom.
void hbDrawBarButtonBackground(VMButton&, const ui::Rect& bounds)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    // The clip set below would also limit later drawing in this context, so the state is saved
    // here and restored at the end.
    context->save();
    context->setFillColor(hbBarRGB(223, 223, 233));
    // The darker shape starts one point further along than the face and is equally tall. At a
    // height of 26 it covers 1 to 26 and the face 0 to 25, so one point of it stays visible.
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0, 1, width, height - 1), hbKBarCornerRadius, hbKBarCornerRadius));
    const ui::Rect face(0, 0, width, height - 1);
    context->clipToPath(*ui::BezierPath::bezierPathWithRoundedRect(face, hbKBarCornerRadius, hbKBarCornerRadius));
    context->drawLinearGradient({ hbBarRGB(239, 239, 246), hbBarRGB(243, 243, 248) }, { 0, 1 }, face, -90);
    context->restore();
}

} // namespace

// Gives a button the shared look and adds it to m_topView, which must already exist. The frame
// passed to create is provisional: widthToFit sets the width from the title, and relayoutTopView
// or one of the reset methods sets the position.
std::shared_ptr<VMButton> VPHCWindowController::makeBarButton(const char* titleKey, void (VPHCWindowController::*action)(),
                                                              const char* selector)
{
    auto button = VMAutoTipButton::create(ui::Rect(0, 0, 100, hbKBarButtonHeight));
    button->setTitle(VPBundleHelper::localizedString(titleKey));
    ui::bindAction(button, self<VPHCWindowController>(), action, selector);
    button->setCornerRadius(hbKBarCornerRadius);
    button->setNormalTitleColor(hbBarTitleColor());
    button->setDisableTitleColor(ui::Color::colorWithDeviceWhite(0.529, 1));
    button->setNormalBackgroundDrawer(hbDrawBarButtonBackground);
    button->setHoverBackgroundColor(ui::Color::colorWithDeviceRed(0.894, 0.894, 0.922, 1));
    button->setPressBackgoundColor(ui::Color::colorWithDeviceRed(0.796, 0.796, 0.820, 1));
    button->setDisableBackgroundColor(ui::Color::clearColor());
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setFont(ui::Font::systemFontOfSize(12));
    // Comes after the title and the font because the fitted width depends on both.
    button->widthToFit();
    m_topView->addSubview(button);
    return button;
}

void VPHCWindowController::initButtons()
{
    using C = VPHCWindowController;
    m_muteAllButton = makeBarButton("Mute All", &C::onMuteAll, "onMuteAll:");
    m_unmuteAllButton = makeBarButton("Unmute All", &C::onUnmuteAll, "onUnmuteAll:");
    m_claimHostButton = makeBarButton("Claim Host", &C::onClaimHost, "onClaimHost:");
    m_moreButton = makeBarButton("More", &C::onMoreButtonClicked, "onMoreButtonClicked:");
    // The image and the margins change the width needed, so the button is fitted a second time. If
    // the image cannot be loaded, the button keeps its plain text form from makeBarButton.
    if (auto image = VPConfImageHelper::getConfImage("plist_more")) {
        m_moreButton->setNormalImage(newImageWithTintColor(image, hbBarTitleColor()));
        m_moreButton->setImagePosition(ui::ImagePosition::ImageRight);
        m_moreButton->setLeftMargin(8);
        m_moreButton->setRightMargin(8);
        m_moreButton->widthToFit();
    }
    m_handButton = makeBarButton("Raise Hand", &C::onHandButtonClicked, "onHandButtonClicked:");
    m_renameButton = makeBarButton("Rename", &C::onRenameButtonClicked, "onRenameButtonClicked:");
    m_lowAllHandsButton = makeBarButton("Lower All Hands", &C::onLowerAllHandsButtonClicked, "onLowerAllHandsButtonClicked:");
    resetLowAllHandsButtonSizeToFit();
    m_muteMyselfButton = makeBarButton("Mute Me", &C::onMuteMySelfButtonClicked, "onMuteMySelfButtonClicked:");
    m_dockToWindowButton = makeBarButton("Merge to meeting window", &C::onDockToMeetingWindow, "onDockToMeetingWindow");
    // Left until last because its limit depends on how many buttons are showing, which can be
    // counted only once the others exist.
    resetDockToWindowButtonSizeToFit();
}

// Lists the visible buttons that share the row. Lower All Hands is left out on purpose: it is
// centred by itself, and counting it would narrow the gaps between the others.
std::vector<std::shared_ptr<VMButton>> VPHCWindowController::countedButtons() const
{
    std::vector<std::shared_ptr<VMButton>> shown;
    for (const auto& button : { m_muteAllButton, m_unmuteAllButton, m_muteMyselfButton, m_handButton, m_renameButton,
                                m_claimHostButton, m_moreButton, m_dockToWindowButton })
        if (button && !button->isHidden())
            shown.push_back(button);
    return shown;
}

int VPHCWindowController::getShowingButtonsCount() const { return static_cast<int>(countedButtons().size()); }

double VPHCWindowController::getShowingButtonLength() const
{
    double length = 0;
    // Rounds each width up, as relayoutTopView does when it places the buttons, so the total
    // agrees with the space they will take.
    for (const auto& button : countedButtons())
        length += std::ceil(button->frame().size.width);
    return length;
}

// Changes widths only. The positions are then out of date until relayoutTopView, which reads these
// widths, has run.
void VPHCWindowController::resetButtonsSizeToFit()
{
    if (!m_topView)
        return;
    const int count = getShowingButtonsCount();
    // Without a counted button only Lower All Hands may show: no limit then.
    const double maxWidth = count > 0 ? std::max(m_topView->frame().size.width / count - 4, hbKBarButtonMinWidth) : 0;
    for (const auto& button : { m_muteAllButton, m_unmuteAllButton, m_handButton, m_renameButton, m_claimHostButton,
                                m_muteMyselfButton, m_dockToWindowButton, m_moreButton, m_lowAllHandsButton })
        if (button && !button->isHidden())
            button->widthToFitWithMinWidth(hbKBarButtonMinWidth, maxWidth);
}

void VPHCWindowController::resetLowAllHandsButtonSizeToFit()
{
    if (!m_lowAllHandsButton || !m_topView)
        return;
    const double barWidth = m_topView->frame().size.width;
    const double cell = m_lowAllHandsButton->fittingSize().width + 10;
    // The width is the fitted one plus 10, kept 20 points short of the bar, but the lower bound of
    // 100 wins. In a bar of 110 the inner limit is 90 and the result is still 100.
    const double width = std::max(100.0, std::min(barWidth - 20, cell));
    m_lowAllHandsButton->setFrame(ui::Rect((barWidth - cell) / 2, hbKBarButtonY, width, hbKBarButtonHeight));
}

void VPHCWindowController::resetDockToWindowButtonSizeToFit()
{
    if (!m_dockToWindowButton || !m_topView)
        return;
    const double barWidth = m_topView->frame().size.width;
    // With fewer than four counted buttons the title may use the whole bar; from four on it is
    // held to 165. A fitted width of 170 plus 16 makes 186, which is kept with three buttons in a
    // wide enough bar and cut to 165 with four.
    const double limit = getShowingButtonsCount() < 4 ? barWidth : 165;
    const double width = std::min(limit, std::max(hbKBarButtonMinWidth, m_dockToWindowButton->fittingSize().width + 16));
    m_dockToWindowButton->setFrame(ui::Rect(5, hbKBarButtonY, width, hbKBarButtonHeight));
}

// Spreads the counted buttons with equal gaps between them and at both ends. For three buttons of
// 80 in a bar of 400, the 160 left over is split into four gaps of 40, so the buttons start at 40,
// 160 and 280. Widths are taken from the present frames, so any resizing has to be done before
// this.
void VPHCWindowController::relayoutTopView()
{
    if (!m_topView)
        return;
    const double barWidth = m_topView->frame().size.width;
    const int count = getShowingButtonsCount();
    // There is one gap more than there are buttons, so the divisor is at least 1 even when none is
    // showing. Rounding down keeps the gaps at whole points.
    const double gap = std::floor((barWidth - getShowingButtonLength()) / (count + 1));
    double x = gap;
    for (const auto& button : { m_muteAllButton, m_unmuteAllButton, m_muteMyselfButton, m_handButton, m_renameButton,
                                m_claimHostButton, m_moreButton }) {
        if (!button || button->isHidden())
            continue;
        const double width = std::ceil(button->frame().size.width);
        button->setFrame(ui::Rect(x, hbKBarButtonY, width, button->frame().size.height));
        x += width + gap;
    }
    // Centred on the bar regardless of the row, since it has no part in the count or the total
    // length.
    if (m_lowAllHandsButton && !m_lowAllHandsButton->isHidden()) {
        const double width = std::ceil(m_lowAllHandsButton->frame().size.width);
        m_lowAllHandsButton->setFrameOrigin({ (barWidth - width) / 2, hbKBarButtonY });
    }
    // Goes after the last button of the row. Its width and gap are already included in the count
    // and the length above, so x is the place reserved for it.
    if (m_dockToWindowButton && !m_dockToWindowButton->isHidden())
        m_dockToWindowButton->setFrameOrigin({ x, hbKBarButtonY });
}

// Switches between a filled look while mute-all is on and the common bar look while it is off.
// Both branches set the same four properties, so nothing of one look is left over in the other.
void VPHCWindowController::styleMuteAllButton(bool muteAllOn)
{
    if (!m_muteAllButton)
        return;
    if (muteAllOn) {
        m_muteAllButton->setNormalTitleColor(ui::Color::whiteColor());
        // The drawer that paints the pale face is taken away so that the plain background colour
        // can show. The hover colour is set to the same value, which keeps the button steady under
        // the pointer.
        m_muteAllButton->setNormalBackgroundDrawer(nullptr);
        m_muteAllButton->setBackgroundColor(hbKeyboardFocusIndicatorColor());
        m_muteAllButton->setHoverBackgroundColor(hbKeyboardFocusIndicatorColor());
    } else {
        m_muteAllButton->setNormalTitleColor(hbBarRGB(87, 87, 107));
        m_muteAllButton->setNormalBackgroundDrawer(hbDrawBarButtonBackground);
        m_muteAllButton->setBackgroundColor(nullptr);
        m_muteAllButton->setHoverBackgroundColor(hbBarRGB(228, 228, 235));
    }
    m_muteAllButton->setNeedsDisplay(true);
}

// Ignores the result it is handed and asks the audio API for the current state, so the look
// follows what is really in force. Without the API the button is left as it was.
void VPHCWindowController::muteAllStatusChangedWithResult(int32_t)
{
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        styleMuteAllButton(audio->IsMuteAllOn());
}

#include "mainwindow/directshare/VPDirectShareHelpPanel.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/WindowConstants.h"

namespace {
// The arrow takes the bottom of the bubble; the text sits above it with half
// the margin below and half above.
constexpr double kTextMargin = 6;
constexpr double kArrowHeight = 12;
} // namespace

VPDirectShareHelpPanel::VPDirectShareHelpPanel()
    : VMBOPopupDlg(ui::Rect(0, 0, kWidth, kArrowHeight))
{
    setLevel(ui::WindowLevel::MainMenu + 1);
}

std::shared_ptr<VPDirectShareHelpPanel> VPDirectShareHelpPanel::create()
{
    std::shared_ptr<VPDirectShareHelpPanel> panel(new VPDirectShareHelpPanel());
    panel->build();
    return panel;
}

void VPDirectShareHelpPanel::build()
{
    installBackgroundView();
    m_warningView = VMBOWarningView::create(ui::Rect(0, kArrowHeight + kTextMargin / 2, kWidth, 560));
    m_warningView->setTitleColor(ui::Color::blackColor());
    m_warningView->setTitleFont(ui::Font::systemFontOfSize(12));
    m_warningView->setTitleOnLeftSide(false);
    m_warningView->setLeftOffset(15);
    m_warningView->setUpsideDownMode(true);
    m_warningView->setTitle(VPBundleHelper::localizedString(
        "Please enter the Meeting ID or enter the Sharing Code displayed on the Vela meeting room TV screen."));
    m_warningView->sizeToFit();
    setContentSize(ui::Size(kWidth, m_warningView->frame().size.height + kTextMargin + kArrowHeight));
    backgroundView()->setArrowHeight(kArrowHeight);
    backgroundView()->setArrowPoint(ui::Point(kWidth / 2, 0));
    backgroundView()->addSubview(m_warningView);
}

void VPDirectShareHelpPanel::setAttachPoint(ui::Point point)
{
    setFrameOrigin(ui::Point(point.x - frame().size.width / 2, point.y));
    // The platform draws the old outline's shadow until it is turned off and on.
    setHasShadow(false);
    setHasShadow(true);
}

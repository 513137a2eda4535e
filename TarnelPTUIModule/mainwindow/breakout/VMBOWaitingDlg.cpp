/*
 * Builds the window common to the breakout dialogs and the dialog for returning to the main
 * session. A card fills the window and carries the tile animation, an arrow and two labels.
 * Creation runs in a fixed order: construct, init with the arrow's direction, then set the texts.
 * The dialog comes out of this hidden, and showing it is left to the caller.
 */
#include "mainwindow/VMBOWaitingDlg.h"

#include <string>
#include <utility>

#include "VCommonUI/VPBundleHelper.h"
#include "mainwindow/breakout/VMBOArrowView.h"
#include "mainwindow/breakout/VMBOBackgroundView.h"
#include "mainwindow/breakout/VMBOColors.h"
#include "mainwindow/breakout/VMBOF4AnimationView.h"
#include "mainwindow/breakout/VMBOLabelView.h"
#include "ui/Color.h"

namespace {

const ui::Rect kBOAnimationFrame(206, 60, 69, 57);
// Ends at x 195, 11 points left of the animation, and lies at about the same mid-height.
const ui::Rect kBOArrowFrame(165, 74.5, 30, 27);
const ui::Rect kBOTitleFrame(0, 160, VMBOWaitingDlg::kWidth, 28);
const ui::Rect kBOSubtitleFrame(0, 204, VMBOWaitingDlg::kWidth, 16);
constexpr double kBOWindowAlpha = 0.99;

} // namespace

VMBOWaitingDlg::VMBOWaitingDlg()
    : ui::Window(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyle::TexturedBackground)
{
}

void VMBOWaitingDlg::init(bool isRight)
{
    // Together with the clear background colour this lets the card's rounded corners and
    // translucent fill show what is behind the window.
    setOpaque(false);
    setAlphaValue(kBOWindowAlpha);
    setBackgroundColor(ui::Color::clearColor());
    setAcceptsMouseMovedEvents(false);
    // The window is owned through shared pointers, so closing it must not release it as well.
    setReleasedWhenClosed(false);
    setCollectionBehavior(ui::WindowCollectionBehavior::Default);
    center();
    orderOut();
    // Made first, because the animation, the arrow and the labels are all added to this card.
    m_backgroundView = VMBOBackgroundView::create(ui::Rect(0, 0, kWidth, kHeight));
    contentView()->addSubview(m_backgroundView);
    m_animationView = VMBOF4AnimationView::create(kBOAnimationFrame);
    m_backgroundView->addSubview(m_animationView);
    // The direction also picks the colour: green to the right for joining, red to the left for
    // leaving.
    m_arrowView = VMBOArrowView::create(kBOArrowFrame, isRight ? bo_colors::joiningArrow() : bo_colors::leavingArrow(), isRight);
    m_backgroundView->addSubview(m_arrowView);
    m_titleLabel = addLabel(kBOTitleFrame);
    m_subtitleLabel = addLabel(kBOSubtitleFrame);
}

std::shared_ptr<VMBOLabelView> VMBOWaitingDlg::addLabel(const ui::Rect& frame)
{
    std::shared_ptr<VMBOLabelView> label = VMBOLabelView::create(frame);
    m_backgroundView->addSubview(label);
    return label;
}

void VMBOWaitingDlg::setTexts(const std::string& title, const std::string& subtitle)
{
    // Points at the label members, so init must have created them. Each is paired with its text
    // and font size.
    const std::pair<const std::shared_ptr<VMBOLabelView>*, std::pair<std::string, double>> lines[] = {
        { &m_titleLabel, { title, kTitleFontSize } },
        { &m_subtitleLabel, { subtitle, kSubtitleFontSize } },
    };
    // sizeToFit comes last because it measures the title in the font. Setting the font anew on
    // each call also undoes an earlier shrink, while the frame keeps the height of the last fit.
    for (const auto& [label, text] : lines) {
        (*label)->setTitle(text.first);
        (*label)->setTitleColor(bo_colors::label());
        (*label)->setFont(ui::Font::systemFontOfSize(text.second));
        (*label)->sizeToFit();
    }
}

std::shared_ptr<VMBOLeavingDlg> VMBOLeavingDlg::create()
{
    std::shared_ptr<VMBOLeavingDlg> dialog(new VMBOLeavingDlg());
    dialog->init(false);
    const std::string title = VPBundleHelper::localizedString("Returning to Main Session...");
    const std::string subtitle = VPBundleHelper::localizedString("It may take a few moments.");
    dialog->setTexts(title, subtitle);
    // The window's own title carries both lines as one text, although the labels draw them
    // separately.
    dialog->setTitle(title + " " + subtitle);
    return dialog;
}

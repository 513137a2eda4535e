/*
 * Builds the dialog shown while the user enters a breakout room, on the base dialog's card, right
 * arrow and two labels. The room name and the join reason, read once at creation, decide the
 * wording and whether a third label for the room is added.
 */
#include "mainwindow/VMBOWaitingDlg.h"

#include <optional>
#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/breakout/VMBOColors.h"
#include "mainwindow/breakout/VMBOLabelView.h"

namespace {

constexpr int64_t kBOMovedByHost = 1;
constexpr double kBORoomFontSize = 20;
const ui::Rect kBORoomFrame(0, 190, VMBOWaitingDlg::kWidth, 20);

void moveToY(const std::shared_ptr<VMBOLabelView>& label, double y)
{
    label->setFrameOrigin(ui::Point(label->frame().origin.x, y));
}

} // namespace

std::shared_ptr<VMBOJoiningDlg> VMBOJoiningDlg::create()
{
    std::shared_ptr<VMBOJoiningDlg> dialog(new VMBOJoiningDlg());
    // Must come before setUpTexts, which moves and fills the labels made here.
    dialog->init(true);
    dialog->setUpTexts();
    return dialog;
}

void VMBOJoiningDlg::setUpTexts()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    const std::optional<std::string> room = util->getBOSessionName();
    const std::string subtitle = VMLocalized("It may take a few moments.");
    std::string title;
    // Here the room's name goes into the title, so no room label is made. The same reason without
    // a name falls through to the general title.
    if (util->getBOJoinReasonCode() == kBOMovedByHost && room) {
        title = base::stringWithFormat(VMLocalized("The host has moved you to %@"), { *room });
    } else {
        title = VMLocalized("Joining Breakout Rooms...");
        if (room) {
            // Opens a gap for the room line at 190 to 210: the title goes up from 160 to 150, the
            // subtitle down from 204 to 214. This precedes setTexts, whose fitting keeps each
            // label's vertical centre.
            moveToY(m_titleLabel, 150);
            moveToY(m_subtitleLabel, 214);
            m_roomLabel = addLabel(kBORoomFrame);
            m_roomLabel->setTitle(*room);
            m_roomLabel->setFont(ui::Font::boldSystemFontOfSize(kBORoomFontSize));
            m_roomLabel->setTitleColor(bo_colors::label());
            m_roomLabel->sizeToFit();
        }
    }
    setTexts(title, subtitle);
    // The window's title joins all the texts. A room label exists only if room has a value, so
    // reading *room is valid in that branch.
    setTitle(m_roomLabel ? title + " " + *room + " " + subtitle : title + " " + subtitle);
}

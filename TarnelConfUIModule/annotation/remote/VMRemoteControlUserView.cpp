/*
 * Builds, fills and draws one participant row with an avatar at the left and the name beside it.
 * The two subviews are made once and given tags, and the later methods find them again by tag
 * because no member holds them. A caller sets the user id first and then calls updateUI, which
 * fetches picture and name for that id and lays the row out again.
 */
#include "annotation/remote/VMRemoteControlUserView.h"

#include <string>

#include "VCommonUI/VMPTRoundImageView.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "participants/VPHCWindowController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"

namespace {

constexpr double kRCUserAvatarSide = 30;
constexpr double kRCUserNameHeight = 20;
constexpr double kRCUserLeft = 10;

ui::FontRef rcUserNameFont()
{
    auto font = ui::Font::fontWithName("Lucida Grande Bold", 12);
    return font ? font : ui::Font::boldSystemFontOfSize(12);
}

// Gives the offset that centres inner in outer: in a 32-point row the 30-point avatar starts at 1
// and the 20-point name at 6.
double rcCentred(double outer, double inner) { return static_cast<float>((outer - inner) / 2); }

} // namespace

std::shared_ptr<VMRemoteControlUserView> VMRemoteControlUserView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMRemoteControlUserView> view(new VMRemoteControlUserView(frame));
    view->initSubviews();
    return view;
}

void VMRemoteControlUserView::initSubviews()
{
    const ui::Size size = frame().size;
    auto avatar = VMPTRoundImageView::create(
        ui::Rect(kRCUserLeft, rcCentred(size.height, kRCUserAvatarSide), kRCUserAvatarSide, kRCUserAvatarSide));
    avatar->setTag(kAvatarTag);
    // The right, upper and lower margins stretch, so the avatar keeps its size and left edge and
    // stays centred when the row's height changes.
    avatar->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin | ui::Autoresizing::MaxYMargin);
    addSubview(avatar);

    // In a 400-point row the name is 350 wide and ends at 392, the same place relayoutUI gives it
    // beside a 30-point avatar.
    auto name = ui::TextField::create(ui::Rect(42, rcCentred(size.height, kRCUserNameHeight), size.width - 50, kRCUserNameHeight));
    name->setTag(kNameTag);
    name->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    // Stays visible until updateUI finds a name for the user.
    name->setStringValue("name");
    name->setFont(rcUserNameFont());
    name->setBackgroundColor(ui::Color::clearColor());
    name->setDrawsBackground(false);
    name->setTextColor(ui::Color::colorWithDeviceRed(0.2, 0.2, 0.2, 1));
    name->setBordered(false);
    name->setBezeled(false);
    name->setEditable(false);
    name->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    addSubview(name);
}

// A missing avatar or name leaves what the row showed before.
void VMRemoteControlUserView::updateUI()
{
    auto avatar = std::dynamic_pointer_cast<VMPTRoundImageView>(viewWithTag(kAvatarTag));
    auto panel = managers::plistMgr();
    if (avatar && panel)
        if (auto image = panel->getDisplayAvatarByUserId(static_cast<uint32_t>(m_userId), avatar->frame().size)) {
            avatar->setImage(image);
            avatar->setNeedsDisplay(true);
        }
    auto* users = VMUserHelper::sharedHelper();
    // An absent name is kept apart from an empty one: only the former leaves the field untouched.
    const auto name = users ? users->getUserNameById(static_cast<uint32_t>(m_userId)) : std::nullopt;
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(viewWithTag(kNameTag)); field && name)
        field->setStringValue(*name);
    relayoutUI();
}

void VMRemoteControlUserView::relayoutUI()
{
    const ui::Size size = frame().size;
    auto avatar = viewWithTag(kAvatarTag);
    const ui::Size avatarSize = avatar ? avatar->frame().size : ui::Size();
    if (avatar)
        avatar->setFrame(ui::Rect(kRCUserLeft, rcCentred(size.height, avatarSize.height), avatarSize.width, avatarSize.height));
    if (auto name = viewWithTag(kNameTag)) {
        const double nameHeight = name->frame().size.height;
        // Beside a 30-point avatar the name starts at 42; without an avatar it moves to the
        // avatar's own left edge at 10.
        const double x = avatar ? avatarSize.width + 12 : kRCUserLeft;
        name->setFrame(ui::Rect(x, rcCentred(size.height, nameHeight), size.width - avatarSize.width - 20, nameHeight));
    }
}

void VMRemoteControlUserView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The selection is read at draw time, so the row has to be redrawn for a change to show.
    context->setFillColor(isSelected() ? ui::Color::colorWithCalibratedRed(207.0 / 255, 229.0 / 255, 1, 1) : ui::Color::whiteColor());
    context->fillRect(dirtyRect);
    context->setStrokeColor(ui::Color::lightGrayColor());
    const ui::Rect box = bounds();
    // Runs across the full bounds, whatever part of the row is being redrawn.
    ui::BezierPath::strokeLineFromPoint(ui::Point(0, box.size.height), ui::Point(box.size.width, box.size.height));
}

/*
 * Shows a presence as a small centred picture or a green dot, with a matching tooltip. The setters
 * store the state and refresh the tooltip; drawRect asks imageName for a picture and considers the
 * dot when there is none. Right clicks and menu requests go to the superview, so the icon does not
 * block the menu of the view that holds it.
 */
#include "chatlists/VMPTStatusImage.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/rows/PresenceTexts.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"

std::shared_ptr<VMPTStatusImage> VMPTStatusImage::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTStatusImage>(new VMPTStatusImage(frame));
}

void VMPTStatusImage::setStatus(int64_t presence)
{
    m_status = presence;
    updateTooltip();
}

void VMPTStatusImage::setIsBlcoked(bool blocked)
{
    m_isBlcoked = blocked;
    updateTooltip();
}

void VMPTStatusImage::updateTooltip()
{
    // The order matters: suppression beats blocked, and blocked beats the presence text.
    if (m_notShowTooltip)
        setToolTip({});
    else if (m_isBlcoked)
        setToolTip(VPBundleHelper::localizedString("Blocked"));
    else
        setToolTip(chatlists::presenceText(m_status, m_presencStatus));
}

const char* VMPTStatusImage::imageName() const
{
    // The not-disturb flag wins over blocked, and both win over the presence. Null means no
    // picture, which is also the answer for an available contact that is not on mobile.
    if (m_isNotDisturb)
        return "notification_disabled_chats";
    if (m_isBlcoked)
        return "Blocked";
    switch (m_status) {
    case chatlists::kPresenceAvailable:
        return m_isMobile ? "MobileInList" : nullptr;
    case chatlists::kPresenceDoNotDisturb:
    case chatlists::kPresenceInMeeting:
        return "list_busy";
    case chatlists::kPresenceAway:
        return "presence_away";
    case chatlists::kPresenceOffline:
        return "list_offline";
    default:
        return nullptr;
    }
}

void VMPTStatusImage::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Size size = bounds().size;
    if (const char* name = imageName()) {
        auto picture = VPBundleHelper::getImageByName(name);
        if (!picture)
            return;
        const ui::Size own = picture->size();
        // Rounding up keeps the origin on whole points: a picture 11 wide in a view 16 wide starts
        // at 3, not 2.5.
        const ui::Rect at(std::ceil((size.width - own.width) / 2), std::ceil((size.height - own.height) / 2),
                          own.width, own.height);
        context->drawImage(picture, at, {}, 1, ui::CompositingOperation::SourceOver, true);
        return;
    }
    // Presences that imageName does not list also give null, and they must not get the available
    // dot.
    if (m_status != chatlists::kPresenceAvailable || m_isNotDisturb || m_isBlcoked)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(60.0 / 255, 195.0 / 255, 0, 1));
    context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect(
        ui::Rect(size.width / 2 - 4, size.height / 2 - 4, 8, 8)));
}

void VMPTStatusImage::rightMouseDown(const ui::Event& event)
{
    if (auto holder = superview())
        holder->rightMouseDown(event);
}

std::shared_ptr<ui::Menu> VMPTStatusImage::menuForEvent(const ui::Event& event)
{
    auto holder = superview();
    return holder ? holder->menuForEvent(event) : nullptr;
}

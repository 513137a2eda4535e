/*
 * Fills and places the parts that contact rows have in common, working on views the rows own and
 * keeping no state. The fill functions set the icon and text and size the text to its content;
 * placement then reads that size, so filling has to come first. The tooltip helper likewise
 * compares against the field's width at the time of the call.
 */
#include "chatlists/rows/ContactRowParts.h"

#include <cmath>

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatlists/rows/ChatListColors.h"
#include "chatlists/rows/PresenceTexts.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VPFriend.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"

namespace chatlists {

// Away shares the grey of offline, and do not disturb the red of a meeting. Any other value gives
// null, which callers must check before use.
ui::ColorRef presenceColor(int64_t presence)
{
    switch (presence) {
    case kPresenceOffline:
    case kPresenceAway:
        return calibratedRGB(178, 180, 182);
    case kPresenceInMeeting:
    case kPresenceDoNotDisturb:
        return sRGB(235, 90, 90);
    case kPresenceAvailable:
        return calibratedRGB(60, 195, 0);
    default:
        return nullptr;
    }
}

void fillContactAvatar(VMPTRoundImageView& avatar, const VPFriend& person)
{
    // A photo marked as downloaded may still fail to load; the null image then leads on to the
    // generated one.
    ui::ImageRef photo = person.isPhotoDownloaded() ? VPAvatarLoader::imageWithPath(person.photoUrl()) : nullptr;
    if (photo)
        avatar.setImage(photo);
    else if (person.friendName() && !person.friendName()->empty())
        avatar.generateImageWithName(*person.friendName(), person.JID().value_or(""));
    else if (auto fallback = VPAvatarLoader::normalImage(person.photoUrl()))
        avatar.setImage(fallback);
    avatar.setNeedsDisplay(true);
}

void fillContactPresence(VMPTStatusImage& icon, ui::TextField& text, const VPFriend& person, bool blocked)
{
    icon.setHidden(false);
    if (blocked) {
        icon.setIsBlcoked(true);
        icon.setIsMobile(false);
        text.setStringValue(VPBundleHelper::localizedString("Blocked"));
        text.setTextColor(ui::Color::colorWithCalibratedRed(223.0 / 255, 0.1 / 255, 0, 1));
    } else {
        icon.setIsBlcoked(false);
        icon.setPresencStatus(person.customPresence());
        // The mobile mark needs both: the contact is available and no desktop client is online. An
        // away contact does not get it.
        icon.setIsMobile(person.presence() == kPresenceAvailable && !person.isDesktopOnline());
        icon.setStatus(person.presence());
        text.setStringValue(presenceText(person.presence(), person.customPresence()));
        // An unknown presence leaves the text's colour as it was.
        if (auto colour = presenceColor(person.presence()))
            text.setTextColor(colour);
    }
    icon.setNeedsDisplay(true);
    // The new text has a new width, which placePresenceText reads to align it.
    text.sizeToFit();
}

void fillPendingPresence(VMPTStatusImage& icon, ui::TextField& text)
{
    icon.setHidden(true);
    text.setStringValue(VPBundleHelper::localizedString("Waiting for approval"));
    text.setTextColor(calibratedRGB(253, 120, 8));
    text.sizeToFit();
}

// In a row 300 wide, a pending text 100 wide starts at 300 - 100 - 5 = 195. Beside an icon at 280,
// a text 50 wide starts at 280 - 3 - 50 = 227, so the icon must have its place already.
void placePresenceText(ui::TextField& text, const VMPTStatusImage& icon, ui::Size rowSize, bool pending)
{
    const ui::Size size = text.frame().size;
    const double x = pending ? rowSize.width - size.width - 5 : icon.frame().origin.x - 3 - size.width;
    text.setFrameOrigin({ x, std::ceil((rowSize.height - size.height) / 2) });
}

void toolTipWhenCut(ui::TextField& field)
{
    // The field's own attributed text is measured, so its fonts count. Call this after both text
    // and width are set, as the tooltip is not updated by itself.
    const double natural = ui::TextMeasurer::shared()->sizeOfString(field.attributedStringValue()).width;
    field.setToolTip(natural > field.frame().size.width ? field.stringValue() : std::string());
}

void drawContactRowBackground(const ui::Rect& dirtyRect, double rowWidth, bool entered)
{
    auto* context = ui::GraphicsContext::current();
    // There is a current context only while drawing; outside it nothing is done.
    if (!context)
        return;
    context->setFillColor(entered ? calibratedRGB(213, 237, 255) : ui::Color::whiteColor());
    // Only the dirty part is filled, while the line below always spans the full row width.
    context->fillRect(dirtyRect);
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint({ 0, 0 });
    line->lineToPoint({ rowWidth, 0 });
    context->setStrokeColor(calibratedRGB(220, 220, 220));
    context->strokePath(*line);
}

} // namespace chatlists

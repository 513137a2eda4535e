/*
 * Puts alert messages together from styled runs and supplies the texts and names that go into
 * them. Callers chain append calls and take the result from message(); the free functions look up
 * localized texts and the names of users and attendees.
 */
#include "dialogs/alerts/AlertMessageBuilder.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "business/IVelaQABuddy.h"
#include "core/VMUserHelper.h"
#include "dialogs/VPAlertManager.h"
#include "ui/Color.h"
#include "ui/Font.h"

ui::TextAttributes AlertMessageBuilder::titleStyle() { return VPAlertManager::generalLabelAttribute(); }
ui::TextAttributes AlertMessageBuilder::bodyStyle() { return VPAlertManager::generalDescripAttribute(); }
ui::TextAttributes AlertMessageBuilder::regular13() { return systemFont(13); }
ui::TextAttributes AlertMessageBuilder::bold13() { return systemFont(13, true); }

ui::TextAttributes AlertMessageBuilder::systemFont(double size, bool bold)
{
    ui::TextAttributes attributes;
    // Weight is chosen through the font itself, and the colour is black in both cases.
    attributes.font = bold ? ui::Font::boldSystemFontOfSize(size) : ui::Font::systemFontOfSize(size);
    attributes.foregroundColor = ui::Color::blackColor();
    return attributes;
}

AlertMessageBuilder& AlertMessageBuilder::append(std::string_view text, const ui::TextAttributes& attributes)
{
    if (!text.empty())
        m_message.append(text, attributes);
    return *this;
}

std::string alertText(std::string_view key) { return VPBundleHelper::localizedString(key); }

std::string alertFormat(std::string_view key, const std::vector<std::string>& arguments)
{
    // The key is localized first and the arguments go in afterwards, so a translation can place
    // them in its own order.
    return base::stringWithFormat(alertText(key), arguments);
}

std::optional<std::string> alertUserName(uint32_t userId)
{
    auto* helper = VMUserHelper::sharedHelper();
    // The id is turned into a user and the user into a name; without the helper there is no name.
    return helper ? helper->getUserNameByQorUser(helper->getQorUserById(userId)) : std::nullopt;
}

std::optional<std::string> alertAttendeeName(IVelaQABuddy* attendee)
{
    if (!attendee)
        return std::nullopt;
    return attendee->GetScreenName().str();
}

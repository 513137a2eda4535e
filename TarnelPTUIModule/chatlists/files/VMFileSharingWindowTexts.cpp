// What the "Share a File" window says of its file: who shared it and when,
// and where it is shared.
#include "chatlists/VMFileSharingWindowController.h"

#include <algorithm>
#include <utility>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMChatFileShareAction.h"
#include "chatlists/files/SharedFileSupport.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"

namespace {

// The id doubles as the link target in fileDstDescription, so it has to be the sharer ID the share
// action came with.
struct SharedRoom {
    std::string id;
    std::string title;
};

ui::ColorRef grey()
{
    return ui::Color::colorWithCalibratedRed(0.6, 0.6, 0.6, 1);
}

// Colour and font are left out here because fileDstDescription puts them on the whole text at the
// end.
ui::TextAttributes linkTo(const std::string& target)
{
    ui::TextAttributes link;
    link.link = target;
    link.underlineStyle = 1;
    link.cursor = ui::Cursor::pointingHandCursor();
    return link;
}

bool filled(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

// The group rooms the file was shared into, with their chats' titles; a
// later share into the same room replaces the earlier one in its place.
std::vector<SharedRoom> sharedRooms(const VMChatFileItem& file, VMMessengerAdapter& facade)
{
    std::vector<SharedRoom> rooms;
    for (const auto& action : file.shareActions()) {
        // A share counts when it names both a sharer and a web file ID; an empty string is treated
        // like a missing one.
        if (!action || !filled(action->sharer()) || !filled(action->webFileID()))
            continue;
        auto group = facade.getGroupByID(action->sharer());
        // The sharer ID may belong to something other than a room. The session is looked up for
        // rooms alone, so other shares end up without a title and are dropped below.
        auto session = group && group->isRoom() ? facade.getSessionByID(action->sharer()) : nullptr;
        const auto title = session ? session->getSessionTitle() : std::nullopt;
        if (!filled(title))
            continue;
        SharedRoom room { *action->sharer(), *title };
        // Shares into rooms A, B and A again give the list A, B: the second A overwrites the first
        // entry and keeps its position.
        auto known = std::find_if(rooms.begin(), rooms.end(), [&](const SharedRoom& r) { return r.id == room.id; });
        if (known != rooms.end())
            *known = std::move(room);
        else
            rooms.push_back(std::move(room));
    }
    return rooms;
}

} // namespace

std::string VMFileSharingWindowController::fileDateDescription()
{
    VMMessengerAdapter* facade = shared_file::messenger();
    if (!m_file || !facade)
        return {};
    // A file without an owner does not count as mine; contactName then receives the empty value.
    const bool mine = m_file->ownerJID() && *m_file->ownerJID() == facade->getMySelfJID();
    const std::string who = mine ? VPBundleHelper::localizedString("Me") : shared_file::contactName(m_file->ownerJID());
    return who + ", " + shared_file::shareDateText(m_file->timeStamp());
}

ui::AttributedString VMFileSharingWindowController::fileDstDescription()
{
    ui::AttributedString text;
    VMMessengerAdapter* facade = shared_file::messenger();
    if (!m_file || !facade)
        return text;
    // Rooms take precedence over ownership: my own file reads "Private" only if no room with a
    // title was found for it.
    const auto rooms = sharedRooms(*m_file, *facade);
    if (!rooms.empty()) {
        text.append(VPBundleHelper::localizedString("Shared in "));
        for (size_t i = 0; i < rooms.size(); ++i) {
            // The separator is appended without link attributes, so the clickable parts are the
            // titles themselves.
            if (i > 0)
                text.append(", ");
            text.append(rooms[i].title, linkTo(rooms[i].id));
        }
    } else if (m_file->isMyFile()) {
        text.append(VPBundleHelper::localizedString("Private"));
    } else if (auto owner = m_file->ownerJID() ? facade->getBuddyByJID(m_file->ownerJID()) : nullptr;
               owner && filled(owner->getScreenName())) {
        text.append(VPBundleHelper::localizedString("Shared by "));
        text.append(*owner->getScreenName(), linkTo(*m_file->ownerJID()));
    }
    ui::TextAttributes whole;
    whole.foregroundColor = grey();
    whole.font = ui::Font::systemFontOfSize(12);
    // The range needs the final length, so this comes after the last append. If no case above
    // matched, the length is 0 and the text stays empty.
    text.addAttributes(whole, { 0, text.length() });
    return text;
}

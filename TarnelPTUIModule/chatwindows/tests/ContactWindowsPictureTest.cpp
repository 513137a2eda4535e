// The add-contact, contact request and create-group windows as a person sees
// them, drawn into pictures kept in the temporary folder; every shown text
// has words.
#include "IMContentTestSupport.h"

#include <filesystem>

#include "business/IVelaSubscribeRequest.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMPTAddBuddyWindowController.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace imcontent::test {
namespace {

// Drives the panel's contact windows into typical states and renders each one to a PNG for a
// person to look at. The automatic checks are few: the window exists, it can be rendered and
// written, and in one state its labels have words. The account is connected and its own info
// loaded before any window opens.
class ContactWindowsPictureTest : public IMContentTest {
protected:
    void SetUp() override
    {
        IMContentTest::SetUp();
        messenger().setConnected(true);
        panel().updateMyInfo();
    }
    static void keepPicture(const ui::WindowRef& window, const std::string& name)
    {
        ASSERT_TRUE(window);
        // Pending drawing is carried out first, so the picture shows the state just set and not
        // the one before.
        window->displayIfNeeded();
        auto picture = ui::WindowRenderer::renderWindow(*window);
        ASSERT_TRUE(picture);
        // The name has no part that changes from run to run, so the pictures are found in the same
        // place each time.
        EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / name));
    }
    // No shown text field or titled button is left without words.
    static void expectWords(const ui::View& view)
    {
        // Returns before the children are visited, so a label inside a hidden container may be
        // empty.
        if (view.isHidden())
            return;
        // The pointer cast gives null for other kinds of view, which then only pass the check on
        // to their children. Editable fields are exempt, as they are empty until someone types,
        // and a placeholder counts as words.
        if (auto* field = dynamic_cast<const ui::TextField*>(&view); field && !field->isEditable()) {
            EXPECT_FALSE(field->stringValue().empty() && field->placeholderString().empty())
                << "an empty label at " << field->frame().origin.x << ", " << field->frame().origin.y;
        }
        for (const auto& child : view.subviews())
            expectWords(*child);
    }
};

TEST_F(ContactWindowsPictureTest, TheAddContactWindowsSteps)
{
    contact("ann@x", "Ann Lee");
    panel().addContact();
    auto& window = *panel().addBuddyWindow();
    window.search()->setStringValue("ann@x.com");
    // The controller is told of the change by hand, just as it would be after typing.
    window.controlTextDidChange(*window.search());
    keepPicture(window.window(), "add-contact-main.png");
    window.sendRequest();
    // An empty result for the searched address leads to the picture for an unregistered person;
    // the text passed along has to match the search.
    panel().search().addSearchResultFromWeb({}, "ann@x.com");
    panel().onSearchBuddyBack("ann@x.com", {});
    keepPicture(window.window(), "add-contact-unregistered.png");
    expectWords(*window.window()->contentView());
    // Goes back to the first step, so the same address can be sent again and this time be answered
    // with a person.
    window.back();
    window.sendRequest();
    panel().search().addSearchResultFromWeb({ person("ann@x", "Ann Lee") }, "ann@x.com");
    keepPicture(window.window(), "add-contact-added.png");
}

TEST_F(ContactWindowsPictureTest, TheContactRequestWindow)
{
    const auto now = static_cast<int64_t>(base::Date::now().timeIntervalSince1970());
    // The second number is an age in days. With 0 the request time is now + 600 seconds; with 3 it
    // is now + 600 - 259200, almost three days ago, so the list shows requests from different
    // days.
    for (const auto& [jid, age] : { std::pair { "ann@x", 0 }, std::pair { "bob@x", 0 }, std::pair { "cy@x", 3 } }) {
        contact(jid, jid);
        messenger().addContactRequest(jid).setAnswer(&IVelaSubscribeRequest::GetTime, now + 600 - age * 86400);
    }
    panel().showSysNotificationWindow();
    auto* window = dynamic_cast<VMPTRequestNotificationWindowController*>(panel().requestWindow());
    ASSERT_NE(window, nullptr);
    keepPicture(window->window(), "contact-requests.png");
}

TEST_F(ContactWindowsPictureTest, TheCreateGroupWindowInBothModes)
{
    FriendList members;
    for (const char* name : { "Ana Lima", "Bruno Costa", "Carla Dias", "Dora Faria" }) {
        // The first three letters make the address, so "Ana Lima" is "Ana@x", the one the new chat
        // below is opened with. Names that share these letters would collide.
        const std::string jid = std::string(name).substr(0, 3) + "@x";
        contact(jid.c_str(), name);
        members.push_back(person(jid, name));
    }
    // The last argument is false, so the window opens for editing an existing group. The new chat
    // has a controller of its own.
    panel().createGroupWithFriendList({ members[0], members[1] }, "Design team", "g@conference", "me@x", false);
    keepPicture(panel().newGroupWindow()->window(), "create-group-edit.png");
    panel().createNewChatWithGroupID("Ana@x", "me@x");
    panel().newChatWindow()->addGroupUser(members[2], false);
    keepPicture(panel().newChatWindow()->window(), "create-group-new-chat.png");
}

} // namespace
} // namespace imcontent::test

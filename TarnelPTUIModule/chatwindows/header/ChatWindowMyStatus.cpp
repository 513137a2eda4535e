// The signed-in user's own header over the chat window's list: avatar, name,
// presence icon with its tooltip, the status menu's chevron, and the personal
// note the user edits in place.
#include "chatwindows/VMChatWindowController.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/Strings.h"
#include "chatwindows/VMChatWindowSessionListView.h"
#include "core/PTManagers.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "settings/UserStatusMenu.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Menu.h"
#include "ui/TextField.h"
#include "ui/SvgImage.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

constexpr double kMyHeaderHeight = 46;
// Counted in UTF-16 units, so a character stored as a surrogate pair, such as most emoji, uses up
// two.
constexpr uint64_t kMyNoteLimit = 60;
constexpr const char* kMyNoteChangedNotification = "VMUserCustomMessageChanged";

// Positions in the header's subview list, which must match the order in which buildMyHeader adds
// the views. The note field comes after these and is reached through m_noteField instead.
enum MyHeaderSubview : size_t { kMyAvatar = 0, kMyPresence = 1, kMyName = 2, kMyStatusButton = 3 };

ui::ImageRef myHeaderSvgImage(const std::string& svg, ui::Size size)
{
    const base::Bytes bytes(svg.begin(), svg.end());
    return ui::Image::imageWithSvg(ui::SvgImage::imageWithData(bytes), size);
}

// A 10-point disc with a white ring; do-not-disturb and meetings carry a white bar.
ui::ImageRef myPresenceDisc(bool red)
{
    const std::string fill = red ? "rgb(235,90,90)" : "rgb(75,200,0)";
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                      "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"" + fill + "\" stroke=\"white\" stroke-width=\"1\"/>";
    if (red)
        svg += "<rect x=\"3\" y=\"4\" width=\"4\" height=\"2\" fill=\"white\"/>";
    return myHeaderSvgImage(svg + "</svg>", { 10, 10 });
}

ui::ImageRef myStatusChevron()
{
    return myHeaderSvgImage("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"7\" height=\"5\">"
                            "<polyline points=\"0,0 3.5,4 7,0\" fill=\"none\" stroke=\"white\" stroke-width=\"2\"/></svg>",
                            { 7, 5 });
}

struct MyPresenceLook {
    ui::ImageRef icon;
    // Holds a localization key, not the final text; updateUserImpresence translates it.
    std::string tooltip;
};

// customPresence matters only for presence 2, where it picks between two tooltips. Presences 2 and
// 4 share the red disc, and a value without its own case, such as 3, gets the green disc and
// "Available".
MyPresenceLook myPresenceLook(int64_t presence, int64_t customPresence)
{
    switch (presence) {
    case 0:
        return { VPBundleHelper::getImageByName("list_offline"), "LN_Offline_19901" };
    case 1:
        return { VPBundleHelper::resBundleImageForResource("presence_away", "png"), "Away" };
    case 2:
        return { myPresenceDisc(true), customPresence == 1 ? "LN_In_Vela_Meeting_Label_19901" : "LN_In_Meeting_Label_19901" };
    case 4:
        return { myPresenceDisc(true), "LN_Do_Not_Disturb_19901" };
    default:
        return { myPresenceDisc(false), "Available" };
    }
}

// The note field's typing and Return, for the header.
class MyNoteFieldDelegate final : public ui::TextFieldDelegate {
public:
    explicit MyNoteFieldDelegate(std::weak_ptr<VMChatWindowController> owner)
        : m_owner(std::move(owner))
    {
    }
    void controlTextDidChange(ui::TextField&) override
    {
        if (auto owner = m_owner.lock())
            owner->noteFieldTextDidChange();
    }
    bool doCommandBySelector(ui::TextField&, std::string_view selector) override
    {
        auto owner = m_owner.lock();
        // Returning false leaves other commands to the field's normal handling. Return is reported
        // as handled once the note has been submitted.
        if (!owner || selector != "insertNewline:")
            return false;
        owner->noteFieldTextDidEndEdited();
        return true;
    }

private:
    // Weak because the controller keeps this delegate in m_noteFieldDelegate; a strong pointer
    // back would keep both alive forever.
    std::weak_ptr<VMChatWindowController> m_owner;
};

// A missing header, a list that is too short and a subview of another type all give null, so
// callers have one thing to test.
template <class View>
std::shared_ptr<View> myHeaderSubview(const std::shared_ptr<ui::View>& header, size_t index)
{
    if (!header || header->subviews().size() <= index)
        return nullptr;
    return std::dynamic_pointer_cast<View>(header->subviews()[index]);
}

} // namespace

// Creates the views with fixed starting frames; text, images and final positions come later from
// updateMyInfo. It has to run before initMyHeader, which attaches the delegates only if the note
// field already exists.
void VMChatWindowController::buildMyHeader()
{
    if (!m_sessionListBackView)
        return;
    const ui::Rect box = m_sessionListBackView->bounds();
    // Places the strip along the top edge: in a list 600 high it starts at y 554. The flexible
    // bottom margin set next keeps it there when the list is resized.
    m_myBasicInfoView = ui::View::create(ui::Rect(0, box.size.height - kMyHeaderHeight, box.size.width, kMyHeaderHeight));
    m_myBasicInfoView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_myBasicInfoView->addSubview(ui::ImageView::create(ui::Rect(10, 9, 28, 28)));
    m_myBasicInfoView->addSubview(ui::ImageView::create(ui::Rect(30, 9, 10, 10)));
    auto name = ui::TextField::create(ui::Rect(46, 24, box.size.width - 70, 17));
    name->setEditable(false);
    name->setBezeled(false);
    name->setDrawsBackground(false);
    name->setTextColor(ui::Color::whiteColor());
    m_myBasicInfoView->addSubview(name);
    // The origin is provisional; resetHeaderWhenUserStatusChanged moves the button next to the
    // name.
    m_myBasicInfoView->addSubview(VMButton::create(ui::Rect(0, 0, 12, 12)));
    m_noteField = VMStatusMessageTextField::create(ui::Rect(46, 6, box.size.width - 60, 16));
    m_noteField->setDrawsBackground(true);
    m_noteField->setBackgroundColor(ui::Color::clearColor());
    m_noteField->setNormalBackgroundColor(ui::Color::clearColor());
    m_noteField->setMessageColor(ui::Color::colorWithSRGBRed(1, 1, 1, 0.5));
    m_noteField->setEditable(false);
    m_noteField->setFocusRingType(ui::FocusRingType::None);
    m_noteField->setHidden(true);
    m_myBasicInfoView->addSubview(m_noteField);
    m_sessionListBackView->addSubview(m_myBasicInfoView);
}

// From awakeFromNib: the menu, the note field's delegates, the note
// notification and the user's record.
void VMChatWindowController::initMyHeader()
{
    m_userStatusMenu = UserStatusMenu::create();
    if (m_noteField) {
        m_noteField->setStatusDelegate(self<VMChatWindowController>());
        m_noteFieldDelegate = std::make_shared<MyNoteFieldDelegate>(self<VMChatWindowController>());
        m_noteField->setDelegate(m_noteFieldDelegate);
    }
    m_subscriptions.observe(kMyNoteChangedNotification, nullptr,
                            [this](const base::Notification& n) { onUserPersonNoteChanged(n); });
    // If the user's record is not available yet, the header keeps its empty state until
    // updateMyInfo is called with one.
    if (auto me = getMyInfo())
        updateMyInfo(me);
}

// Fills the header from the user's record. The layout step comes last because it measures the name
// and looks at the note text set before it.
void VMChatWindowController::updateMyInfo(const FriendRef& user)
{
    if (!user || !m_myBasicInfoView)
        return;
    ui::ImageRef avatar = VPAvatarLoader::imageWithPath(user->photoUrl());
    const std::string name = user->friendName().value_or("");
    // Without a photo the avatar is generated from the name and JID. If the name is empty too, a
    // null image is set below.
    if (!avatar && !name.empty())
        avatar = VMPTRoundImageView::generateFixedSizeImageWithName(name, user->JID().value_or(""));
    if (auto avatarView = myHeaderSubview<ui::ImageView>(m_myBasicInfoView, kMyAvatar)) {
        avatarView->setImage(avatar);
        avatarView->setNeedsDisplay(true);
    }
    auto nameField = myHeaderSubview<ui::TextField>(m_myBasicInfoView, kMyName);
    // An empty name leaves the one already shown in place.
    if (nameField && !name.empty())
        nameField->setStringValue(name);
    if (auto button = myHeaderSubview<VMButton>(m_myBasicInfoView, kMyStatusButton)) {
        // The button sits in a view the controller holds, so a strong capture would form a cycle.
        std::weak_ptr<VMChatWindowController> weakSelf = self<VMChatWindowController>();
        button->setAction([weakSelf](const auto&) {
            if (auto owner = weakSelf.lock())
                owner->showMyStatusMenu();
        }, "showMyStatusMenu:");
        button->setImagePosition(ui::ImagePosition::ImageOnly);
        button->setNormalImage(myStatusChevron());
        button->setImage(myStatusChevron());
    }
    const std::string note = user->statusInfo().value_or("");
    if (m_noteField) {
        // The hidden flag doubles as the "no note" state: showMyStatusMenu and
        // onUserPersonNoteChanged both read it.
        m_noteField->setHidden(note.empty());
        m_noteField->setStringValue(note);
    }
    updateUserImpresence();
    resetHeaderWhenUserStatusChanged(false);
}

// Changes the text only; whether the field is shown and where the name sits stay as they were.
void VMChatWindowController::updateMyPersonNote(const std::string& note)
{
    if (m_noteField)
        m_noteField->setStringValue(note);
}

// Reads the user's record again instead of taking it as an argument, so it can be called alone
// when just the presence has changed.
void VMChatWindowController::updateUserImpresence()
{
    auto me = getMyInfo();
    auto presenceView = myHeaderSubview<ui::ImageView>(m_myBasicInfoView, kMyPresence);
    if (!me || !presenceView)
        return;
    const MyPresenceLook look = myPresenceLook(me->presence(), me->customPresence());
    presenceView->setImage(look.icon);
    presenceView->setToolTip(VPBundleHelper::localizedString(look.tooltip));
}

// Positions the name and the chevron around the note. force reserves the note's line even while
// its text is empty, which is needed when the field has just been opened for typing.
void VMChatWindowController::resetHeaderWhenUserStatusChanged(bool force)
{
    auto name = myHeaderSubview<ui::TextField>(m_myBasicInfoView, kMyName);
    auto button = myHeaderSubview<ui::View>(m_myBasicInfoView, kMyStatusButton);
    if (!name || !button || !m_noteField)
        return;
    const bool hasNote = !m_noteField->stringValue().empty();
    ui::Rect nameFrame = name->frame();
    // The note field starts at y 6 and is 16 high, so the name goes to y 23. Without a note, a
    // name 17 high is centred in the 46-point header at 14.5.
    if (force || hasNote)
        nameFrame.origin.y = m_noteField->frame().maxY() + 1;
    else
        nameFrame.origin.y = (m_myBasicInfoView->frame().size.height - nameFrame.size.height) / 2;
    name->setFrame(nameFrame);
    const ui::Size natural = ui::TextMeasurer::shared()->sizeOfString(name->stringValue(), name->font());
    const float width = static_cast<float>(natural.width);
    ui::Rect buttonFrame = button->frame();
    // With the name at x 46, a text 100 wide puts the chevron at 46 + 100 + 5 = 151. A text wider
    // than the note field places it 2 points inside the name field's right edge instead, so that
    // it does not run off with the text.
    buttonFrame.origin.x = width > m_noteField->frame().size.width ? nameFrame.origin.x + nameFrame.size.width - 2
                                                                   : nameFrame.origin.x + width + 5;
    buttonFrame.origin.y = hasNote ? nameFrame.origin.y + (natural.height - buttonFrame.size.width) / 2
                                   : nameFrame.origin.y + 2;
    button->setFrame(buttonFrame);
}

void VMChatWindowController::showMyStatusMenu()
{
    auto button = myHeaderSubview<ui::View>(m_myBasicInfoView, kMyStatusButton);
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (!button || !chatWindow || !m_userStatusMenu)
        return;
    // Set before menu() is called, so that the menu is fetched with the current note state.
    m_userStatusMenu->setHasPersonNote(m_noteField && !m_noteField->isHidden());
    const ui::MenuRef menu = m_userStatusMenu->menu();
    if (!menu)
        return;
    // A null target converts to window coordinates, which the mouse event below expects.
    ui::Point at = button->superview()->convertPointToView(button->frame().origin, nullptr);
    at.y -= 5;
    // The menu opens where its event lies, so a made-up click at the chevron is used instead of
    // the pointer's real position.
    auto event = ui::Event::mouseEvent(ui::EventType::LeftMouseDown, at, chatWindow->windowNumber(), 1);
    ui::Menu::popUpContextMenu(menu, *event, button.get());
}

// Acts as a toggle: a hidden note field is shown and opened for typing, a visible one is emptied
// and hidden.
void VMChatWindowController::onUserPersonNoteChanged(const base::Notification&)
{
    if (!m_noteField)
        return;
    if (m_noteField->isHidden()) {
        m_noteField->setHidden(false);
        // White marks the field as being edited; noteFieldTextDidEndEdited makes it clear again.
        m_noteField->setBackgroundColor(ui::Color::whiteColor());
        m_noteField->setNeedsDisplay(true);
        m_noteField->setEditable(true);
        if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
            chatWindow->makeFirstResponder(m_noteField);
    } else {
        // The text must go too, not just the field: the layout below decides by the text whether
        // there is a note, and centres the name only when it is empty.
        m_noteField->setStringValue("");
        m_noteField->setHidden(true);
    }
    // An opened field may still be empty, so its line is forced; after hiding, the value is false
    // and the name is centred.
    resetHeaderWhenUserStatusChanged(!m_noteField->isHidden());
}

void VMChatWindowController::statusTextFieldBeginEdit(VMStatusMessageTextField& field)
{
    if (&field != m_noteField.get() || !m_myBasicInfoView)
        return;
    ui::Rect frame = field.frame();
    // Stretches the field to 10 points short of the header's right edge: in a header 250 wide, a
    // field at x 46 becomes 194 wide.
    frame.size.width = m_myBasicInfoView->frame().size.width - frame.origin.x - 10;
    field.setFrame(frame);
}

// Leaving the field submits the note in the same way as Return does.
void VMChatWindowController::statusTextFieldEndEdit(VMStatusMessageTextField& field)
{
    if (&field == m_noteField.get())
        noteFieldTextDidEndEdited();
}

void VMChatWindowController::noteFieldTextDidChange()
{
    if (!m_noteField)
        return;
    const std::string text = m_noteField->stringValue();
    // Written back only when too long, so ordinary typing does not reset the field. A text of 61
    // units is cut to its first 60.
    if (base::utf16Length(text) > kMyNoteLimit)
        m_noteField->setStringValue(base::substringWithRange(text, { 0, kMyNoteLimit }));
}

// Submits the note and closes the edit. Without a messenger nothing is sent, but the field still
// leaves its editing look.
void VMChatWindowController::noteFieldTextDidEndEdited()
{
    if (!m_noteField)
        return;
    // A note of nothing but spaces or line breaks becomes empty and is submitted as such.
    const std::string note = base::stringByTrimmingCharactersInSet(m_noteField->stringValue(),
                                                                   base::CharacterSet::whitespaceAndNewlineCharacterSet());
    if (auto messenger = ptmanagers::messengerAdapter()) {
        std::optional<std::string> requestID;
        messenger->setUserSignature(note, &requestID);
    }
    if (!note.empty()) {
        m_noteField->setEditable(false);
        if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
            chatWindow->makeFirstResponder(nullptr);
    } else {
        // Hiding the field makes the next kMyNoteChangedNotification open it for typing again.
        m_noteField->setHidden(true);
    }
    m_noteField->setBackgroundColor(ui::Color::clearColor());
    resetHeaderWhenUserStatusChanged(false);
}

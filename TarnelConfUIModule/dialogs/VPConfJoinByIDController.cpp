/*
 * Runs the window that takes a meeting ID or link name and a screen name and passes them to the
 * conference interface. loadWindow builds the controls, windowDidLoad fills in texts and a first
 * name, and updateUI refreshes the name, history and checkboxes. Typing leads to
 * updateJoinButtonStatus, which keeps Join enabled only while both ID and name pass. The history
 * is held twice, as a list for the menu and as a set of trimmed IDs for spotting repeats, so the
 * two must be filled and cleared together. onJoinConference ends in cleanUp, which detaches the
 * fields and closes the window.
 */
#include "dialogs/VPConfJoinByIDController.h"

#include <cmath>

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/CharacterClass.h"
#include "base/Strings.h"
#include "base/UserAccount.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "dialogs/join/VPConfJoinBackView.h"
#include "dialogs/join/VPHistoryMenuItemView.h"
#include "ui/BindAction.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

using QorString = Qor::CStringT<char>;

constexpr double kJoinByIDWidth = 400;
constexpr double kJoinByIDHeight = 260;
constexpr double kJoinByIDMenuGap = 10;

std::string joinByIDText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// Trims the ends only, so separators inside a grouped meeting ID stay. IDs go through here both
// when stored in the set and when looked up, or equal IDs would not match.
std::string trimSpacesAndTabs(std::string_view text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceCharacterSet());
}

// The saved screen name of the conference context, else the account's login
// name; empty when neither exists.
std::string savedOrLoginName(IQorConfContext& context)
{
    std::string name = context.GetMyDisplayName().str();
    return name.empty() ? base::UserAccount::userName() : name;
}

ui::ButtonRef joinByIDCheckBox(const ui::Rect& frame)
{
    auto box = ui::Button::checkboxWithTitle({});
    box->setFrame(frame);
    return box;
}

bool isOn(const ui::ButtonRef& box) { return box->state() == ui::ControlState::On; }

} // namespace

// ---- Making ----

std::shared_ptr<VPConfJoinByIDController> VPConfJoinByIDController::create()
{
    // A shared pointer must own the controller before window() runs, because loadWindow takes a
    // shared reference to it for the delegates and button actions.
    auto controller = std::shared_ptr<VPConfJoinByIDController>(new VPConfJoinByIDController());
    controller->window();
    return controller;
}

VPConfJoinByIDController::~VPConfJoinByIDController()
{
    // The button is null until loadWindow has run. Its action is dropped here rather than in
    // cleanUp, which detaches the history button and the text fields.
    if (m_joinButton)
        m_joinButton->setTargetAction({});
}

void VPConfJoinByIDController::loadWindow()
{
    auto w = ui::Window::create(ui::Rect(0, 0, kJoinByIDWidth, kJoinByIDHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    w->setReleasedWhenClosed(false);
    auto content = w->contentView();
    content->addSubview(VPConfJoinBackView::create(content->bounds()));
    m_velaID = VPConfTextFieldCell::create(ui::Rect(40, 200, 320, 30));
    // Lies over the right end of the ID field: the field spans x 40 to 360 and the button 330 to
    // 360. The button is 30 wide, the same as kIDFieldEdge, so change the two together.
    m_historyMeetingListButton = VMIMImageButton::create(ui::Rect(330, 200, 30, 30));
    m_screenName = VPConfTextFieldCell::create(ui::Rect(40, 160, 320, 30));
    m_rememberNameCheckBox = joinByIDCheckBox(ui::Rect(40, 120, 320, 18));
    m_notJoinAudioCheckBox = joinByIDCheckBox(ui::Rect(40, 96, 320, 18));
    m_notTurnOnVideoCheckBox = joinByIDCheckBox(ui::Rect(40, 72, 320, 18));
    m_joinButton = ui::Button::buttonWithTitle({});
    m_joinButton->setFrame(ui::Rect(150, 20, 100, 30));
    // Return presses Join, as long as updateJoinButtonStatus has left the button enabled.
    m_joinButton->setKeyEquivalent("\r");
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_velaID, m_historyMeetingListButton, m_screenName, m_rememberNameCheckBox,
                                                              m_notJoinAudioCheckBox, m_notTurnOnVideoCheckBox, m_joinButton })
        content->addSubview(view);
    m_nameFormatter = VPMaxLengthFormatter::create();
    m_screenName->setFormatter(m_nameFormatter);
    auto me = self<VPConfJoinByIDController>();
    m_velaID->setDelegate(me);
    m_screenName->setDelegate(me);
    ui::bindAction(m_joinButton, me, &VPConfJoinByIDController::onJoinConference, "onJoinConference:");
    ui::bindAction(m_historyMeetingListButton, me, &VPConfJoinByIDController::onHistoryMeetingListButtonClicked,
                   "onHistoryMeetingListButtonClicked:");
    setWindow(w);
    w->setDelegate(me);
}

void VPConfJoinByIDController::windowDidLoad()
{
    auto w = window();
    w->setLevel(VMUtil::getFloatingWindowLevel());
    if (auto screen = ui::Screen::mainScreen()) {
        const ui::Rect area = screen->frame();
        const ui::Size size = w->frame().size;
        // The screen's origin is added because a screen need not start at 0,0. Rounding down keeps
        // the window on whole points: a 400 wide window on a 1441 wide screen gives 520.5, which
        // becomes 520.
        w->setFrameOrigin(ui::Point(area.origin.x + std::floor((area.size.width - size.width) / 2),
                                    area.origin.y + std::floor((area.size.height - size.height) / 2)));
    }
    if (auto* context = VMConfHelper::getConfContext()) {
        // The limit is set before the first name goes into the field, and the button status is
        // worked out after it, since that check reads the name back from the field.
        m_nameFormatter->setMaxLength(kNameMaxLength);
        m_screenName->setStringValue(savedOrLoginName(*context));
        updateJoinButtonStatus();
        setTexts();
    }
    m_velaID->setEdge(kIDFieldEdge);
    m_screenName->setEdge(kNameFieldEdge);
}

void VPConfJoinByIDController::setTexts()
{
    window()->setTitle(joinByIDText("Join a Meeting"));
    m_joinButton->setTitle(joinByIDText("Join"));
    m_rememberNameCheckBox->setTitle(joinByIDText("Remember my name for future meetings"));
    m_notJoinAudioCheckBox->setTitle(joinByIDText("Don't connect to audio"));
    m_notTurnOnVideoCheckBox->setTitle(joinByIDText("Turn off my video"));
    m_velaID->setPlaceholderString(joinByIDText("Meeting ID or Personal Link Name"));
    m_velaID->setAccessibilityDescription(joinByIDText("Please enter the Meeting ID or Personal Link Name here"));
    m_screenName->setPlaceholderString(joinByIDText("Screen Name"));
    m_screenName->setAccessibilityDescription(joinByIDText("Please enter your screen name here"));
    m_historyMeetingListButton->setImages(VPBundleHelper::getImageByName("dropdown_normal"), VPBundleHelper::getImageByName("dropdown_hover"),
                                          VPBundleHelper::getImageByName("dropdown_press"));
    m_historyMeetingListButton->setAccessibilityDescription(joinByIDText("history meeting menu"));
}

// ---- Refreshing ----

void VPConfJoinByIDController::updateUI()
{
    updateSavedUserNameTextField();
    updateHistoryMeetingList();
    updateRememberNameCheckBox();
    updateNotJoinAudioCheckBox();
    updateNotTurnOnVideoCheckBox();
}

void VPConfJoinByIDController::updateSavedUserNameTextField()
{
    auto* context = VMConfHelper::getConfContext();
    const std::string name = context ? savedOrLoginName(*context) : base::UserAccount::userName();
    // With neither a saved nor a login name, whatever the field already holds is kept instead of
    // being blanked.
    if (!name.empty())
        m_screenName->setStringValue(name);
}

void VPConfJoinByIDController::updateHistoryMeetingList()
{
    // Both containers are emptied before the fetch, so a failed or empty fetch leaves no old
    // entries behind the hidden button.
    m_historyMeetingListArray.clear();
    m_historyMeetingIDs.clear();
    auto* api = VMConfHelper::getConfApi();
    std::vector<std::pair<QorString, QorString>> history;
    if (!api || !api->GetJoinMeetingHistory(history) || history.empty()) {
        m_historyMeetingListButton->setHidden(true);
        return;
    }
    m_historyMeetingListButton->setHidden(false);
    for (const auto& [storedID, topic] : history) {
        if (storedID.str().empty())
            continue;
        // Only IDs that begin with a digit are grouped as meeting numbers; a link name is shown
        // exactly as stored.
        const bool numeric = startsWithDigit(storedID.view());
        std::string meetingID = numeric ? StringExtensions::formatMeetingNumber(storedID.view()) : storedID.str();
        // The check is made on the formatted text, so two stored forms that format alike count as
        // one meeting. The first one met is kept, along with its topic.
        if (isMeeingIdAlreadyExitWithId(meetingID))
            continue;
        std::string shownTopic = topic.str();
        // A numeric meeting without a topic gets a general title. A link name keeps its empty
        // topic, which buildHistoryMenu later takes as the sign of a room name.
        if (shownTopic.empty() && numeric)
            shownTopic = joinByIDText("Vela Meeting");
        // The set must take its copy first, because the next line moves meetingID away.
        m_historyMeetingIDs.insert(trimSpacesAndTabs(meetingID));
        m_historyMeetingListArray.push_back({ std::move(meetingID), std::move(shownTopic) });
    }
}

void VPConfJoinByIDController::updateRememberNameCheckBox()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A missing helper counts as not signed in, so the user is still offered the choice.
    if (!helper || !helper->isPTLogin()) {
        m_rememberNameCheckBox->setHidden(false);
        return;
    }
    // Signed in, the name is remembered anyway: the rows close up.
    m_rememberNameCheckBox->setHidden(true);
    // The audio row's old place is read before that row moves, because the video row is placed
    // from it. With the frames from loadWindow, audio goes from y 96 to 120 and video from 72 to
    // 93, which is 96 less 3.
    const ui::Point audioOrigin = m_notJoinAudioCheckBox->frame().origin;
    m_notJoinAudioCheckBox->setFrameOrigin(m_rememberNameCheckBox->frame().origin);
    m_notTurnOnVideoCheckBox->setFrameOrigin(ui::Point(audioOrigin.x, audioOrigin.y - 3));
}

void VPConfJoinByIDController::updateNotJoinAudioCheckBox()
{
    auto* api = VMConfHelper::getConfApi();
    // The box is only ever switched on here. A false preference or a missing interface leaves its
    // state alone, and the video box below works the same way.
    if (api && api->IsNotJoinAudioByDefault())
        m_notJoinAudioCheckBox->setState(ui::ControlState::On);
}

void VPConfJoinByIDController::updateNotTurnOnVideoCheckBox()
{
    auto* api = VMConfHelper::getConfApi();
    if (api && api->IsTurnOffVideoByDefault(kJoinType))
        m_notTurnOnVideoCheckBox->setState(ui::ControlState::On);
}

// ---- The ID ----

bool VPConfJoinByIDController::startsWithDigit(std::string_view text)
{
    // Looks at the first character alone, so "9abc" counts as numeric and "abc9" as a link name.
    // The empty test must come first, as there is no character to decode otherwise.
    return !text.empty() && base::isCharacterInClass(base::decodeUtf8(text, 0).codePoint, base::CharacterClass::DecimalDigit);
}

std::string VPConfJoinByIDController::stripNonDigits(std::string_view text)
{
    std::string digits;
    // Walks by whole UTF-8 characters and copies each digit's bytes unchanged, so "123-456 789"
    // becomes "123456789". Stepping by single bytes would split characters longer than one byte.
    for (size_t offset = 0; offset < text.size();) {
        const base::Utf8Char character = base::decodeUtf8(text, offset);
        if (base::isCharacterInClass(character.codePoint, base::CharacterClass::DecimalDigit))
            digits.append(text.substr(offset, character.size));
        offset += character.size;
    }
    return digits;
}

bool VPConfJoinByIDController::isVelaIDValid() const
{
    const std::string text = m_velaID->stringValue();
    if (text.empty())
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    // On an on-premises version any text that is not empty passes, and the length rules below do
    // not apply.
    if (helper && helper->isOnPremVersion())
        return true;
    // Separators do not count towards the length: "123-456-789" has nine digits and passes, while
    // "1234-5678" has eight and fails.
    if (startsWithDigit(text))
        return base::utf16Length(stripNonDigits(text)) > 8;
    // Link names are measured in UTF-16 units, not bytes, and both limits are included: 5 and 40
    // pass, 4 and 41 do not.
    const uint64_t length = base::utf16Length(text);
    return length >= 5 && length <= 40;
}

void VPConfJoinByIDController::updateJoinButtonStatus()
{
    // A name made up of blanks counts as no name; onJoinConference trims in the same way before it
    // sends the name.
    const bool hasName = !StringExtensions::trimWhitespaceAndNewline(m_screenName->stringValue()).empty();
    m_joinButton->setEnabled(isVelaIDValid() && hasName);
}

void VPConfJoinByIDController::controlTextDidChange(ui::TextField&) { updateJoinButtonStatus(); }

bool VPConfJoinByIDController::isMeeingIdAlreadyExitWithId(std::string_view meetingID) const
{
    // An empty ID is reported as already present, so updateHistoryMeetingList skips it without a
    // test of its own.
    if (meetingID.empty())
        return true;
    // Entries are never empty, so the set holds exactly their trimmed IDs.
    return m_historyMeetingIDs.contains(trimSpacesAndTabs(meetingID));
}

// ---- Joining ----

void VPConfJoinByIDController::onJoinConference()
{
    auto* api = VMConfHelper::getConfApi();
    auto* context = api ? api->GetConfContext() : nullptr;
    // The ID is checked again here rather than relying on the button's state. On this return the
    // window stays open with its contents unchanged.
    if (!context || !isVelaIDValid())
        return;
    const bool notJoinAudio = isOn(m_notJoinAudioCheckBox);
    const bool turnOffVideo = isOn(m_notTurnOnVideoCheckBox);
    std::string meetingID = m_velaID->stringValue();
    // The same digit test as in isVelaIDValid decides the form sent: "123-456-789" goes out as
    // "123456789", and a link name goes out as typed.
    if (startsWithDigit(meetingID))
        meetingID = stripNonDigits(meetingID);
    const std::string name = StringExtensions::trimWhitespaceAndNewline(m_screenName->stringValue());
    // When the context already holds a preset join text, the typed ID is not sent, but the screen
    // name below still is.
    if (context->GetPresetJoinText().str().empty() && !meetingID.empty())
        api->JoinMeetingByID(kJoinType, QorString(std::string_view(meetingID)), notJoinAudio, turnOffVideo);
    if (!name.empty()) {
        api->SetScreenName(kJoinType, QorString(std::string_view(name)));
        if (isOn(m_rememberNameCheckBox))
            api->RememberScreenName(QorString(std::string_view(name)));
    }
    // Comes last because the texts and checkbox states above are read from the window's controls.
    cleanUp();
}

bool VPConfJoinByIDController::windowShouldClose(ui::Window&)
{
    // Closing the window means giving up the meeting, so the conference is left before the close
    // is allowed.
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->leaveConfWithoutConfirm();
    return true;
}

void VPConfJoinByIDController::cleanUp()
{
    // With the list empty, a late call to onHistoryMeetingListButtonClicked returns before it
    // builds a menu.
    m_historyMeetingListArray.clear();
    m_historyMeetingIDs.clear();
    m_historyMeetingListButton->setTargetAction({});
    m_velaID->setDelegate(nullptr);
    m_screenName->setDelegate(nullptr);
    close();
}

// ---- The history drop-down ----

ui::MenuRef VPConfJoinByIDController::buildHistoryMenu()
{
    auto menu = ui::Menu::create();
    // The menu would otherwise decide for itself which items are enabled, through its own
    // validation.
    menu->setAutoenablesItems(false);
    auto me = self<VPConfJoinByIDController>();
    const ui::Rect rowFrame(0, 0, kHistoryRowWidth, kHistoryRowHeight);
    for (const HistoryMeeting& entry : m_historyMeetingListArray) {
        if (entry.meetingID.empty())
            continue;
        auto row = VPHistoryMenuItemView::create(rowFrame);
        row->setMeetingTopic(entry.meetingTopic);
        row->setIsRoomName(entry.meetingTopic.empty());
        // The title carries the ID, grouping included, and onMenuAction reads it back from there.
        // Changing the title to something else would put that text into the ID field.
        auto item = ui::MenuItem::create(entry.meetingID);
        item->setView(row);
        ui::bindAction(item, me, &VPConfJoinByIDController::onMenuAction, "onMenuAction:");
        menu->addItem(item);
    }
    // The clearing row is added after the loop, so it ends the menu whatever the history holds.
    auto clearRow = VPHistoryMenuItemView::create(rowFrame);
    clearRow->setIsClearMenuItem(true);
    clearRow->setMeetingTopic(joinByIDText("Clear History"));
    auto clear = ui::MenuItem::create();
    clear->setView(clearRow);
    ui::bindAction(clear, me, &VPConfJoinByIDController::onCleanHistory, "onCleanHistory:");
    menu->addItem(clear);
    return menu;
}

void VPConfJoinByIDController::onHistoryMeetingListButtonClicked()
{
    // Needed because the Down key also leads here, even while the button is hidden for lack of
    // history.
    if (m_historyMeetingListArray.empty())
        return;
    auto menu = buildHistoryMenu();
    menu->setDelegate(self<VPConfJoinByIDController>());
    // The position is in the ID field's own coordinates: with a field 30 high and a gap of 10, the
    // menu is placed at 0,40.
    menu->popUpMenuPositioningItem(nullptr, ui::Point(0, m_velaID->frame().size.height + kJoinByIDMenuGap), m_velaID.get());
}

bool VPConfJoinByIDController::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    // Other fields and other keys return false, which leaves them to the normal text handling.
    // Down in the ID field counts as handled even if there is no history to open.
    if (&field != m_velaID.get() || selector != "moveDown:")
        return false;
    onHistoryMeetingListButtonClicked();
    return true;
}

void VPConfJoinByIDController::onMenuAction(ui::MenuItem& item)
{
    m_velaID->setStringValue(trimSpacesAndTabs(item.title()));
    // The ID was set from code, so the button is brought up to date here directly. The focus then
    // moves to the name, the next thing to fill in.
    updateJoinButtonStatus();
    auto w = window();
    if (w->firstResponder() != m_screenName)
        w->makeFirstResponder(m_screenName);
}

void VPConfJoinByIDController::onCleanHistory()
{
    auto* api = VMConfHelper::getConfApi();
    // A missing interface or a result of zero leaves the button showing.
    if (api && api->ClearJoinMeetingHistory() != 0)
        m_historyMeetingListButton->setHidden(true);
}

void VPConfJoinByIDController::menuWillHighlightItem(ui::Menu& menu, ui::MenuItem* item)
{
    // The item is null when the highlight leaves the rows. Nothing takes the focus then, but the
    // rows are still redrawn so that the old highlight goes.
    auto view = item ? item->view() : nullptr;
    if (auto w = view ? view->window() : nullptr)
        w->makeFirstResponder(view);
    resetSelectedItem(menu);
}

void VPConfJoinByIDController::resetSelectedItem(ui::Menu& menu)
{
    // Changes no selection: it marks the items' views for redrawing, because a moving highlight
    // alters both the row it leaves and the row it enters.
    for (const auto& item : menu.items()) {
        if (auto view = item->view())
            view->setNeedsDisplay(true);
    }
}

// Undoes the setDelegate made in onHistoryMeetingListButtonClicked; each opening builds a new menu
// and sets the delegate again.
void VPConfJoinByIDController::menuDidClose(ui::Menu& menu) { menu.setDelegate(nullptr); }

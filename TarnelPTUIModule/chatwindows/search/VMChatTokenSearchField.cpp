// The chat search box: its interface, the token field's delegate, clearing
// and tokens.
#include "chatwindows/VMChatTokenSearchField.h"

#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatSearchMenuWindowController.h"
#include "chatwindows/search/TokenSearchEntries.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace {

// The interface's sizes: the box is as wide as its owner makes it; the clear
// button sits at its right end, the scope button at its left.
constexpr ui::Size kBoxSize { 250, VMChatTokenSearchField::kFieldHeight };
// In a box 250 wide the field takes 250 - 25 - 28 = 197 points and ends at 222, which leaves 7
// points before the clear button at 229.
constexpr double kBoxFieldX = 25;
constexpr double kBoxFieldRightRoom = 28;
constexpr double kBoxFieldHeight = 18;
constexpr double kBoxCleanButtonSide = 14;
constexpr double kBoxScopeButtonX = 4;
constexpr double kBoxScopeButtonHeight = 18;
// The paragraph separator: nothing the user types finishes a token.
constexpr char32_t kBoxParagraphSeparator = 0x2029;


} // namespace

// Builds the box in code. The subviews come first because awakeFromNib configures them, and
// awakeFromNib runs after construction because it hands out shared pointers to the box through
// self().
std::shared_ptr<VMChatTokenSearchField> VMChatTokenSearchField::loadFromNib()
{
    std::shared_ptr<VMChatTokenSearchField> box(new VMChatTokenSearchField(ui::Rect(ui::Point(), kBoxSize)));
    box->buildSubviews();
    box->awakeFromNib();
    return box;
}

VMChatTokenSearchField::~VMChatTokenSearchField()
{
    // The field must not call back into a box that is gone. m_menu exists only after a scope other
    // than kAllScope was set, hence its check; an open menu is closed because its items act on
    // this box.
    if (m_field)
        m_field->setDelegate(nullptr);
    if (m_menu)
        m_menu->cancelTracking();
}

void VMChatTokenSearchField::buildSubviews()
{
    const ui::Size size = frame().size;
    const double fieldY = (size.height - kBoxFieldHeight) / 2;
    m_field = VMChatTokenField::create(
        ui::Rect(kBoxFieldX, fieldY, size.width - kBoxFieldX - kBoxFieldRightRoom, kBoxFieldHeight));
    m_field->setBordered(false);
    m_field->setBezeled(false);
    m_field->setDrawsBackground(false);
    m_field->setFont(ui::Font::systemFontOfSize(12));
    // The field grows with the box while the clear button, through its flexible left margin, keeps
    // its distance from the right end.
    m_field->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    addSubview(m_field);
    m_cleanButton = ui::Button::create(ui::Rect(size.width - kBoxCleanButtonSide - 7, (size.height - kBoxCleanButtonSide) / 2,
                                                kBoxCleanButtonSide, kBoxCleanButtonSide));
    m_cleanButton->setBordered(false);
    m_cleanButton->setImagePosition(ui::ImagePosition::ImageOnly);
    m_cleanButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    addSubview(m_cleanButton);
    // The width of 60 is provisional: setScopeTitle fits the button to its title and moves the
    // field beside it. Until a scope is set the button stays hidden and the field begins at 25.
    m_selectButton = VMChatButton::create(ui::Rect(kBoxScopeButtonX, (size.height - kBoxScopeButtonHeight) / 2, 60,
                                                   kBoxScopeButtonHeight));
    addSubview(m_selectButton);
}

void VMChatTokenSearchField::awakeFromNib()
{
    m_field->setFocusRingType(ui::FocusRingType::None);
    m_field->setDelegate(self<VMChatTokenSearchField>());
    m_field->setTokenizingCharacterSet(std::u32string(1, kBoxParagraphSeparator));
    m_cleanButton->setBezelColor(ui::Color::whiteColor());
    m_cleanButton->setHidden(true);
    ui::bindAction(m_cleanButton, self<VMChatTokenSearchField>(), &VMChatTokenSearchField::clean, "clean:");
    m_selectButton->setTitle(VPBundleHelper::localizedString("All"));
    m_selectButton->setFont(ui::Font::systemFontOfSize(12));
    m_selectButton->setBordered(false);
    m_selectButton->setShowsTriangle(true);
    m_selectButton->setHasSmallCorners(true);
    m_selectButton->setHidden(true);
    ui::bindAction(m_selectButton, self<VMChatTokenSearchField>(), &VMChatTokenSearchField::select, "select:");
    // These values match what setSearchStyle sets for kAllScope. They have to be given here
    // because setSearchStyle returns at once when the style is already the current one, as
    // kAllScope is for a new box.
    m_placeHolderLocation = 27;
    m_shouldShowList = true;
    m_placeHolderOfFistResponse = VPBundleHelper::localizedString(token_search::kAllConversationsHint);
    m_placeholder = VPBundleHelper::localizedString("Search");
    m_searchStyle = kAllScope;
}

// ---- Properties ----

void VMChatTokenSearchField::setImage(const ui::ImageRef& image)
{
    m_image = image;
    setNeedsDisplay(true);
}

void VMChatTokenSearchField::setButtonImage(const ui::ImageRef& image) { m_cleanButton->setImage(image); }

void VMChatTokenSearchField::setButtonAlternateImage(const ui::ImageRef& image) { m_cleanButton->setAlternateImage(image); }

void VMChatTokenSearchField::setPlaceholder(const std::string& placeholder)
{
    m_placeholder = placeholder;
    setNeedsDisplay(true);
}

// This text shows in an empty box while m_isFirstResponse is set; m_placeholder shows otherwise.
void VMChatTokenSearchField::setPlaceHolderOfFistResponse(const std::string& placeholder)
{
    m_placeHolderOfFistResponse = placeholder;
    setNeedsDisplay(true);
}

bool VMChatTokenSearchField::fieldIsEmpty() const { return m_field->stringValue().empty(); }

// ---- Tokens and clearing ----

std::string VMChatTokenSearchField::typedText() const { return m_field ? m_field->stringValue() : std::string(); }

// Handles the keys that the box shares with the drop-down. True means the key is used up, false
// leaves it to the caller. The search callback runs when Enter does not pick an entry.
bool VMChatTokenSearchField::takeDropDownKey(std::string_view selector, const std::function<void()>& search)
{
    VMChatSearchMenuWindowController* menu = VMChatSearchMenuWindowController::sharedController();
    const bool shown = menu && menu->isVisible();
    if (selector == "cancelOperation:") {
        // Escape works in two steps: with the drop-down open it only closes it, and otherwise it
        // empties the field and gives up the focus. Unlike clean(), this path does not itself send
        // tokenFieldDidCleanText.
        if (shown) {
            menu->cancelMenu();
        } else {
            if (m_field)
                m_field->setObjectValue(base::Value(base::Array {}));
            if (ui::WindowRef owner = window())
                owner->makeFirstResponder(nullptr);
        }
        return true;
    }
    if (selector == "insertNewline:") {
        if (shown) {
            // Read before closing: closing the drop-down clears its highlight.
            const auto entry = menu->selectedInfo();
            menu->cancelMenu();
            // An entry with a "jid" becomes a token even when text was typed; one without it does
            // so only in an empty field. With "ann" typed and an entry without "jid" highlighted,
            // Enter searches for the text instead. With no entry highlighted it searches too.
            if (entry && (entry->contains("jid") || typedText().empty())) {
                addToken(*entry);
                return true;
            }
        }
        search();
        return true;
    }
    if (selector == "moveUp:" || selector == "moveDown:") {
        // While the drop-down is hidden the arrow keys are not taken, so they keep their usual
        // effect in the field.
        if (!shown)
            return false;
        selector == "moveUp:" ? menu->moveUp() : menu->moveDown();
        return true;
    }
    return false;
}

void VMChatTokenSearchField::takeDropDownEntry(const base::Dictionary& entry, const std::function<void()>& search)
{
    // The same choice as for Enter in takeDropDownKey: typed text wins over an entry without
    // "jid". Keep the two conditions in step.
    if (!entry.contains("jid") && !typedText().empty())
        search();
    else
        addToken(entry);
}

void VMChatTokenSearchField::addToken(const base::Dictionary& entry)
{
    if (entry.empty())
        return;
    // The token replaces the whole value, typed text included, so the box then holds this one
    // entry. An empty entry was turned away above and leaves the value alone.
    m_field->setObjectValue(base::Value(base::Array { base::Value(entry) }));
    // The value was set from code, so the clear button is updated here and not left to
    // controlTextDidChange.
    m_cleanButton->setHidden(fieldIsEmpty());
}

// Empties the box and returns it to its idle look. The listener is told last, when the value is
// already empty and the focus has been given up, so it can read the final state.
void VMChatTokenSearchField::clean()
{
    m_field->setObjectValue(base::Value(base::Array {}));
    m_isFirstResponse = false;
    setNeedsDisplay(true);
    m_cleanButton->setHidden(true);
    if (ui::WindowRef shown = window())
        shown->makeFirstResponder(nullptr);
    if (auto listener = delegate())
        listener->tokenFieldDidCleanText(*this);
}

void VMChatTokenSearchField::fieldBecomeFirstResponder(VMChatTokenField& /*field*/)
{
    // Switches drawPlaceholder to the active look: the placeholder and the magnifier move from the
    // middle to the left.
    m_isFirstResponse = true;
    setNeedsDisplay(true);
    if (auto listener = delegate())
        listener->tokenFieldBecomeFirstResponder(*this);
}

// ---- The token field's delegate ----

void VMChatTokenSearchField::controlTextDidChange(ui::TextField& /*field*/)
{
    m_cleanButton->setHidden(fieldIsEmpty());
    if (auto listener = delegate())
        listener->tokenFieldTextDidChange(*this);
}

void VMChatTokenSearchField::controlTextDidEndEditing(ui::TextField& /*field*/, ui::TextMovement /*movement*/)
{
    // The flag means the active look rather than the focus: it stays set while the field has
    // content, so the magnifier remains at the left and does not jump to the middle over the text.
    m_isFirstResponse = !fieldIsEmpty();
    m_cleanButton->setHidden(fieldIsEmpty());
    setNeedsDisplay(true);
    if (auto listener = delegate())
        listener->tokenFieldTextDidEndEditing(*this);
}

bool VMChatTokenSearchField::doCommandBySelector(ui::TextField& /*field*/, std::string_view selector)
{
    auto listener = delegate();
    // Without a listener the command counts as not handled.
    return listener && listener->tokenField(*this, selector);
}

ui::TokenStyle VMChatTokenSearchField::styleForRepresentedObject(ui::TokenField& /*field*/, const base::Value& object)
{
    // Dictionaries are contacts or groups and get the rounded token shape; strings stay plain
    // text.
    return object.dictionary() ? ui::TokenStyle::Rounded : ui::TokenStyle::None;
}

std::optional<std::string> VMChatTokenSearchField::displayStringForRepresentedObject(ui::TokenField& /*field*/,
                                                                                     const base::Value& object)
{
    const base::Dictionary* entry = object.dictionary();
    // Typed text has no display string of its own. An entry without a "name" shows as an empty
    // string.
    if (!entry)
        return std::nullopt;
    const base::Value* name = entry->find("name");
    return name ? name->stringValue() : std::string();
}

// Typed text never turns into a token: only entries of the drop-down do.
std::vector<base::Value> VMChatTokenSearchField::shouldAddObjects(ui::TokenField& /*field*/,
                                                                  std::vector<base::Value> objects, long /*index*/)
{
    std::vector<base::Value> tokens;
    // Entries keep their order and strings are left out, so a result can be empty.
    for (auto& object : objects)
        if (object.dictionary())
            tokens.push_back(std::move(object));
    return tokens;
}

bool VMChatTokenSearchField::hasMenuForRepresentedObject(ui::TokenField& /*field*/, const base::Value& /*object*/)
{
    return false;
}

// Pasting replaces the typed text and keeps a leading token.
std::optional<std::vector<base::Value>> VMChatTokenSearchField::readFromPasteboard(ui::TokenField& field,
                                                                                   ui::Pasteboard& pasteboard)
{
    const std::string pasted = pasteboard.stringForType().value_or("");
    // With no text on the pasteboard nothing is added and the value stays as it is.
    if (pasted.empty())
        return std::vector<base::Value> {};
    // The whole value is rewritten here: with [token, "ab"] in the field, pasting "cd" gives
    // [token, "cd"].
    field.setObjectValue(base::Value(token_search::valueAfterPaste(field.objectValue(), pasted)));
    m_cleanButton->setHidden(fieldIsEmpty());
    return std::vector<base::Value> { base::Value(pasted) };
}

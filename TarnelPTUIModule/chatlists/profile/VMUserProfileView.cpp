/*
 * Lays out and paints the profile card: a round picture and a read-only text whose height sets the
 * card's. updateUI drives it: it drops the old links, composes and stores the new text, resizes
 * the card, restores the selection and then finds where the e-mail, link and internal number
 * stand. Those ranges are UTF-16 positions in the current text, so each refill must compute them
 * anew. The picture follows separately through m_subscriptions, which holds at most one pending
 * load.
 */
#include "chatlists/profile/VMUserProfileView.h"

#include <algorithm>

#include "VCommonUI/VMPTRoundImageView.h"
#include "base/TextLinkDetector.h"
#include "chatlists/profile/ProfileCardText.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VPFriend.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/OutsideAddress.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

const ui::Rect kProfileAvatarFrame { 18, 18, 84, 84 };
// Only the starting frame: sizeToText replaces it on each refill.
const ui::Rect kProfileTextFrame { 115, 18, 165, 104 };
constexpr double kProfileCardRadius = 3;

// A needle's range in the text from `from` on, the first or (backwards) the
// last occurrence; empty when it is not there.
base::Range profileTextRange(const std::u16string& text, const std::string& needle, uint64_t from, bool backwards)
{
    // Converted so that positions and lengths count UTF-16 units, as the text view's ranges do. An
    // empty needle would match anywhere, so it counts as not found.
    const std::u16string wanted = base::utf8ToUtf16(needle);
    if (wanted.empty() || from >= text.size())
        return {};
    const size_t at = backwards ? text.rfind(wanted) : text.find(wanted, from);
    if (at == std::u16string::npos || at < from)
        return {};
    return { at, wanted.size() };
}

// The first address the link detector finds in the text, when it is one the
// card may open: a web page or a mail address. Other schemes stay plain text.
std::optional<std::string> openableProfileURL(const std::string& text)
{
    const auto matches = base::TextLinkDetector::matchesInString(text);
    if (matches.empty() || !ui::isOpenableOutsideAddress(matches.front().url, ui::OutsideAddressKinds::WebPagesAndMail))
        return std::nullopt;
    // The detector's address is returned, not the text, because the e-mail is shown without a
    // scheme and the link has had its http or https removed.
    return matches.front().url;
}

} // namespace

std::shared_ptr<VMUserProfileView> VMUserProfileView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMUserProfileView> view(new VMUserProfileView(frame));
    // Runs after construction because the text view's delegates are set from a shared reference to
    // this view.
    view->init();
    return view;
}

void VMUserProfileView::init()
{
    m_avatarImageView = VMPTRoundImageView::create(kProfileAvatarFrame);
    m_avatarImageView->setIsRound(true);
    addSubview(m_avatarImageView);
    m_textView = VMMouseMoveTextView::create(kProfileTextFrame);
    m_textView->setTextContainerInset({ 0, 0 });
    m_textView->setEditable(false);
    m_textView->setDrawsBackground(false);
    m_textView->setVerticallyResizable(false);
    // The card takes both roles: this one brings link clicks, the private one below pointer moves
    // and exits.
    m_textView->setDelegate(self<VMUserProfileView>());
    m_textView->setPrivateDelegate(self<VMUserProfileView>());
    addSubview(m_textView);
}

void VMUserProfileView::cleanUp()
{
    // Stops a picture still waiting to be set, then lets go of the handler and whatever it
    // captured.
    m_subscriptions.cancelAll();
    m_closeHandler = nullptr;
    if (m_textView) {
        m_textView->setDelegate(nullptr);
        m_textView->setPrivateDelegate(nullptr);
    }
    if (m_avatarImageView)
        m_avatarImageView->cleanup();
    m_friendInfo.reset();
    clearLinks();
}

// An empty range means the item is not in the text. Ranges and addresses are cleared together, so
// that no address outlives the text it was found in.
void VMUserProfileView::clearLinks()
{
    m_emailRange = {};
    m_linkRange = {};
    m_sipPhoneRange = {};
    m_emailURL.reset();
    m_linkURL.reset();
}

void VMUserProfileView::updateUI(const std::shared_ptr<VPFriend>& contact, const std::shared_ptr<VMUserProfileInfo>& profile,
                                 bool isUpdate, bool isMyContact)
{
    if (!contact)
        return;
    clearLinks();
    // Set before setAvatarLater, which takes the contact from this field.
    m_friendInfo = contact;
    const ProfileCardFields fields = gatherProfileCardFields(*contact, profile.get());
    setAvatarLater(contact->friendName().value_or(""));
    std::optional<std::string> selected;
    // Read before the text is replaced, and kept as text rather than as a range, since new lines
    // may shift positions.
    if (const base::Range selection = m_textView->selectedRange(); isUpdate && selection.length > 0)
        selected = base::substringWithRange(m_textView->string(), selection);
    const ui::AttributedString text = composeProfileCardText(fields, isMyContact);
    auto storage = m_textView->textStorage();
    storage->beginEditing();
    storage->setAttributedString(text);
    storage->endEditing();
    sizeToText();
    setNeedsDisplay(true);
    if (isUpdate)
        restoreSelection(selected);
    const std::string name = base::stringByTrimmingCharactersInSet(fields.name, base::CharacterSet::whitespaceAndNewlineCharacterSet());
    const std::string nameLine = name.empty() ? std::string() : name + "\u2029";
    // Only a known contact's card gets links, and only if something follows the name: "Ann" makes
    // a name line of 4 units, so a text of length 4 has nothing to search.
    if (isMyContact && text.length() > base::utf16Length(nameLine)) {
        // The same limit as in appendKnownContactLines. A shorter link has no line of its own, and
        // searching for it could hit part of another line.
        const bool linkShown = base::utf16Length(fields.link) >= kProfileLinkMinimumLength;
        findRanges(nameLine, fields.email, linkShown ? fields.link : std::string(), fields.sipNumber);
        // The pointer may already rest on one of the new ranges, and no move event need follow, so
        // the handler is run directly.
        textViewMouseMove();
    }
}

// The picture comes after the text, on a later pass of the main queue: the
// downloaded photo, else one drawn from the name, else the photo file or the
// default avatar.
void VMUserProfileView::setAvatarLater(const std::string& name)
{
    // Cancels the picture of an earlier refill, so that it cannot replace the newer contact's.
    m_subscriptions.cancelAll();
    std::weak_ptr<VMUserProfileView> weak = self<VMUserProfileView>();
    // Captured by value, so the task draws the contact it was scheduled for, while the view is
    // held weakly and may go away first.
    std::shared_ptr<VPFriend> contact = m_friendInfo;
    m_subscriptions.afterDelay(0, [weak, contact, name] {
        auto view = weak.lock();
        if (!view || !view->m_avatarImageView)
            return;
        auto& avatar = *view->m_avatarImageView;
        // A photo marked as downloaded that yields no image falls through to the choices below.
        ui::ImageRef photo = contact->isPhotoDownloaded() ? VPAvatarLoader::imageWithPath(contact->photoUrl()) : nullptr;
        if (photo)
            avatar.setImage(photo);
        else if (!name.empty())
            avatar.generateImageWithName(name, contact->JID().value_or(""));
        else
            avatar.setImage(VPAvatarLoader::normalImage(contact->photoUrl()));
        avatar.setNeedsDisplay(true);
    });
}

// The card is 300 wide and as high as its text needs, at least 120; its
// window keeps its origin.
void VMUserProfileView::sizeToText()
{
    const double textWidth = kWidth - kTextX - kTextRightMargin;
    const double padding = m_textView->textContainer()->lineFragmentPadding();
    const double textHeight = ui::TextMeasurer::shared()
                                  ->usedSize(m_textView->textStorage()->attributedString(), { textWidth, ui::TextMeasurer::kUnbounded },
                                             padding)
                                  .height;
    // A text 100 high gives 18 + 100 + 20 = 138. One of 60 would give 98, so the card stays at 120
    // and the text view gets the remaining 82.
    const double height = std::max(kMinimumHeight, kTextY + textHeight + kTextBottomMargin);
    m_textView->setFrame({ kTextX, kTextY, textWidth, height - kTextY - kTextBottomMargin });
    // Inside a window the window's frame is set, and the card fills it as its content view;
    // without one the view resizes itself.
    if (auto card = window())
        card->setFrame({ card->frame().origin, { kWidth, height } }, true);
    else
        setFrameSize({ kWidth, height });
}

void VMUserProfileView::findRanges(const std::string& nameLine, const std::string& email, const std::string& link,
                                   const std::string& sip)
{
    const std::u16string text = base::utf8ToUtf16(m_textView->string());
    // The search starts after the name line, because a name may itself be an e-mail address and
    // would be matched first.
    const uint64_t afterName = base::utf16Length(nameLine);
    m_emailRange = profileTextRange(text, email, afterName, false);
    if (m_emailRange.length > 0)
        m_emailURL = openableProfileURL(email);
    m_linkRange = profileTextRange(text, link, afterName, true);
    if (m_linkRange.length > 0)
        m_linkURL = openableProfileURL(link);
    // Also from the end, so that a number contained in the phone line above, as "0100" is in "(+1)
    // 555 0100", resolves to the later place.
    m_sipPhoneRange = profileTextRange(text, sip, afterName, true);
}

void VMUserProfileView::restoreSelection(const std::optional<std::string>& selected)
{
    if (!selected)
        return;
    // The first occurrence is selected, even if the text was picked elsewhere. If it is gone from
    // the new text, no selection is set.
    const base::Range found = base::rangeOfString(m_textView->string(), *selected);
    if (found.location != base::kNotFound)
        m_textView->setSelectedRange(found);
}

void VMUserProfileView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(bounds());
    context->setFillColor(ui::Color::colorWithCalibratedWhite(250.0 / 255, 1));
    // The fill leaves the corners outside the curve unpainted, which gives the card its rounded
    // outline.
    ui::BezierPath::bezierPathWithRoundedRect(bounds(), kProfileCardRadius, kProfileCardRadius)->fill();
}

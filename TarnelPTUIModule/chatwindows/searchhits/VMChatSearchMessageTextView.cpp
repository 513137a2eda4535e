/*
 * Builds the text of search hits in one text view and draws the senders' avatars beside it. Name
 * lines and bodies are appended to the text storage in call order, so a sender's name has to be
 * added before the body it heads. The avatar travels as a custom attribute on the name line and is
 * painted only when the background is drawn. Every appended paragraph ends in the same separator,
 * and selection is cut at these separators so that they stay out of it.
 */
#include "chatwindows/VMChatSearchMessageTextView.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatwindows/searchhits/SearchHitText.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAvatarLoader.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextViewDelegate.h"

// The view's answers to the text system: a link opens a chat with the JID
// it names, and no contextual menu shows.
class VMChatSearchMessageTextView::LinkClicks final : public ui::TextViewDelegate {
public:
    // The link text is sent on unchanged as the JID, with this view as the notification's object.
    // Returning true tells the text system that the click is dealt with.
    bool clickedOnLink(ui::TextView& view, const std::string& link, uint64_t /*charIndex*/) override
    {
        base::NotificationCenter::defaultCenter()->post(kFriendDoubleClick, base::Value(view.self<base::Object>()),
                                                        base::Dictionary { { "JID", base::Value(link) } });
        return true;
    }
    std::shared_ptr<ui::Menu> menuForEvent(ui::TextView&, std::shared_ptr<ui::Menu>, const ui::Event&,
                                           uint64_t) override
    {
        return nullptr;
    }
};

std::shared_ptr<VMChatSearchMessageTextView> VMChatSearchMessageTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatSearchMessageTextView> view(new VMChatSearchMessageTextView(frame));
    view->didCreate();
    // The view holds its own reference to the delegate, so the delegate lives at least as long as
    // the view, whatever setDelegate keeps.
    view->m_linkClicks = std::make_shared<LinkClicks>();
    view->setDelegate(view->m_linkClicks);
    return view;
}

VMChatSearchMessageTextView::VMChatSearchMessageTextView(const ui::Rect& frame)
    : ui::TextView(frame)
{
    buildParagraphStyles();
}

void VMChatSearchMessageTextView::buildParagraphStyles()
{
    // One style is changed step by step and copied on the way, so the order of these lines
    // matters: each copy has just the settings made before it.
    ui::ParagraphStyle common;
    common.setAlignment(ui::TextAlignment::Left);
    common.setLineSpacing(1);
    common.setParagraphSpacingBefore(3);
    m_headInfoStyle = common;
    m_headInfoStyle.setHeadIndent(20);
    m_headInfoStyle.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    // The indent leaves room for the avatar, which is drawn 33 points to the left of the name. The
    // context style is copied before truncation is set, so it alone of the three indented styles
    // does not get it.
    common.setHeadIndent(44);
    common.setFirstLineHeadIndent(44);
    m_contextparagraphStyle = common;
    common.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    m_textParagraphStyle = common;
    m_headParagraphStyle = common;
    m_headParagraphStyle.setParagraphSpacingBefore(12);
}

// ---- Name lines and the hit ----

void VMChatSearchMessageTextView::addnameWithJID(const std::optional<std::string>& jid)
{
    auto adapter = ptmanagers::messengerAdapter();
    // A name line is added only when the sender changes: A, A, B, A gives three lines. The last
    // JID is stored after this test, so a call made while there is no messenger does not count as
    // a change.
    if (!jid || jid->empty() || jid == m_lastJid || !adapter)
        return;
    m_lastJid = jid;
    // The first line in an empty view gets 3 points above it, later name lines get 12 to set the
    // senders apart.
    const ui::ParagraphStyle& style = textStorage()->length() ? m_headParagraphStyle : m_textParagraphStyle;
    bool known = false;
    std::string screenName;
    const ui::ImageRef avatar = avatarOfJID(*jid, known, screenName);
    // The refresh is only asked for here; the line is still written at once with the default
    // avatar. An unknown JID other than the user's own has no name yet, so its line holds just the
    // separator.
    if (!known)
        adapter->refreshBuddyVCard(jid, false);
    const std::string name = *jid == adapter->getMySelfJID() ? VPBundleHelper::localizedString("Me") : screenName;
    ui::TextAttributes look;
    look.foregroundColor = ui::Color::colorWithCalibratedWhite(0.6, 1);
    look.font = ui::Font::systemFontOfSize(12);
    look.paragraphStyle = style;
    if (avatar)
        look.setCustom(kAvatarAttribute, base::Value(avatar));
    ui::AttributedString line;
    // The look covers the separator too, so the avatar can be found at the paragraph's first
    // character even when the name is empty.
    line.append(name + search_hit_text::kParagraphEnd, look);
    textStorage()->appendAttributedString(line);
}

// The contact's own picture when it is there, else a letter picture of the
// name, else the default avatar.
ui::ImageRef VMChatSearchMessageTextView::avatarOfJID(const std::string& jid, bool& known, std::string& screenName) const
{
    auto adapter = ptmanagers::messengerAdapter();
    auto buddy = adapter ? adapter->getBuddyByJID(jid) : nullptr;
    // This tells whether the contact was found, not whether it has a picture. The screen name is
    // filled in only for a contact that was found.
    known = buddy != nullptr;
    if (!buddy)
        return VPAvatarLoader::normalImage(std::nullopt);
    screenName = buddy->m_screenName.value_or("");
    const std::string path = buddy->m_localPicturePath.value_or("");
    // A picture marked as downloaded may still fail to load; the code then falls through to the
    // letter picture.
    if (buddy->m_isPictureDownloaded && !path.empty())
        if (auto own = ui::Image::imageWithContentsOfFile(path))
            return own;
    if (!screenName.empty())
        return VMPTRoundImageView::generateFixedSizeImageWithName(screenName, buddy->m_jID.value_or(""));
    return VPAvatarLoader::normalImage(buddy->m_localPicturePath);
}

void VMChatSearchMessageTextView::addContent(const std::string& text, const std::vector<base::Range>& positions)
{
    if (text.empty())
        return;
    ui::AttributedString line(text + search_hit_text::kParagraphEnd, search_hit_text::bodyLook(m_textParagraphStyle));
    // The positions count from the start of this body, so they are applied before the line joins
    // the storage, where they would need shifting. The separator sits at the end and moves none of
    // them.
    search_hit_text::highlightMatches(line, positions);
    textStorage()->appendAttributedString(line);
}

// ---- Selection, avatars, pointer ----

void VMChatSearchMessageTextView::setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity,
                                                    bool stillSelecting)
{
    // Each range is cut into per-paragraph pieces, and pieces that end past the text are dropped.
    // If none is left, the ranges go on as they came, so cutting never turns a selection into an
    // empty list.
    std::vector<base::Range> pieces;
    for (const base::Range& range : ranges)
        for (const base::Range& piece : paragraphPieces(range))
            if (piece.location + piece.length <= textStorage()->length())
                pieces.push_back(piece);
    ui::TextView::setSelectedRanges(pieces.empty() ? std::move(ranges) : std::move(pieces), affinity, stillSelecting);
}

std::vector<base::Range> VMChatSearchMessageTextView::paragraphPieces(base::Range range) const
{
    // An empty range is an insertion point and is kept as it is.
    if (range.length == 0)
        return { range };
    const auto& storage = textStorage();
    const auto& characters = storage->characters();
    const auto contentEnd = [&](base::Range paragraph) {
        const uint64_t end = paragraph.location + paragraph.length;
        return end > paragraph.location && ui::TextStorage::isParagraphSeparator(characters[end - 1]) ? end - 1 : end;
    };
    std::vector<base::Range> pieces;
    base::Range rest = range;
    // With "ab", separator, "cd", separator, the range {0, 6} first gives {0, 2} and leaves {3,
    // 3}. That rest ends with its paragraph, loses the separator and gives {3, 2}.
    while (rest.location < characters.size()) {
        const base::Range paragraph = storage->paragraphRangeForRange({ rest.location, 0 });
        const uint64_t paragraphEnd = paragraph.location + paragraph.length;
        const uint64_t restEnd = rest.location + rest.length;
        // The second test makes sure that each round moves forward, otherwise the loop could run
        // for ever.
        if (restEnd > paragraphEnd && paragraphEnd > rest.location) {
            const uint64_t end = contentEnd(paragraph);
            if (end > rest.location)
                pieces.push_back({ rest.location, end - rest.location });
            rest = { paragraphEnd, restEnd - paragraphEnd };
            continue;
        }
        // A rest that is nothing but the separator shrinks to length 0 and adds no piece.
        if (restEnd == paragraphEnd && contentEnd(paragraph) < paragraphEnd)
            rest.length -= 1;
        if (rest.length > 0)
            pieces.push_back(rest);
        return pieces;
    }
    // What is left lies beyond the text.
    pieces.push_back(rest);
    return pieces;
}

void VMChatSearchMessageTextView::drawViewBackgroundInRect(const ui::Rect& rect)
{
    ui::TextView::drawViewBackgroundInRect(rect);
    const ui::Point origin = textContainerOrigin();
    // The layout manager works in the text container's coordinates, so the container's origin is
    // taken off the view's rectangle.
    const ui::Rect inContainer(rect.origin.x - origin.x, rect.origin.y - origin.y, rect.size.width, rect.size.height);
    auto layout = layoutManager();
    if (!layout)
        return;
    const base::Range glyphs = layout->glyphRangeForBoundingRect(inContainer, textContainer().get());
    const base::Range characters = layout->characterRangeForGlyphRange(glyphs);
    const uint64_t end = characters.location + characters.length;
    if (characters.length == 0 || end > textStorage()->length())
        return;
    for (uint64_t at = characters.location; at < end;) {
        // The first visible character may lie in the middle of a paragraph. Asking for the whole
        // paragraph finds its start, where the avatar is looked up, so the avatar is redrawn even
        // if only part of the line is.
        const base::Range paragraph = textStorage()->paragraphRangeForRange({ at, 0 });
        drawAvatarOfParagraph(paragraph);
        // Stops the walk if a paragraph does not reach past the current position, as the loop
        // would then never end.
        if (paragraph.location + paragraph.length <= at)
            break;
        at = paragraph.location + paragraph.length;
    }
}

void VMChatSearchMessageTextView::drawAvatarOfParagraph(base::Range paragraph)
{
    if (paragraph.length == 0)
        return;
    // Only name lines carry this attribute, so body paragraphs leave at the test below.
    const auto avatar = textStorage()->valueOfAttribute(kAvatarAttribute, paragraph.location).objectAs<ui::Image>();
    auto* context = ui::GraphicsContext::current();
    if (!avatar || !context)
        return;
    auto layout = layoutManager();
    const uint64_t glyph = layout->glyphRangeForCharacterRange({ paragraph.location, 1 }).location;
    const ui::Rect used = layout->lineFragmentUsedRectForGlyphAtIndex(glyph);
    // The 32-point circle ends one point before the text: with the text at x 44 it runs from 11 to
    // 43. The radius of 16 is half the side, which makes the rounded rectangle a circle.
    const ui::Rect circle(used.origin.x - 33, used.origin.y + 8, 32, 32);
    // Saving and restoring confines the clip to this avatar; without it, later drawing would be
    // cut to the circle.
    context->save();
    context->clipToPath(*ui::BezierPath::bezierPathWithRoundedRect(circle, 16, 16));
    context->drawImage(avatar, circle, {}, 1, ui::CompositingOperation::SourceOver, true);
    context->restore();
}

void VMChatSearchMessageTextView::mouseMoved(const ui::Event& event)
{
    // The base class picks its cursor first and is then overruled: anything but the pointing hand
    // becomes the arrow, so links keep their hand and plain text shows no text cursor.
    ui::TextView::mouseMoved(event);
    const auto current = ui::Cursor::currentCursor();
    if (!current || current->image() != ui::Cursor::pointingHandCursor()->image())
        ui::Cursor::arrowCursor()->set();
}

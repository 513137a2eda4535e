/*
 * Turns ranges of a text view into clickable web links. Adding a link styles the text storage and
 * records the range, and a click looks the address up in those records rather than in the text
 * attributes. The delegate may take the click first; otherwise the address is opened outside the
 * application. Cleaning up undoes the styling and empties the records.
 */
#include "VCommonUI/VMHyperLinkTextView.h"

#include "LinkAtIndex.h"

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/OutsideAddress.h"
#include "ui/TextStorage.h"
#include "ui/TextViewDelegate.h"

VMHyperLinkTextView::VMHyperLinkTextView(const ui::Rect& frame)
    : ui::TextView(frame)
{
}

VMHyperLinkTextViewRef VMHyperLinkTextView::create(const ui::Rect& frame)
{
    VMHyperLinkTextViewRef view(new VMHyperLinkTextView(frame));
    // Runs once the view is fully constructed and held by a reference, which is not yet the case
    // inside the constructor.
    view->didCreate();
    return view;
}

void VMHyperLinkTextView::addUrlbyRange(const std::string& url, base::Range range)
{
    auto storage = textStorage();
    // A range may end exactly at the end of the text but not beyond it; a refused link leaves both
    // the storage and the records untouched.
    if (url.empty() || range.length == 0 || !storage || range.location + range.length > storage->length())
        return;
    ui::TextAttributes look;
    look.link = url;
    look.foregroundColor = ui::Color::linkColor();
    look.underlineStyle = 1;
    storage->addAttributes(look, range);
    m_links.push_back({ url, range });
    setNeedsDisplay(true);
}

void VMHyperLinkTextView::cleanupUrlButton()
{
    if (auto storage = textStorage()) {
        for (const auto& link : m_links) {
            // The text may have become shorter since the link was added: a range of 8 plus 5 no
            // longer fits a text of 10, so it is skipped here and forgotten below.
            if (link.range.location + link.range.length > storage->length())
                continue;
            // These are the three attributes that addUrlbyRange sets; one added there has to be
            // removed here too.
            storage->removeAttribute(ui::TextAttribute::Link, link.range);
            storage->removeAttribute(ui::TextAttribute::UnderlineStyle, link.range);
            storage->removeAttribute(ui::TextAttribute::ForegroundColor, link.range);
        }
    }
    m_links.clear();
    setNeedsDisplay(true);
}

std::string VMHyperLinkTextView::urlAtIndex(uint64_t index) const
{
    return linkTargetAtIndex(m_links, index, &Link::url);
}

void VMHyperLinkTextView::mouseDown(const ui::Event& event)
{
    uint64_t index = characterIndexForPoint(convertPointFromView(event.locationInWindow(), nullptr));
    std::string url = index == base::kNotFound ? std::string() : urlAtIndex(index);
    // Clicks outside a link keep the text view's normal behaviour, such as placing the selection.
    if (url.empty())
        return ui::TextView::mouseDown(event);
    // A true result means the delegate has dealt with the click, so nothing is opened.
    if (auto d = delegate(); d && d->clickedOnLink(*this, url, index))
        return;
    // The addresses come from the business layer (terms, privacy policy): only
    // a web page opens.
    ui::openOutsideAddress(url, ui::OutsideAddressKinds::WebPages, "link");
}

/*
 * Builds the five fixed pages of the picker as plain views, without data, delegates or handlers.
 * Each page builder lays out its subviews from the page size and stores those needed later in
 * PickerPages, so the caller gets both the page views and direct handles to the controls inside
 * them. The order in which buildPages adds the views is the page numbering that the window
 * controller selects by. Coordinates run upwards from the bottom edge, so positions near the top
 * are worked out by subtracting from the height.
 */
#include "emoji/picker/EmojiPickerPages.h"

#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMCollectionView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/SearchField.h"
#include "ui/TextField.h"

namespace emoji_picker {

namespace {

constexpr double kMargin = 10;
constexpr double kSearchFieldHeight = 24;

ui::ColorRef rgb(int red, int green, int blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

// Makes a centred, fixed-frame label. Callers work out the frame themselves, as nothing here sizes
// it to the text, so a longer translation has to fit the given width and height.
std::shared_ptr<ui::TextField> label(const std::string& text, const ui::FontRef& font, const ui::ColorRef& color,
                                     const ui::Rect& frame)
{
    auto field = ui::TextField::labelWithString(text);
    field->setFont(font);
    field->setTextColor(color);
    field->setAlignment(ui::TextAlignment::Center);
    field->setFrame(frame);
    return field;
}

std::string localized(const char* key) { return VPBundleHelper::localizedString(key); }

std::shared_ptr<ui::ScrollView> pageScrollView(const ui::Rect& frame)
{
    auto scroll = ui::ScrollView::create(frame);
    scroll->setHasVerticalScroller(true);
    scroll->setAutohidesScrollers(true);
    scroll->setDrawsBackground(false);
    return scroll;
}

// Returns the page and hands the scroll view back through the reference, so the caller can fill it
// later. It has no document view yet: the controller's makeGrid supplies the grid for both pages
// built this way.
ui::ViewRef scrollPage(const ui::Rect& page, std::shared_ptr<ui::ScrollView>& scroll)
{
    auto view = ui::View::create(page);
    scroll = pageScrollView(ui::Rect(0, 0, page.size.width, page.size.height));
    view->addSubview(scroll);
    return view;
}

ui::ViewRef syncPage(const ui::Rect& page, PickerPages& pages)
{
    auto view = ui::View::create(page);
    const double width = page.size.width;
    // The tip and the bar sit around the middle line: the tip starts 4 points above it, and the
    // bar covers 16 to 4 points below it, which leaves 8 points between them.
    const double middle = page.size.height / 2;
    pages.syncEmojiTip = label(localized("Syncing emojis..."), ui::Font::systemFontOfSize(11), rgb(145, 145, 145),
                               ui::Rect(kMargin, middle + 4, width - 2 * kMargin, 16));
    view->addSubview(pages.syncEmojiTip);
    constexpr double kBarWidth = 200;
    // Centred by halving what the bar leaves over: a page 360 wide puts it at x 80.
    pages.syncProgressIndicator = ui::ProgressIndicator::create(ui::Rect((width - kBarWidth) / 2, middle - 16, kBarWidth, 12));
    pages.syncProgressIndicator->setStyle(ui::ProgressIndicatorStyle::Bar);
    // The bar shows a measured share from 0 to 100, the same scale as the percentage that the
    // controller's showSyncProgress sets.
    pages.syncProgressIndicator->setIndeterminate(false);
    pages.syncProgressIndicator->setMinValue(0);
    pages.syncProgressIndicator->setMaxValue(100);
    view->addSubview(pages.syncProgressIndicator);
    return view;
}

// Two tips, each a bold title over grey lines: how to save an emoji from a
// chat, and how to upload one.
ui::ViewRef emptyPage(const ui::Rect& page)
{
    auto view = ui::View::create(page);
    const double width = page.size.width - 2 * kMargin;
    const double top = page.size.height;
    // The line break makes this a two-line tip, which is why its label is 34 high while the
    // one-line tip below gets 18. The button's name is localized separately and put in quotes.
    const std::string saveTip = localized("Right click any image in a chat window,") + "\n" + localized("then choose ")
        + "\"" + localized("Add to emoji") + "\"";
    view->addSubview(label(localized("Save emojis from any chat"), ui::Font::boldSystemFontOfSize(15), rgb(57, 57, 77),
                           ui::Rect(kMargin, top - 100, width, 20)));
    view->addSubview(label(saveTip, ui::Font::systemFontOfSize(12), rgb(147, 147, 167), ui::Rect(kMargin, top - 138, width, 34)));
    view->addSubview(label(localized("Upload your own emoji"), ui::Font::boldSystemFontOfSize(15), rgb(57, 57, 77),
                           ui::Rect(kMargin, top - 200, width, 20)));
    view->addSubview(label(localized("Click the menu in the lower right corner"), ui::Font::systemFontOfSize(12),
                           rgb(147, 147, 167), ui::Rect(kMargin, top - 222, width, 18)));
    return view;
}

// The search field along the top, the grid under it, and the error text
// in the grid's place when there is one.
ui::ViewRef giphyPage(const ui::Rect& page, PickerPages& pages)
{
    auto view = ui::View::create(page);
    const double width = page.size.width;
    // The search field takes its own height plus a margin above and below, and the grid gets the
    // rest. A page 300 high leaves 256 for the grid, with the field from 266 to 290.
    const double gridHeight = page.size.height - kSearchFieldHeight - 2 * kMargin;
    pages.giphySearchField = ui::SearchField::create(
        ui::Rect(kMargin, page.size.height - kMargin - kSearchFieldHeight, width - 2 * kMargin, kSearchFieldHeight));
    pages.giphySearchField->setPlaceholderString(localized("Search"));
    view->addSubview(pages.giphySearchField);
    pages.giphyScrollView = pageScrollView(ui::Rect(0, 0, width, gridHeight));
    // The width comes from the scroll view's content size rather than the page, so that the grid
    // matches the area the scroll view really offers its document.
    pages.giphyEmojiGridView = VMCollectionView::create(ui::Rect(0, 0, pages.giphyScrollView->contentSize().width, gridHeight));
    pages.giphyScrollView->setDocumentView(pages.giphyEmojiGridView);
    view->addSubview(pages.giphyScrollView);
    pages.giphyErrorTextField = label("", ui::Font::systemFontOfSize(13), rgb(145, 145, 145),
                                      ui::Rect(2 * kMargin, gridHeight / 2 - 20, width - 4 * kMargin, 40));
    // Starts hidden because it overlaps the grid; the controller's updateGiphyView shows one of
    // the two and hides the other.
    pages.giphyErrorTextField->setHidden(true);
    view->addSubview(pages.giphyErrorTextField);
    return view;
}

} // namespace

// Just the size of the frame is used: each page starts at 0, 0 because it is placed inside the
// page view.
PickerPages buildPages(const ui::Rect& frame)
{
    const ui::Rect page(0, 0, frame.size.width, frame.size.height);
    PickerPages pages;
    // The position in this list is the page's index in the tab view, so inserting or reordering a
    // page shifts what the controller's page constants select. The controller appends the system
    // emoji page after these five.
    pages.views.push_back(scrollPage(page, pages.velaEmojiScrollView));
    pages.views.push_back(syncPage(page, pages));
    pages.views.push_back(emptyPage(page));
    pages.views.push_back(scrollPage(page, pages.customEmojiScrollView));
    pages.views.push_back(giphyPage(page, pages));
    return pages;
}

} // namespace emoji_picker

/*
 * Builds the tab strip from a fixed table and keeps its layout, selection and keyboard handling in
 * step. The tabs live only as subviews and are found by tag. Mouse clicks and arrow keys both end
 * in onTabItemClicked, which compares the tag with m_selectedTag, selects the tab and then tells
 * the window controller, held weakly. Widths depend on how the user joined audio, which is read
 * only while relayout runs, so a change of that state shows after the next relayout.
 */
#include "audio/joinaudio/VMAudioTabView.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "audio/joinaudio/VMAudioTabItem.h"
#include "core/MeetingManagers.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double kAudioNewTabWidth = 120;
constexpr double kAudioComputerTabJoinedWidth = 240;
constexpr uint16_t kAudioTabLeftArrowKey = 123;
constexpr uint16_t kAudioTabRightArrowKey = 124;

// The title is a key for localizedString, not the text shown. The two image names are for the off
// and the on state.
struct AudioTabEntry {
    long tag;
    const char* title;
    const char* normalImage;
    const char* pressImage;
};

// The order of these rows is the order on screen, since relayout walks this table and not the
// subviews. A tab whose tag has no row here is not placed by relayout.
constexpr AudioTabEntry kAudioTabs[] = {
    { VMAudioMgr::kTabDialIn, "Dial In", "audio_callin_normal", "audio_callin_press" },
    { VMAudioMgr::kTabComputerAudio, "Computer Audio", "audio_computer_normal", "audio_computer_press" },
    { VMAudioMgr::kTabCallMe, "Call Me", "audio_callout_normal", "audio_callout_press" },
};

} // namespace

std::shared_ptr<VMAudioTabView> VMAudioTabView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMAudioTabView> view(new VMAudioTabView(frame));
    // Runs after the shared pointer holds the view, because addItemWithTitle passes self to
    // bindAction.
    view->initSubviews();
    return view;
}

VMAudioTabView::VMAudioTabView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMAudioTabView::setAudioWindowController(const std::shared_ptr<VMAudioInfoWindowController>& controller)
{
    m_audioWindowController = controller;
}

void VMAudioTabView::initSubviews()
{
    m_selectedTag = 0;
    for (const AudioTabEntry& tab : kAudioTabs)
        addItemWithTitle(VPBundleHelper::localizedString(tab.title), tab.tag, VPConfImageHelper::getConfImage(tab.normalImage),
                         VPConfImageHelper::getConfImage(tab.pressImage));
    relayout();
}

void VMAudioTabView::addItemWithTitle(const std::string& title, long tag, const ui::ImageRef& normalImage,
                                      const ui::ImageRef& alternateImage)
{
    // Tags stay unique through this check; the images passed for a tag already there are ignored.
    if (auto existing = getTabItemWithTag(tag)) {
        existing->setTitle(title);
        return;
    }
    // The width is only a start value that relayout replaces; the height is kept from here on.
    auto item = VMAudioTabItem::create(ui::Rect(0, 0, kAudioNewTabWidth, bounds().size.height));
    item->setTag(tag);
    item->setTitle(title);
    ui::bindAction(item, self<VMAudioTabView>(), &VMAudioTabView::onTabItemClicked, "onTabItemClicked:");
    item->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    item->setBordered(true);
    item->setBezelStyle(ui::BezelStyle::TexturedSquare);
    item->setImage(normalImage);
    item->setAlternateImage(alternateImage);
    addSubview(item);
    relayout();
}

void VMAudioTabView::removeTabWithTag(long tag)
{
    if (auto item = getTabItemWithTag(tag))
        item->removeFromSuperview();
    relayout();
}

std::shared_ptr<VMAudioTabItem> VMAudioTabView::getTabItemWithTag(long tag) const
{
    // The search ends at the first subview with the tag, and the result is null if that view is
    // not a tab item.
    for (const ui::ViewRef& view : subviews())
        if (view->tag() == tag)
            return std::dynamic_pointer_cast<VMAudioTabItem>(view);
    return nullptr;
}

void VMAudioTabView::setItemTitle(const std::string& title, long tag)
{
    auto item = title.empty() ? nullptr : getTabItemWithTag(tag);
    if (item)
        item->setTitle(title);
}

// Joined by computer audio, its tab is wider while the three are there.
void VMAudioTabView::relayout()
{
    auto audio = managers::audioMgr();
    const bool byComputer = audio && audio->isJoinAudio() && audio->isJoinAudioByVoip();
    const size_t n = subviews().size();
    const double width = bounds().size.width;
    // Equal shares are the normal case: 600 wide with three tabs gives 200 each. The test for 0
    // avoids dividing by zero in an empty strip.
    const double share = n == 0 ? 0 : width / static_cast<double>(n);
    const double others = n > 1 ? (width - kAudioComputerTabJoinedWidth) / static_cast<double>(n - 1) : share;
    double x = 0;
    for (const AudioTabEntry& tab : kAudioTabs) {
        auto item = getTabItemWithTag(tab.tag);
        if (!item || item->isHidden())
            continue;
        double w = share;
        // Joined by computer audio at 600 wide, that tab gets 240 and the others (600 - 240) / 2 =
        // 180, so the tabs start at 0, 180 and 420. With fewer than three subviews the equal
        // shares stay.
        if (byComputer && n >= 3)
            w = tab.tag == VMAudioMgr::kTabComputerAudio ? kAudioComputerTabJoinedWidth : others;
        const double height = item->frame().size.height;
        item->setFrame(ui::Rect(x, (bounds().size.height - height) / 2, w, height));
        x += w;
    }
}

float VMAudioTabView::getAllTabsWidth() const
{
    double sum = 0;
    for (const ui::ViewRef& view : subviews())
        if (!view->isHidden())
            sum += view->frame().size.width;
    return static_cast<float>(sum);
}

void VMAudioTabView::selectTabItemWithTag(long tag)
{
    // The tag is stored even if no tab has it; every tab then goes off. The owner is not called
    // from here, so it can select a tab without being told of its own choice.
    m_selectedTag = tag;
    auto window = this->window();
    for (const ui::ViewRef& view : subviews()) {
        auto item = std::dynamic_pointer_cast<VMAudioTabItem>(view);
        if (!item)
            continue;
        const bool selected = item->tag() == tag;
        item->setState(selected ? ui::ControlState::On : ui::ControlState::Off);
        // Focus follows the selection, because keyDown starts from the tab that is first
        // responder.
        if (selected && window)
            window->makeFirstResponder(item);
        item->setNeedsDisplay(true);
    }
}

void VMAudioTabView::onTabItemClicked(ui::Control& sender)
{
    auto* item = dynamic_cast<VMAudioTabItem*>(&sender);
    if (!item)
        return;
    // Set before the comparison, so that a click on the selected tab leaves it on whatever the
    // button did to its own state.
    item->setState(ui::ControlState::On);
    const long tag = item->tag();
    if (tag == m_selectedTag)
        return;
    // Selecting comes before the call to the owner, which therefore already finds the new tag in
    // getSelectedTabTag.
    selectTabItemWithTag(tag);
    if (auto owner = audioWindowController())
        owner->selecteAudioTabWithTag(tag);
}

// The arrows walk the tabs in the order they were added, round the ends.
void VMAudioTabView::keyDown(const ui::Event& event)
{
    const uint16_t key = event.keyCode();
    auto window = this->window();
    auto focused = window ? window->firstResponder() : nullptr;
    const auto& tabs = subviews();
    const auto found = std::find_if(tabs.begin(), tabs.end(), [&](const ui::ViewRef& view) {
        return focused && view.get() == focused.get() && dynamic_cast<VMAudioTabItem*>(view.get());
    });
    // Other keys, and arrows pressed while no tab has the focus, go to the base view.
    if ((key != kAudioTabLeftArrowKey && key != kAudioTabRightArrowKey) || found == tabs.end()) {
        ui::View::keyDown(event);
        return;
    }
    const size_t i = static_cast<size_t>(found - tabs.begin());
    // With three tabs, left from index 0 goes to 2 and right from 2 goes to 0. The end tests come
    // first because the index is unsigned and 0 - 1 would wrap to a huge value.
    const size_t next = key == kAudioTabLeftArrowKey ? (i == 0 ? tabs.size() - 1 : i - 1) : (i + 1 == tabs.size() ? 0 : i + 1);
    auto item = std::dynamic_pointer_cast<VMAudioTabItem>(tabs[next]);
    if (!item) {
        ui::View::keyDown(event);
        return;
    }
    // Handled as a click, so the owner is told and the focus moves on for the next arrow key.
    onTabItemClicked(*item);
}

void VMAudioTabView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}

void VMAudioTabView::cleanUp()
{
    // The tabs stay in the strip but lose their target and action, so a later click no longer
    // reaches onTabItemClicked.
    for (const ui::ViewRef& view : subviews())
        if (auto item = std::dynamic_pointer_cast<VMAudioTabItem>(view)) {
            item->setTarget(nullptr);
            item->setAction(nullptr);
        }
}

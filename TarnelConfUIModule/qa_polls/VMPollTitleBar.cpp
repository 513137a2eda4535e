#include "qa_polls/VMPollTitleBar.h"

#include <algorithm>

#include "base/Strings.h"
#include "ui/BindAction.h"
#include "ui/MenuItem.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

constexpr double kEditButtonWidth = 60;

} // namespace

VMPollTitleBar::VMPollTitleBar(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMPollTitleBarRef VMPollTitleBar::create(const ui::Rect& frame)
{
    VMPollTitleBarRef bar(new VMPollTitleBar(frame));
    bar->init();
    return bar;
}

void VMPollTitleBar::init()
{
    m_menu = ui::Menu::create("Polling_Menu");
    const ui::Rect& b = bounds();
    m_editButton = VMButton::create({ b.size.width - kEditButtonWidth, 0, kEditButtonWidth, b.size.height });
    m_editButton->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::HeightSizable);
    ui::bindAction(m_editButton, self<VMPollTitleBar>(), &VMPollTitleBar::onEditButtonClicked, "onEditButtonClicked:");
    addSubview(m_editButton);
}

std::string VMPollTitleBar::titleForPage(const VMTabViewItem& page)
{
    std::string poll = VPBundleHelper::localizedString("Poll");
    std::string text = poll + " " + std::to_string(page.index());
    return page.title().empty() ? text : text + ": " + page.title();
}

void VMPollTitleBar::addPollItem(const VMTabViewItemRef& page) { insertPollItem(page, -1); }

void VMPollTitleBar::insertPollItem(const VMTabViewItemRef& page, int index)
{
    if (!page)
        return;
    if (index < 0 || static_cast<size_t>(index) >= m_pages.size())
        m_pages.push_back(page);
    else
        m_pages.insert(m_pages.begin() + index, page);
    if (!m_selected)
        m_selected = m_pages.front();
    update();
}

void VMPollTitleBar::removePollItem(const VMTabViewItemRef& page)
{
    auto at = std::find(m_pages.begin(), m_pages.end(), page);
    if (at == m_pages.end())
        return;
    m_pages.erase(at);
    if (m_selected == page)
        m_selected.reset();
    update();
}

VMTabViewItemRef VMPollTitleBar::getPollItemByID(const std::string& identify) const
{
    for (const auto& page : m_pages)
        if (page->identify() == identify)
            return page;
    return nullptr;
}

void VMPollTitleBar::selectPollItem(const VMTabViewItemRef& page)
{
    bool held = page && std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
    m_selected = held ? page : nullptr;
    update();
}

void VMPollTitleBar::selectPollItemAtIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pages.size())
        return;
    selectPollItem(m_pages[static_cast<size_t>(index)]);
}

void VMPollTitleBar::selectPollItemByID(const std::string& identify)
{
    if (auto page = getPollItemByID(identify))
        selectPollItem(page);
}

void VMPollTitleBar::setPollEditButtonVisibility(bool) { }

void VMPollTitleBar::update()
{
    m_menu->removeAllItems();
    std::weak_ptr<VMPollTitleBar> weak = self<VMPollTitleBar>();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        int index = static_cast<int>(i);
        auto item = m_menu->addItemWithTitle(titleForPage(*m_pages[i]), [weak, index](ui::MenuItem&) {
            if (auto bar = weak.lock())
                bar->pickPollItemAtIndex(index);
        }, "pollItemClicked:");
        item->setState(m_pages[i] == m_selected ? ui::ControlState::On : ui::ControlState::Off);
    }
    setNeedsDisplay(true);
}

void VMPollTitleBar::pickPollItemAtIndex(int index)
{
    auto keep = self<VMPollTitleBar>();
    selectPollItemAtIndex(index);
    if (auto owner = delegate())
        owner->pollItemDidSelect();
}

void VMPollTitleBar::onEditButtonClicked()
{
    if (auto owner = delegate())
        owner->editButtonDidClick();
}

// The exceptions window's groups and rows: collecting the groups, building
// the row list and the search rows on the background queue, and the table.
#include <map>
#include <string>

#include "base/BackgroundQueue.h"
#include "base/Dispatch.h"
#include "core/PTManagers.h"
#include "emoji/VMGroupSettingSeparatorView.h"
#include "emoji/VMGroupSettingWindow.h"
#include "emoji/groupsetting/VMSearchTextField.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "settings/VMNotificationSettingHelper.h"
#include "emoji/groupsetting/NotifySettings.h"

namespace rows = group_setting_rows;

// Collects the groups afresh before building the rows and keeps the unsaved choices, unlike
// updateUIWith.
void VMGroupSettingWindow::updateUIWithGeneralSetting(const std::string& generalSetting)
{
    window();
    setPreferredLabelTitle(generalSetting);
    getAllGroups();
    if (!m_allGroups.empty())
        getSortedGroupList();
}

// Works on the groups collected earlier and drops the unsaved choices before the rows are rebuilt.
void VMGroupSettingWindow::updateUIWith(const std::string& generalSetting)
{
    window();
    setPreferredLabelTitle(generalSetting);
    if (!m_allGroups.empty())
        resetNotificationToGeneralSetting();
}

void VMGroupSettingWindow::getAllGroups()
{
    m_allGroups.clear();
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    // Every group's stored level in one read, not one read per group.
    auto helper = group_setting::notifySettingHelper();
    const std::map<std::string, int64_t> stored = helper ? helper->getGroupNotifySettingTypes() : std::map<std::string, int64_t> {};
    const uint32_t count = messenger->getGroupCount();
    for (uint32_t index = 0; index < count; ++index) {
        auto group = messenger->getGroupAt(index);
        // Groups the user has left are passed over, and so are those without an id: the id is the
        // key to the stored rules, the choices and the split into exceptions and others.
        if (!group || !group->amIInGroup() || !group->getGroupID())
            continue;
        const std::string groupId = *group->getGroupID();
        const auto level = stored.find(groupId);
        // A group missing from the map gets level 0, the same value the cell treats as having no
        // rule of its own.
        m_allGroups.push_back(VMGroupSettingItem::getGroupSettingItemWith(groupId, level != stored.end() ? level->second : 0,
                                                                          group->getGroupName()));
    }
}

// The stored exceptions are read here, on the main thread, where the
// business layer is called; only the sorting and joining run on the
// background queue, on copies, and the result replaces the shown lists on
// the main queue.
void VMGroupSettingWindow::getSortedGroupList()
{
    auto helper = group_setting::notifySettingHelper();
    auto exceptions = helper ? helper->getExceptionalGroupItems() : std::nullopt;
    // Only the latest build may deliver. If build 4 finishes after build 5 was started, its number
    // no longer matches and its lists are thrown away.
    const uint64_t build = ++m_listBuild;
    const bool searching = m_isSearch && !m_searchGroupArray.empty();
    const std::string searchText = searching ? m_searchField->stringValue() : std::string();
    // A weak pointer, so that queued work does not keep a closed window alive.
    std::weak_ptr<VMGroupSettingWindow> weak = self<VMGroupSettingWindow>();
    base::dispatch::globalAsync([weak, build, all = m_allGroups, exceptions = exceptions.value_or(rows::Items {}), searching, searchText] {
        auto list = rows::buildRowList(all, exceptions);
        rows::Rows search;
        // Searches the groups just built, not the ones on display, so the search rows fit the list
        // that is installed with them.
        if (searching)
            search = rows::searchRows(rows::matching(list.groups, searchText), list.exceptionIds);
        base::dispatch::mainAsync([weak, build, list = std::move(list), search = std::move(search), searching]() mutable {
            auto window = weak.lock();
            if (!window || build != window->m_listBuild)
                return;
            // Rows, groups and exception ids are replaced in one step on the main queue, because a
            // search matches against the groups and splits by the ids; a mix of two builds could
            // put a group on the wrong side of the separator.
            window->m_groupArray = std::move(list.rows);
            window->m_groupAdpterArray = std::move(list.groups);
            window->m_exceptionIds = std::move(list.exceptionIds);
            if (searching)
                window->m_searchGroupArray = std::move(search);
            window->m_groupTable->reloadData();
        });
    });
}

// Each change of the text drops the old search rows and raises the search number, so a search
// still running for an earlier text cannot deliver its rows later.
void VMGroupSettingWindow::controlTextDidChange(ui::TextField& field)
{
    m_searchGroupArray.clear();
    ++m_searchBuild;
    const std::string text = field.stringValue();
    if (text.empty()) {
        m_isSearch = false;
        m_groupScroll->setHidden(false);
        m_groupTable->reloadData();
        return;
    }
    if (text == " ")
        return;
    // Matching runs right here so that an empty result can hide the table at once; the sorting and
    // splitting are left to the background queue.
    const rows::Items matches = rows::matching(m_groupAdpterArray, text);
    if (matches.empty()) {
        m_groupScroll->setHidden(true);
        return;
    }
    m_groupScroll->setHidden(false);
    m_isSearch = true;
    rebuildSearchRows(matches);
}

void VMGroupSettingWindow::rebuildSearchRows(const rows::Items& matches)
{
    // Takes the number without raising it, as controlTextDidChange has already done so for this
    // text.
    const uint64_t build = m_searchBuild;
    std::weak_ptr<VMGroupSettingWindow> weak = self<VMGroupSettingWindow>();
    base::dispatch::globalAsync([weak, build, matches, exceptionIds = m_exceptionIds] {
        rows::Rows search = rows::searchRows(matches, exceptionIds);
        base::dispatch::mainAsync([weak, build, search = std::move(search)]() mutable {
            auto window = weak.lock();
            if (!window || build != window->m_searchBuild)
                return;
            window->m_searchGroupArray = std::move(search);
            window->m_groupTable->reloadData();
        });
    });
}

long VMGroupSettingWindow::numberOfRowsInTableView(ui::TableView&) { return static_cast<long>(shownRows().size()); }

ui::ViewRef VMGroupSettingWindow::viewForTableColumn(ui::TableView& table, ui::TableColumn*, long row)
{
    // Taken from shownRows() like the row count, so both answers to the table rest on the same
    // list.
    const rows::Rows& shown = shownRows();
    if (row < 0 || static_cast<size_t>(row) >= shown.size())
        return nullptr;
    // The variant's type decides, not the separator's text: a row that holds no group becomes a
    // separator view.
    if (const auto* item = std::get_if<std::shared_ptr<VMGroupSettingItem>>(&shown[static_cast<size_t>(row)]))
        return groupCell(table, *item);
    return VMGroupSettingSeparatorView::create(ui::Rect(0, 0, table.frame().size.width, kRowHeight));
}

ui::ViewRef VMGroupSettingWindow::groupCell(ui::TableView& table, const std::shared_ptr<VMGroupSettingItem>& item)
{
    // The cast gives null when the table has no cell to reuse, and a new one is made then. A
    // reused cell still carries the values of its former group, so the item, flag, tag and
    // delegate are all set again before updateUI reads them.
    auto cell = std::dynamic_pointer_cast<VMGroupSettingCellView>(table.makeViewWithIdentifier(VMGroupSettingCellView::kIdentifier, this));
    if (!cell)
        cell = VMGroupSettingCellView::create(ui::Rect(0, 0, table.frame().size.width, kRowHeight));
    cell->setGroupItem(item);
    cell->setIsChanged(theGroupSettingIsChanged(item->groupId()));
    const auto chosen = m_selectNotifyDic.find(item->groupId());
    // The fallback 0 is also a valid tag, so the changed flag set above is what tells the cell
    // whether to use it.
    cell->setSelectType(chosen != m_selectNotifyDic.end() ? chosen->second : 0);
    cell->setDelegate(std::static_pointer_cast<VMGroupSettingCellViewDelegate>(self<VMGroupSettingWindow>()));
    cell->updateUI();
    return cell;
}

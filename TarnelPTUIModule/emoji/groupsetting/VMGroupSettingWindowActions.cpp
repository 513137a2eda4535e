// The exceptions window's choices, reset, save and closing.
#include "base/NotificationCenter.h"
#include "emoji/VMGroupSettingWindow.h"
#include "emoji/groupsetting/VMSearchTextField.h"
#include "settings/VMNotificationSettingHelper.h"
#include "emoji/groupsetting/NotifySettings.h"
#include "ui/Window.h"

std::shared_ptr<VMGroupSettingWindow> VMGroupSettingWindow::initWithWindowNibName()
{
    std::shared_ptr<VMGroupSettingWindow> controller(new VMGroupSettingWindow());
    // The result is dropped: the call is there to have the window and its views made before the
    // controller is handed out.
    controller->window();
    return controller;
}

VMGroupSettingWindow::~VMGroupSettingWindow() { m_subscriptions.cancelAll(); }

void VMGroupSettingWindow::onNotificationTypeChanged(int64_t tag, const std::string& groupId)
{
    // A second choice for the same group replaces the first, so saving writes just the last one.
    // The stored rules stay untouched until then.
    m_selectNotifyDic[groupId] = tag;
    m_saveButton->setEnabled(true);
}

bool VMGroupSettingWindow::theGroupSettingIsChanged(const std::string& groupId) const { return m_selectNotifyDic.contains(groupId); }

void VMGroupSettingWindow::onResetClicked()
{
    if (auto shown = window(); shown && m_resetWindow && !m_resetWindow->isSheet())
        shown->beginSheet(m_resetWindow);
}

void VMGroupSettingWindow::onCancelResetClicked() { closeResetWindow(); }

void VMGroupSettingWindow::onConfirmResetClicked()
{
    m_saveButton->setEnabled(false);
    auto helper = group_setting::notifySettingHelper();
    if (helper && !m_allGroups.empty()) {
        // Worked out before the loop, since the resets can change the exception count. With
        // neither exceptions nor unsaved choices the rows would stay the same, so the rebuild is
        // skipped.
        const bool hadExceptions = helper->getExceptionGroupCount() > 0 || !m_selectNotifyDic.empty();
        for (const auto& group : m_allGroups)
            helper->resetMucSetting(group->groupId());
        if (hadExceptions)
            resetNotificationToGeneralSetting();
    }
    closeResetWindow();
}

void VMGroupSettingWindow::resetNotificationToGeneralSetting()
{
    // Cleared before the rebuild, because groupCell puts a choice found here above the stored rule
    // when the table reloads.
    m_selectNotifyDic.clear();
    getSortedGroupList();
}

void VMGroupSettingWindow::closeResetWindow()
{
    if (!m_resetWindow || !m_resetWindow->isSheet())
        return;
    if (auto parent = m_resetWindow->sheetParent())
        parent->endSheet(m_resetWindow.get());
    m_resetWindow->orderOut();
}

void VMGroupSettingWindow::onSaveClicked()
{
    if (m_selectNotifyDic.empty())
        return;
    base::Dictionary userInfo;
    for (const auto& [groupId, tag] : m_selectNotifyDic)
        userInfo.set(groupId, tag);
    // Posted before the rules are written: an observer that runs during the post must take the new
    // values from userInfo, which maps group ids to tags 0 to 2, and not from the stored rules.
    base::NotificationCenter::defaultCenter()->post(kSettingGroupNotification, base::Value(), userInfo);
    if (auto helper = group_setting::notifySettingHelper())
        for (const auto& [groupId, tag] : m_selectNotifyDic)
            helper->settingGroupNotification(groupId, tag);
    closeKeepingSelf();
}

void VMGroupSettingWindow::onCancelClicked() { closeKeepingSelf(); }

// The tab lets go of the window while it closes: the window controller stays
// alive until its own call is over.
void VMGroupSettingWindow::closeKeepingSelf()
{
    auto keep = self<VMGroupSettingWindow>();
    close();
}

void VMGroupSettingWindow::windowWillClose(ui::Window&)
{
    if (m_isQuit)
        return;
    // After cleanUp the lock fails, so a later close reports to nobody.
    if (auto delegate = m_delegate.lock())
        delegate->closeGroupSettingWindow();
}

void VMGroupSettingWindow::cleanUp()
{
    // Raising both numbers makes results still on their way from the background queue stale: their
    // main queue step compares numbers and returns before it touches the emptied lists or the
    // table.
    ++m_listBuild;
    ++m_searchBuild;
    m_allGroups.clear();
    m_groupArray.clear();
    m_groupAdpterArray.clear();
    m_searchGroupArray.clear();
    m_selectNotifyDic.clear();
    m_delegate.reset();
    // The table and the search field are checked because this can run before the views were made.
    if (m_groupTable) {
        m_groupTable->setDataSource(nullptr);
        m_groupTable->setDelegate(nullptr);
    }
    if (m_searchField)
        m_searchField->setDelegate(nullptr);
    m_subscriptions.cancelAll();
}

#include "mainwindow/VMHistoryItemAdapter.h"

std::shared_ptr<VMHistoryItemAdapter> VMHistoryItemAdapter::initWithHistoryItem(ITNMeetingHistoryItem* item)
{
    std::shared_ptr<VMHistoryItemAdapter> adapter(new VMHistoryItemAdapter());
    adapter->m_historyItem = item;
    return adapter;
}

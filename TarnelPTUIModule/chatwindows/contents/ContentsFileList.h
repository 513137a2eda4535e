#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"

class VMChatFileItemInfo;
class VMChatLoadingInfoViewCtrl;
class VMChatTestScrollView;
namespace ui {
class ProgressIndicator;
class TableView;
}

// One list of the chat window's all-files page ("All Files" or "My Personal
// Files") with its paging state: its rows newest first (a row without a file
// and with time stamp 0 is the separator), the oldest time stamp loaded (the
// next page's cursor), the open server request, its status and time-out.
struct ContentsFileList {
    using Rows = std::vector<std::shared_ptr<VMChatFileItemInfo>>;

    // Loading status: first page, next page, idle.
    static constexpr uint64_t kFirstPage = 0;
    static constexpr uint64_t kNextPage = 1;
    static constexpr uint64_t kIdle = 2;

    explicit ContentsFileList(bool mine) : isMyFiles(mine) { }

    const bool isMyFiles;
    Rows rows;
    std::shared_ptr<VMChatTestScrollView> scrollView;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<ui::ProgressIndicator> progress;
    std::shared_ptr<VMChatLoadingInfoViewCtrl> loadingInfo;
    int64_t timeStamp { 0 };
    std::string requestID;
    uint64_t loadingStatus { kIdle };
    // The server said there is nothing older.
    bool hasLoad { false };
    // A page came back with fewer than 20 files.
    bool isShowTimedChat { false };
    // Not loaded since the last clearing.
    bool isFirstInit { true };
    base::Subscriptions timeout;
};

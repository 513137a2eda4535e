#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"

class VMChatFileItemInfo;

// The images of one day in a chat's contents, newest first: one list held
// both by the day's node of the images tree and by the grid row that shows
// it, so that a change made through the tree is what the row shows.
class VMChatFileItemInfoList : public base::Object {
public:
    using Items = std::vector<std::shared_ptr<VMChatFileItemInfo>>;

    static std::shared_ptr<VMChatFileItemInfoList> create(Items items = {})
    {
        std::shared_ptr<VMChatFileItemInfoList> list(new VMChatFileItemInfoList());
        list->items = std::move(items);
        return list;
    }

    Items items;

protected:
    VMChatFileItemInfoList() = default;
};

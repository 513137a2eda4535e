#pragma once

#include <memory>

#include "ui/View.h"

// The strip over a chat's input box that says messages were sent too quickly.
class VMChatFrequentErrorView : public ui::View {
public:
    static std::shared_ptr<VMChatFrequentErrorView> create(const ui::Rect& frame = {})
    {
        return std::shared_ptr<VMChatFrequentErrorView>(new VMChatFrequentErrorView(frame));
    }

protected:
    explicit VMChatFrequentErrorView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};

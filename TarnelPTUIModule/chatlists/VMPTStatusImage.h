#pragma once

#include <cstdint>

#include "ui/View.h"

// The presence dot of a contact: blocked, presence, synced, mobile.
//
// Not built yet: it draws nothing; the chat panes do not make it.
class VMPTStatusImage : public ui::View {
public:
    virtual void setIsBlcoked(bool /*blocked*/) { }
    virtual void setPresencStatus(int64_t /*status*/) { }
    virtual void setIsPresenceSynced(bool /*synced*/) { }
    virtual void setIsMobile(bool /*mobile*/) { }
    virtual void setStatus(int64_t /*presence*/) { }

protected:
    explicit VMPTStatusImage(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};

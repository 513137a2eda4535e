#pragma once

#include <memory>

#include "ui/View.h"

// A plain view that carries a tag of its own choosing (0 when unset), the base
// of small container views that are found again by their tag.
class VMTagView : public ui::View {
public:
    static std::shared_ptr<VMTagView> create(const ui::Rect& frame = {});

    long tag() const override { return m_viewTag; }
    void setTag(long tag) override { m_viewTag = tag; }

protected:
    explicit VMTagView(const ui::Rect& frame) : ui::View(frame) { }

private:
    long m_viewTag { 0 };
};

#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

class VMChatListUserInfo;

// Draws one row of the chat's recipient list (its represented row): a
// separator line, or the check mark, the name and the role suffix. A long
// name gives way to the role: it is shortened and ends with "...", so that
// the role stays whole. Drawing also decides whether the row offers its
// full text as a tooltip.
class VPChatUserItemCell : public ui::View {
public:
    static std::shared_ptr<VPChatUserItemCell> create(const ui::Rect& frame = {});

    const std::shared_ptr<VMChatListUserInfo>& representedObject() const { return m_row; }
    void setRepresentedObject(std::shared_ptr<VMChatListUserInfo> row);

    // Draws the row into the cell's frame (in a flipped view).
    void drawInteriorWithFrame(const ui::Rect& cellFrame, ui::View* controlView);
    // The platform shows no expansion tooltip for a cut row.
    ui::Rect expansionFrameWithFrame(const ui::Rect& /*cellFrame*/, ui::View* /*controlView*/) const { return {}; }

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    // The text a row of that name and role shows in the room for text: the
    // name cut one character at a time until name, "..." and role fit.
    static std::string fittedText(const std::string& name, const std::string& role, double room);

protected:
    explicit VPChatUserItemCell(const ui::Rect& frame) : ui::View(frame) { }

private:
    void drawSeparator(const ui::Rect& cellFrame) const;
    void drawCheckMark(const ui::Rect& cellFrame) const;

    std::shared_ptr<VMChatListUserInfo> m_row;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/BezierPath.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace ui {
class GraphicsContext;
} // namespace ui

// A round avatar made from a person's name and address: the initials on a
// disc whose colour the address picks, so that one person keeps one colour.
class VMPTRoundImageView : public ui::View {
public:
    static constexpr double kFixedSize = 40;

    static std::shared_ptr<VMPTRoundImageView> create(const ui::Rect& frame);

    // Shows the avatar of that name and address.
    void generateImageWithName(std::string_view name, std::string_view jid);
    // The avatar as an image of kFixedSize points square; null when it cannot be drawn.
    static ui::ImageRef generateFixedSizeImageWithName(std::string_view name, std::string_view jid);
    // A round avatar of `imageSize`: the icon drawn over the whole disc when
    // one is given, else the initials of `string` on a disc whose colour the
    // string picks. Null for an empty size, or for neither icon nor text.
    static ui::ImageRef generateImageWithIcon(const ui::ImageRef& icon, std::string_view string, ui::Size imageSize);

    // The first character of the first word and of the last one, in upper
    // case: "Ann Lee" gives "AL", "ann" gives "A".
    static std::string initialsOfName(std::string_view name);
    // The disc's colour index among the palette's entries, from the address.
    static size_t colorIndexForJID(std::string_view jid);

    // A picture shown in place of the initials, clipped to the disc; null
    // shows the initials again.
    ui::ImageRef image() const { return m_icon; }
    void setImage(ui::ImageRef image);

    // Round (the default) or square: a square view draws the picture and the
    // initials' background over its whole bounds.
    bool isRound() const { return m_isRound; }
    void setIsRound(bool round);
    // A square view's corners, rounded by that radius (0: sharp).
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    // YES keeps the picture's proportions, filling the view and cut at its
    // edges (a photo's preview); NO draws the whole picture over the view
    // (an icon, square like the view).
    bool notCompressSize() const { return m_notCompressSize; }
    void setNotCompressSize(bool flag);
    // Where the picture is drawn and which part of it, as setNotCompressSize says.
    void pictureRects(ui::Rect& destination, ui::Rect& source) const;
    // Clicks on the view (none by default).
    void setClickHandler(std::function<void()> handler) { m_clickHandler = std::move(handler); }
    // The object the view acts for (not retained): the controller of the
    // window it sits in, which answers a click that no handler takes.
    std::shared_ptr<base::Object> actionID() const { return m_actionID.lock(); }
    void setActionID(const std::weak_ptr<base::Object>& actionID) { m_actionID = actionID; }
    void mouseDown(const ui::Event& event) override;
    // Drops the picture, the click handler and the action id.
    void cleanup();

    const std::string& initials() const { return m_initials; }
    void drawRect(const ui::Rect& dirtyRect) override;

    // The unread count a list row's avatar carries: a red badge at its top
    // right ("99+" above 99); 0 or less shows none. The owner redraws.
    int64_t messageNumber() const { return m_messageNumber; }
    void setMessageNumber(int64_t number) { m_messageNumber = number; }
    // Puts the disc's colour, picked by the address, behind the picture (a
    // group's icon on its group's colour); the initials stay.
    void generateBackColorWithJID(std::string_view jid);
    bool hasBackColor() const { return m_hasBackColor; }
    // The badge's text for a count; "" for none.
    static std::string messageNumberText(int64_t number);

private:
    explicit VMPTRoundImageView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }

    ui::BezierPathRef outline() const;
    void fillDisc(ui::GraphicsContext& context) const;
    void drawMessageNumber(ui::GraphicsContext& context) const;

    std::string m_initials;
    size_t m_colorIndex { 0 };
    ui::ImageRef m_icon;
    bool m_isRound { true };
    double m_cornerRadius { 0 };
    bool m_notCompressSize { false };
    std::function<void()> m_clickHandler;
    std::weak_ptr<base::Object> m_actionID;
    int64_t m_messageNumber { 0 };
    bool m_hasBackColor { false };
};

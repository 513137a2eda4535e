#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/Font.h"
#include "ui/View.h"

// The cell of the share drop-down's one column: a presence icon (or the
// online dot) before a contact's name, or, for the marker rows
// "#vela#Contacts#vela#" and "#vela#Groups#vela#", the localized word between
// the markers in light grey.
class VMChatBuddyCell : public ui::View {
public:
    static constexpr const char* kMarker = "#vela#";

    static std::shared_ptr<VMChatBuddyCell> create(const ui::Rect& frame = {});

    const std::string& stringValue() const { return m_stringValue; }
    void setStringValue(const std::string& value);
    // -1 mobile only, 0 offline, 1 away, 2 and 4 busy, 3 online.
    int64_t presenceID() const { return m_presenceID; }
    void setPresenceID(int64_t presence);
    const ui::FontRef& font() const { return m_font; }

    // The header word between the markers; nil for a contact row.
    static std::optional<std::string> headerTitle(const std::string& value);
    void drawRect(const ui::Rect& dirtyRect) override;
    void drawInteriorWithFrame(const ui::Rect& frame);
    // Where the whole name shows when it does not fit; the zero rect when it does.
    ui::Rect expansionFrameWithFrame(const ui::Rect& frame) const;

protected:
    explicit VMChatBuddyCell(const ui::Rect& frame);

private:
    // Whether an icon or the dot was drawn.
    bool drawPresence(const ui::Rect& frame);

    std::string m_stringValue;
    int64_t m_presenceID { 0 };
    ui::FontRef m_font;
};

/*
 * Stores the content of one message card on top of the size, message id and hover state that the
 * base cell keeps. Apart from the body's, the setters here only replace a stored value: they
 * neither resize the cell nor ask for a redraw.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "base/Strings.h"
#include "base/Value.h"
#include "ui/AttributedString.h"

// The card of an app or robot message: its kind (app type), title, body
// text with the links in it (body coordinates), action buttons, picture and
// sender.
class VMPTAppIntegrationCell : public VMPTBaseTextAttachmentCell {
public:
    struct BodyLink {
        base::Range range;
        std::string url;
        // Compares range and address together, so the same address linked at two places gives two
        // unequal links.
        bool operator==(const BodyLink&) const = default;
    };

    static constexpr double kWidth = 400;
    static constexpr double kFrameHeight = 60;

    static std::shared_ptr<VMPTAppIntegrationCell> create();

    int appType() const { return m_appType; }
    void setAppType(int type) { m_appType = type; }
    const std::optional<base::Array>& actionArray() const { return m_actionArray; }
    void setActionArray(std::optional<base::Array> actions) { m_actionArray = std::move(actions); }
    const ui::AttributedString& body() const { return m_body; }
    // The card grows with the body's paragraphs.
    void setBody(ui::AttributedString body);
    const std::vector<BodyLink>& bodyURLsInfo() const { return m_bodyURLsInfo; }
    // Stored without a check against the body, so the ranges must fit the text that the card
    // holds.
    void setBodyURLsInfo(std::vector<BodyLink> links) { m_bodyURLsInfo = std::move(links); }
    const std::optional<base::Array>& titleArray() const { return m_titleArray; }
    void setTitleArray(std::optional<base::Array> title) { m_titleArray = std::move(title); }
    const Text& imageURL() const { return m_imageURL; }
    void setImageURL(Text url) { m_imageURL = std::move(url); }
    const Text& jid() const { return m_jid; }
    void setJid(Text jid) { m_jid = std::move(jid); }

protected:
    // A new card reports 400 by 60 from cellSize() until setCellSize() changes it.
    VMPTAppIntegrationCell() : VMPTBaseTextAttachmentCell({ kWidth, kFrameHeight }) { }

private:
    int m_appType { 3 };
    // Unset means that no array was given, which stays distinct from an array without elements.
    std::optional<base::Array> m_actionArray;
    ui::AttributedString m_body;
    std::vector<BodyLink> m_bodyURLsInfo;
    std::optional<base::Array> m_titleArray;
    Text m_imageURL;
    Text m_jid;
};

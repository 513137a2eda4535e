#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"

class VMHyperLinkTextFieldExtend;
using VMHyperLinkTextFieldExtendRef = std::shared_ptr<VMHyperLinkTextFieldExtend>;

// A label whose text carries named links over ranges of it: each link is
// drawn with the link attributes, and a click on its characters sends the
// field's action with the link's name (the field's target handles it). A
// click elsewhere on the text does nothing.
class VMHyperLinkTextFieldExtend : public ui::TextField {
public:
    struct Link {
        std::string name;
        base::Range range;
    };

    static VMHyperLinkTextFieldExtendRef create(const ui::Rect& frame = {});

    // How links are drawn: colour, cursor and underline.
    const ui::TextAttributes& linkAttributes() const { return m_linkAttributes; }
    void setLinkAttributes(const ui::TextAttributes& attributes) { m_linkAttributes = attributes; }
    // Underlined also while the pointer is over the link (the default does not).
    bool underlineOnHover() const { return m_underlineOnHover; }
    void setUnderlineOnHover(bool underline) { m_underlineOnHover = underline; }

    // Sets the text and forgets every link.
    void setLinkedText(const ui::AttributedString& text);
    // Links the first occurrence of `substring` in the text under `name`;
    // false (nothing linked) when the text does not hold it or it is empty.
    bool addLinkForSubstring(const std::string& substring, const std::string& name);
    const std::vector<Link>& links() const { return m_links; }
    // The name of the link at a character index; empty when none.
    std::string linkAtIndex(uint64_t index) const;
    // The name of the link the last click sent; empty before any.
    const std::string& clickedLink() const { return m_clickedLink; }

    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMHyperLinkTextFieldExtend(const ui::Rect& frame);

private:
    ui::AttributedString m_text;
    ui::TextAttributes m_linkAttributes;
    std::vector<Link> m_links;
    std::string m_clickedLink;
    bool m_underlineOnHover { false };
};

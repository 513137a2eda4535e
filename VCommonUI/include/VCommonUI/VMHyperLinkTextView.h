#pragma once

#include <string>
#include <vector>

#include "base/Strings.h"
#include "ui/TextView.h"

class VMHyperLinkTextView;
using VMHyperLinkTextViewRef = std::shared_ptr<VMHyperLinkTextView>;

// A text view with clickable links over ranges of its text: each link is
// drawn in the link colour, underlined, and a click on it opens its address
// in the workspace (unless the delegate takes the click).
class VMHyperLinkTextView : public ui::TextView {
public:
    struct Link {
        std::string url;
        base::Range range;
    };

    static VMHyperLinkTextViewRef create(const ui::Rect& frame = {});

    // Links a range of the text to an address. An empty address, an empty
    // range or one that reaches past the text adds nothing.
    void addUrlbyRange(const std::string& url, base::Range range);
    // Removes every link (attributes and ranges); the text stays.
    void cleanupUrlButton();
    const std::vector<Link>& links() const { return m_links; }
    // The address linked at a character index; empty when none.
    std::string urlAtIndex(uint64_t index) const;

    void mouseDown(const ui::Event& event) override;

protected:
    explicit VMHyperLinkTextView(const ui::Rect& frame);

private:
    std::vector<Link> m_links;
};

#pragma once

#include <memory>
#include <string>

#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/Responder.h"

namespace ui {

// Manages one view, made on first use: view() runs loadView, then viewDidLoad.
// The controller follows its view in the responder chain.
class ViewController : public Responder {
public:
    static std::shared_ptr<ViewController> create();

    ViewRef view();
    void setView(const ViewRef& view);
    bool isViewLoaded() const { return m_view != nullptr; }

    // Makes the view; the default makes an empty one. Overrides call setView.
    virtual void loadView();
    virtual void viewDidLoad() { }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const base::Value& representedObject() const { return m_representedObject; }
    virtual void setRepresentedObject(base::Value object) { m_representedObject = std::move(object); }

    // After the view: its superview, else its window.
    ResponderRef nextResponder() const override;

protected:
    ViewController() = default;

private:
    ViewRef m_view;
    std::string m_title;
    base::Value m_representedObject;
};

} // namespace ui

#pragma once

#include <memory>

#include "ui/Geometry.h"
#include "ui/View.h"

// Windows whose layout is built in code place each view the same way: at a
// frame, under an identifier the controller finds it by, inside its parent.
// Answers the view, so a caller may go on setting it up.
template <class V>
std::shared_ptr<V> VMPlacedSubview(std::shared_ptr<V> view, const ui::Rect& frame, const ui::ViewRef& parent,
                                   const char* identifier)
{
    view->setFrame(frame);
    view->setIdentifier(identifier);
    parent->addSubview(view);
    return view;
}

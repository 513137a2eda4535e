#pragma once

#include "ui/View.h"

// The row between the exception groups or contacts and the others in the
// notification exception lists: white, with a light grey line.
//
// Not built yet: declared for the notification contacts sheet, which leaves
// its separator row empty until the group exceptions window brings it.
class VMGroupSettingSeparatorView : public ui::View {
protected:
    using ui::View::View;
};

#pragma once
// The field formats as the viewer reads them: the shared record with the
// viewer's own defaults (smaller headings and price, no style word for the
// background), and no background colour in any opening tag.
#include "items/RecFX.h"

#include <memory>

namespace viewer {

class ViewerRecFX : public RecFX
{
public:
    explicit ViewerRecFX(RecordList& records);
    static const std::array<wxString, kFieldCount>& ViewerDefaults();
    // For the page writer's layouts.
    static std::unique_ptr<RecFX> Make(RecordList& records);
};

}  // namespace viewer

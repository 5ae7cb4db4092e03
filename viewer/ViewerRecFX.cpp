/*
 * Supplies the shared field record with the viewer's own default formats, through the constructor
 * or through Make.
 */
#include "viewer/ViewerRecFX.h"

namespace viewer {

const std::array<wxString, RecFX::kFieldCount>& ViewerRecFX::ViewerDefaults()
{
    // Built at the first call and kept, so the returned reference stays valid until the program
    // ends.
    static const std::array<wxString, kFieldCount> defaults{
        "HC|5|norm|0000FF", "SC|4|norm|0000FF", "ST|2|norm|000000", "BT|2|norm|000000", "PT|2|norm|FF0000",
        "RF|1|norm|000000", "CM|1|norm|000000", "BO|1|norm|000000", "BP|2|norm|000000", "BG|2| |FFFFFE",
    };
    return defaults;
}

ViewerRecFX::ViewerRecFX(RecordList& records) : RecFX(records, ViewerDefaults(), false) {}

std::unique_ptr<RecFX> ViewerRecFX::Make(RecordList& records)
{
    return std::make_unique<ViewerRecFX>(records);
}

}  // namespace viewer

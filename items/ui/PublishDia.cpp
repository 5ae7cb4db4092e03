/*
 * Offers the catalog outputs as buttons, each running a function the caller supplied in Outputs.
 * Running an output does not close the dialog, so several can be made before "Done" ends it.
 */
#include "items/ui/PublishDia.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

CPublishDia::CPublishDia(Outputs outputs, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Publish Catalog"), m_outputs(std::move(outputs))
{
    auto* top = platform::BeginDialog(this, "Select your catalog output.", "Options for E-Catalogs only.");
    platform::FinishDialog(this, top,
                           {{IDC_CD, "Create an Auto-Launch Catalog CD", wxART_CDROM, platform::kItemHover},
                            {IDC_HARDDRIVE, "Create a Preview Catalog\non your Hard Drive.",
                             wxART_HARDDISK, platform::kItemHover},
                            {IDC_HTML, "Create a HTML Based Catalog.", wxART_HELP_PAGE, platform::kItemHover},
                            {wxID_CANCEL, "Done", wxART_TICK_MARK, platform::kItemHover,
                             buttontips::kFinish}}, wxVERTICAL);
    // The pointers refer to the m_outputs members, which live as long as the dialog; the
    // constructor's parameter has been moved from by now.
    const std::pair<int, std::function<void()>*> outputsById[] = {
        {IDC_CD, &m_outputs.catalogOnCd},
        {IDC_HARDDRIVE, &m_outputs.catalogOnHardDrive},
        {IDC_HTML, &m_outputs.htmlFromKeywordIndex},
    };
    for (const auto& [id, output] : outputsById) {
        // An output without a function gets a disabled button. FindWindow needs the buttons to
        // exist, so this follows FinishDialog.
        FindWindow(id)->Enable(static_cast<bool>(*output));
        Bind(wxEVT_BUTTON, [output](wxCommandEvent&) {
            if (*output)
                (*output)();
        }, id);
    }
}

#include "items/ui/PublishDia.h"
#include "items/ui/ItemDialogKit.h"
#include "platform/ui/DialogKit.h"

CPublishDia::CPublishDia(Outputs outputs, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Publish Catalog"), m_outputs(std::move(outputs))
{
    auto* top = itemdialog::Begin(this, "Select your catalog output.", "Options for E-Catalogs only.");
    itemdialog::End(this, top, {{IDC_CD, "Create an Auto-Launch Catalog CD", "", wxART_CDROM},
                                {IDC_HARDDRIVE, "Create a Preview Catalog\non your Hard Drive.", "", wxART_HARDDISK},
                                {IDC_HTML, "Create a HTML Based Catalog.", "", wxART_HELP_PAGE},
                                {wxID_CANCEL, "Done", "Click this button to finish.", wxART_TICK_MARK}},
                    wxVERTICAL);
    const std::pair<int, std::function<void()>*> outputsById[] = {
        {IDC_CD, &m_outputs.catalogOnCd},
        {IDC_HARDDRIVE, &m_outputs.catalogOnHardDrive},
        {IDC_HTML, &m_outputs.htmlFromKeywordIndex},
    };
    for (const auto& [id, output] : outputsById) {
        FindWindow(id)->Enable(static_cast<bool>(*output));
        Bind(wxEVT_BUTTON, [output](wxCommandEvent&) {
            if (*output)
                (*output)();
        }, id);
    }
}

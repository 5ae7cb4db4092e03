/*
 * Lets the user browse a fixed template table and stores the chosen index through the host.
 * ShowModal starts from the host's index, Preview follows every change of the list and derives the
 * number, path and picture, and OnOk writes the index back. The list position, the table index and
 * the host's index are the same zero-based number, while m_templateNumber is one higher.
 */
#include "items/ui/TempSelectDia.h"
#include "catalog/ui/ButtonTips.h"
#include "items/TitleScreenHost.h"
#include "platform/ui/DialogKit.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// The position of an entry is the value the host stores, so reordering the table changes what a
// stored index means. The colours in StillFor and the bound in ShowModal depend on the same
// sixteen entries.
const CTempSelectDia::Template CTempSelectDia::kTemplates[16] = {
    // The animated screens are shipped as stills of their own.
    {"CD Catalog Animation 1", "Welcome1.jpg"},   {"CD Catalog Animation 2", "Welcome2.jpg"},
    {"CD Catalog Animation Black", "WelcomeBlack.jpg"}, {"Jewerly Catalog Animation", "Jewerly1.jpg"},
    {"Basic Welcome", "Title1.jpg"},              {"Deep Blue Sky", "Title2.jpg"},
    {"Desert", "Title3.jpg"},                     {"Red Sun Left", "Title6.jpg"},
    {"Red Sun Right", "Title7.jpg"},              {"Blue Tin Stripes", "Title8.jpg"},
    {"Purple Tin Stripes", "Title9.jpg"},         {"Amber Sky", "Title10.jpg"},
    {"Purple Sky", "Title11.jpg"},                {"Green Sky", "Title12.jpg"},
    {"Acqua Sky", "Title13.jpg"},                 {"Basic Purple", "Title14.jpg"},
};

namespace {
const wxSize kPreviewSize(320, 200);

// A still of our own for a template: a band of its colour with its name.
wxBitmap StillFor(int index)
{
    // One colour per template, in the order of kTemplates.
    static const unsigned long colours[16] = {
        0x203080, 0x304090, 0x101010, 0x806020, 0x5070b0, 0x1a2f6b, 0xc09050, 0xb03020,
        0xb04020, 0x4060a0, 0x704090, 0xd09030, 0x603080, 0x308040, 0x30a0b0, 0x503070,
    };
    wxBitmap still(kPreviewSize);
    wxMemoryDC dc(still);
    const unsigned long c = colours[index];
    // Splits 0xRRGGBB into its bytes: 0x203080 gives red 32, green 48, blue 128.
    const wxColour base((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
    dc.GradientFillLinear(wxRect(kPreviewSize), base, base.ChangeLightness(160), wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawLabel(CTempSelectDia::kTemplates[index].text, wxRect(kPreviewSize), wxALIGN_CENTER);
    // The bitmap must be released from the DC before it is returned and used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return still;
}
}  // namespace

CTempSelectDia::CTempSelectDia(ITitleScreenHost& host, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Title Screen Template Selection"), m_host(host)
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Selection:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_selection = new wxChoice(this, IDC_SELECTION);
    for (const Template& t : kTemplates)
        m_selection->Append(t.text);
    row->Add(m_selection, 1);
    top->Add(row, 0, wxALL | wxEXPAND, 10);
    m_preview = new wxStaticBitmap(this, IDC_PREVIEW, wxBitmap(kPreviewSize));
    top->Add(m_preview, 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_HORIZONTAL, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Save the above selection as\nyour CD catalog title", wxArtID(), platform::kItemHover,
                             buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    m_selection->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Preview(); });
    Bind(wxEVT_BUTTON, &CTempSelectDia::OnOk, this, wxID_OK);
}

int CTempSelectDia::ShowModal()
{
    const int index = m_host.GetTitleTemplateIndex();
    // An index outside 0 to 15 selects nothing, so a fresh dialog opens with the blank picture.
    if (index >= 0 && index < 16)
        m_selection->SetSelection(index);
    // Called by hand because SetSelection sends no wxEVT_CHOICE.
    Preview();
    return wxDialog::ShowModal();
}

void CTempSelectDia::Preview()
{
    const int sel = m_selection->GetSelection();
    if (sel == wxNOT_FOUND)
        return;
    // Keeps 0 free to mean that nothing was chosen: "Basic Welcome" at index 4 becomes number 5,
    // and OnOk turns it back into 4.
    m_templateNumber = sel + 1;
    // The path names the template's own file, but the picture shown is drawn by StillFor and does
    // not read it. Number and path change while browsing, even if Cancel follows; the host changes
    // only in OnOk.
    m_templatePath = wxFileName(m_host.GetTemplatesFolder(), kTemplates[sel].file).GetFullPath();
    m_preview->SetBitmap(StillFor(sel));
}

void CTempSelectDia::OnOk(wxCommandEvent&)
{
    // A stored index that selected nothing stays as it was.
    if (m_templateNumber > 0)
        m_host.SetTitleTemplateIndex(m_templateNumber - 1);
    platform::EndDialog(this, wxID_OK);
}

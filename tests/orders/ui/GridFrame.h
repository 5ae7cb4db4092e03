#pragma once
// A top-level window hosting one grid as the price table does: it owns the
// cell texts, answers the grid's questions, logs each notification with the
// record as it arrived, and can paint the grid into a bitmap.
#include "orders/ui/VirtualGridCtrl.h"
#include "tests/support/GuiTest.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <vector>

namespace gridui {

struct Logged
{
    int code;
    int mask;
    int col;
    int row;
    wxString text; // the record's text as the owner received it
};

class GridFrame : public wxFrame, public VirtualGridOwner
{
public:
    explicit GridFrame(const wxSize& client = wxSize(420, 200))
        : wxFrame(nullptr, wxID_ANY, "Grid", wxDefaultPosition, wxDefaultSize)
    {
        other = new wxTextCtrl(this, wxID_ANY, "", wxPoint(0, client.y + 4), wxSize(80, 28));
        grid = new CVirtualGridCtrl(this, 1215, wxPoint(0, 0), client);
        SetClientSize(client.x, client.y + 40);
        Show();
        guitest::Yield(50);
    }
    ~GridFrame() override = default;

    long OnGridNotify(NMVGRIDCELL& r) override
    {
        log.push_back({r.hdr.code, r.mask, r.col, r.row, r.text});
        if (r.hdr.code == VGN_GETCELLINFO && (r.mask & VGCI_TEXT)) {
            auto it = texts.find({r.row, r.col});
            if (it != texts.end())
                r.text = it->second;
        }
        if (r.hdr.code == VGN_GETCELLINFO && (r.mask & VGCI_COLORS)) {
            // The price table's striped rows.
            r.dc->SetTextBackground(r.row % 2 ? wxColour(244, 220, 176) : wxColour(255, 255, 242));
            r.dc->SetTextForeground(*wxBLACK);
        }
        if (r.hdr.code == VGN_SETCELLTEXT) {
            applied.push_back(r.text);
            texts[{r.row, r.col}] = reformat ? reformat(r.text) : r.text;
            r.text = texts[{r.row, r.col}];
        }
        if (answer)
            return answer(r);
        return 0;
    }

    // The price table's shape: n right-aligned 90 px columns under one
    // title section, `rows` rows, selection and editing on.
    void BuildPriceTable(int n, int rows)
    {
        for (int i = 0; i < n; ++i) {
            grid->AddColumn("", 90, 1);
            grid->GetColumn(i)->SetTabStop(true);
        }
        CGridHeaderSection* title = grid->GetHeader().GetSections().GetSection(0);
        title->SetCaption("Price Table Setup");
        title->SetAlignment(2);
        for (int i = 0; i < n; ++i) {
            CGridHeaderSection* sub = title->AddSubSection();
            sub->SetCaption(wxString::Format("Heading %d", i + 1));
            sub->SetAlignment(2);
        }
        for (int r = 1; r <= rows; ++r)
            grid->SetRowCount(r);
        grid->GetHeader().SynchronizeSections();
        grid->SetAlwaysSelected(true);
        grid->SetAllowSelect(true);
        grid->SetCellSelected(true);
        grid->SetAllowEdit(true);
    }

    // The grid painted into a bitmap first filled with `under`.
    wxImage Render(const wxColour& under = wxColour(255, 0, 255))
    {
        const wxSize size = grid->GetClientSize();
        wxBitmap bitmap(size.x, size.y);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(under));
            dc.Clear();
            grid->Paint(dc);
        }
        return bitmap.ConvertToImage();
    }

    int Count(int code, int mask = -1, int col = -2, int row = -2) const
    {
        int n = 0;
        for (const Logged& l : log)
            if (l.code == code && (mask < 0 || l.mask == mask) && (col == -2 || l.col == col) &&
                (row == -2 || l.row == row))
                ++n;
        return n;
    }

    CVirtualGridCtrl* grid = nullptr;
    wxTextCtrl* other = nullptr;
    std::vector<Logged> log;
    std::map<std::pair<int, int>, wxString> texts;
    std::vector<wxString> applied;
    std::function<wxString(const wxString&)> reformat;
    std::function<long(NMVGRIDCELL&)> answer;
};

inline wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Destroys the frame at the end of a test.
struct FrameHolder
{
    explicit FrameHolder(const wxSize& client = wxSize(420, 200)) : frame(new GridFrame(client)) {}
    ~FrameHolder()
    {
        frame->Destroy();
        guitest::Yield(20);
    }
    GridFrame* operator->() const { return frame; }
    GridFrame* frame;
};

} // namespace gridui

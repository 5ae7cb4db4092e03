/*
 * Reads tips line by line from a text file and paints the current one on a panel, with a button
 * that moves to the next. The constructor opens the file, seeks to the offset kept in the profile
 * and loads a tip; the destructor stores the offset reached. GetNextTipString does the reading for
 * both the constructor and the button, wraps at the end of the file and sets m_bNoTip when a tip
 * cannot be found. A null m_pTipFile means the file could not be opened, and the other methods
 * test for it.
 */
#include "app/ui/TipDlg.h"
#include "catalog/AppProfile.h"
#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/wrapsizer.h>

#include <ctime>
#include <string>

const wxString CTipDlg::kSection = "Tip";
const wxString CTipDlg::kProblemReading = "Problems Reading Tip File";
const wxString CTipDlg::kNoFile = "Tips file does not exist in the prescribed directory";

namespace {

constexpr int kMargin = 10;
constexpr int kBandWidth = 60;

void ShowProblem()
{
    wxMessageBox(CTipDlg::kProblemReading, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
                 wxOK | wxICON_EXCLAMATION, platform::DialogParent());
}

// One line of the file without its line end; false at the end of the file
// or on a read error.
bool ReadLine(FILE* file, std::string& line)
{
    line.clear();
    // An int, not a char, so that a byte of value 0xFF is not taken for EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        if (c == '\n')
            return true;
        line += static_cast<char>(c);
    }
    // A last line without a newline still counts as a line; the call after it reads nothing and
    // returns false. A blank line within the file returns true with empty text, which keeps it
    // distinct from the end.
    return !line.empty() && !std::ferror(file);
}

wxString Decode(const std::string& bytes)
{
    // The file is opened in binary mode, so a line ending in CR LF still carries its CR here.
    std::string text = bytes;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, and the line is then read
    // as Windows-1252. For example, "caf" followed by the single byte E9 is invalid UTF-8 and
    // becomes "café" in the second step.
    wxString s = wxString::FromUTF8(text.data(), text.size());
    if (s.empty() && !text.empty())
        s = wxString(text.data(), wxCSConv(wxFONTENCODING_CP1252), text.size());
    return s;
}

wxFont TipFont(int pixelHeight, bool bold, const wxString& face)
{
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS).FaceName(face).Bold(bold));
    // A width of 0 leaves the character width to the font; only the height is fixed, in pixels.
    font.SetPixelSize(wxSize(0, pixelHeight));
    return font;
}

// Draws text wrapped at word boundaries inside a rectangle.
void DrawWrapped(wxDC& dc, const wxString& text, const wxRect& rect)
{
    // Words are gathered into a line until the next one would make it too wide; then the line is
    // drawn and that word starts a new one. If "Press F5" fits but "Press F5 to" does not, "Press
    // F5" is drawn and "to" is carried down. The last line is drawn after the loop.
    int y = rect.y;
    const int lineHeight = dc.GetCharHeight();
    wxString line;
    wxString rest = text;
    while (!rest.empty() && y + lineHeight <= rect.GetBottom() + lineHeight) {
        wxString word = rest.BeforeFirst(' ');
        rest = rest.Contains(' ') ? rest.AfterFirst(' ') : wxString();
        const wxString candidate = line.empty() ? word : line + " " + word;
        // A single word wider than the rectangle is accepted as a line of its own and is not
        // split; without the empty test a blank line would be drawn before it.
        if (!line.empty() && dc.GetTextExtent(candidate).x > rect.width) {
            dc.DrawText(line, rect.x, y);
            y += lineHeight;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        dc.DrawText(line, rect.x, y);
}

}

wxString CTipDlg::DefaultTipsFile()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPathWithSep() + "Tips.tip";
}

wxString CTipDlg::DateText(time_t when)
{
    // Fixed English names keep the text independent of the locale. The constructor compares it
    // with the stored stamp, so a change of format would make an unchanged file look replaced.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm t{};
    localtime_r(&when, &t);
    return wxString::Format("%s %s %2d %02d:%02d:%02d %d", days[t.tm_wday % 7],
                            months[t.tm_mon % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                            t.tm_year + 1900);
}

CTipDlg::CTipDlg(wxWindow* parent, const wxString& tipsFile)
    : wxDialog(platform::DialogParent(parent), IDD, "Moxaria: Tip of the Day", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    // The profile holds the opposite of m_bStartup: 0 or no entry means tips are shown, 1 means
    // they are not. OnOk inverts it again when storing.
    m_bStartup = !appprofile::GetProfileInt(kSection, "StartUp", 0);
    long position = appprofile::GetProfileInt(kSection, "FilePos", 0);

    auto* top = new wxBoxSizer(wxVERTICAL);
    m_frame = new wxPanel(this, IDC_FRAME, wxDefaultPosition, wxSize(420, 200),
                          wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE);
    // wxAutoBufferedPaintDC requires this background style, which also stops the system from
    // erasing the panel before OnPaintTip draws it.
    m_frame->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_frame->Bind(wxEVT_PAINT, &CTipDlg::OnPaintTip, this);
    top->Add(m_frame, 1, wxALL | wxEXPAND, kMargin);
    wxSizer* row = platform::CreateButtonRow(this, {{IDC_NEXTTIP, "Next tip", wxART_GO_FORWARD},
                                                    {wxID_OK, "OK"}});
    m_startupBox = new wxCheckBox(this, IDC_STARTUP, "&Show tips on startup");
    row->Prepend(m_startupBox, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, platform::kDialogBorder);
    SetSizerAndFit(top);
    // Escape and the close box leave without storing the start-up choice.
    platform::EscapeCancels(this);
    Bind(wxEVT_BUTTON, &CTipDlg::OnNextTip, this, IDC_NEXTTIP);
    Bind(wxEVT_BUTTON, &CTipDlg::OnOk, this, wxID_OK);

    const wxString path = tipsFile.empty() ? DefaultTipsFile() : tipsFile;
    // Binary mode keeps offsets as plain byte counts, so a stored ftell value can be given to
    // fseek in a later run.
    m_pTipFile = std::fopen(path.fn_str(), "rb");
    if (!m_pTipFile) {
        m_tipText = kNoFile;
        FindWindow(IDC_NEXTTIP)->Disable();
        return;
    }
    // A replaced file starts again from its first tip.
    const wxString stamp = DateText(wxFileName(path).GetModificationTime().GetTicks());
    // The stamp is written at once, so the restart happens only on the first opening after the
    // change.
    if (stamp != appprofile::GetProfileString(kSection, "TimeStamp")) {
        position = 0;
        appprofile::WriteProfileString(kSection, "TimeStamp", stamp);
    }
    // A negative offset or a failed seek leaves the tip empty after the message. An offset beyond
    // the end is usually accepted by fseek; the first read then fails and GetNextTipString wraps
    // to the start.
    if (position < 0 || std::fseek(m_pTipFile, position, SEEK_SET) != 0)
        ShowProblem();
    else
        GetNextTipString(m_tipText);
    if (m_bNoTip)
        FindWindow(IDC_NEXTTIP)->Disable();
}

CTipDlg::~CTipDlg()
{
    if (m_pTipFile) {
        // The offset lies just behind the last line read, so the next showing begins with the tip
        // after it. It is stored however the dialog was closed, unlike the start-up choice.
        appprofile::WriteProfileInt(kSection, "FilePos", static_cast<int>(std::ftell(m_pTipFile)));
        std::fclose(m_pTipFile);
        m_pTipFile = nullptr;
    }
}

int CTipDlg::ShowModal()
{
    if (!m_pTipFile) {
        wxBell();
        return wxID_OK;
    }
    m_startupBox->SetValue(m_bStartup != 0);
    CentreOnScreen();
    return wxDialog::ShowModal();
}

void CTipDlg::GetNextTipString(wxString& tip)
{
    tip.clear();
    // A file with no tip line at all would be read round and round: after
    // one full pass the reader gives up with one message.
    bool wrapped = false;
    std::string line;
    for (;;) {
        if (!ReadLine(m_pTipFile, line)) {
            // fseek clears the end-of-file mark but not the error mark, and ReadLine checks the
            // error mark on an unterminated last line.
            std::clearerr(m_pTipFile);
            if (wrapped || std::fseek(m_pTipFile, 0, SEEK_SET) != 0) {
                m_bNoTip = true;
                ShowProblem();
                return;
            }
            wrapped = true;
            continue;
        }
        // Blank lines, indented lines and lines starting with ";" are not tips. With the lines ";
        // head", "Tip A" and "Tip B", the call after "Tip B" meets the end, rewinds, skips ";
        // head" and returns "Tip A". The empty test must come first because the others look at
        // line[0].
        if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';' ||
            line[0] == '\r')
            continue;
        tip = Decode(line);
        return;
    }
}

void CTipDlg::OnNextTip(wxCommandEvent&)
{
    if (!m_pTipFile || m_bNoTip)
        return;
    GetNextTipString(m_tipText);
    if (m_bNoTip)
        FindWindow(IDC_NEXTTIP)->Disable();
    // The tip is painted text, not a control, so the panel has to be repainted to show the new
    // one.
    m_frame->Refresh();
}

void CTipDlg::OnOk(wxCommandEvent&)
{
    m_bStartup = m_startupBox->GetValue() ? 1 : 0;
    appprofile::WriteProfileInt(kSection, "StartUp", m_bStartup ? 0 : 1);
    platform::EndDialog(this, wxID_OK);
}

void CTipDlg::OnPaintTip(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(m_frame);
    const wxSize size = m_frame->GetClientSize();
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(window));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(wxBrush(shadow));
    dc.DrawRectangle(0, 0, kBandWidth - kMargin, size.y);

    const wxBitmap bulb = wxArtProvider::GetBitmap(wxART_TIP, wxART_MESSAGE_BOX, wxSize(32, 32));
    // The band is 60 - 10 = 50 wide, so a 32-pixel bulb is centred with 9 on each side.
    const wxPoint bulbAt((kBandWidth - kMargin - 32) / 2, kMargin);
    dc.DrawBitmap(bulb, bulbAt, true);

    const int tipLeft = kBandWidth;
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetFont(TipFont(22, true, "Times"));
    dc.DrawText("Did you know...", tipLeft, bulbAt.y);
    // The rule lies below the bulb at 10 + 32 + 6 = 48, and the tip starts at 58. In a client area
    // of 420 by 200 the tip gets a rectangle 420 - 60 - 10 = 350 wide and 200 - 48 - 20 = 132
    // high.
    const int lineY = bulbAt.y + 32 + 6;
    dc.SetBrush(wxBrush(shadow));
    dc.DrawRectangle(kBandWidth - kMargin, lineY, size.x, 1);

    dc.SetFont(TipFont(16, false, "Arial"));
    DrawWrapped(dc, m_tipText,
                wxRect(tipLeft, lineY + kMargin, size.x - tipLeft - kMargin,
                       size.y - lineY - 2 * kMargin));
}

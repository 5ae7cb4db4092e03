// Draws the 18x18 tool bar button pictures into resources/toolbar/<command>.png.
// Build and run once under X (xvfb-run):
//   g++ scripts/toolbar-pictures.cpp $(wx-config --cxxflags --libs) -o /tmp/tbpics
//   xvfb-run -a /tmp/tbpics resources/toolbar
#include <wx/wx.h>
#include <wx/graphics.h>

// The id becomes the file name, so 32780 ends up in 32780.png. The colour is packed as 0xRRGGBB.
struct Pic { int id; const char* glyph; unsigned colour; };

// A short sign per command; the colour groups related commands.
static const Pic kPics[] = {
    {32780, "Wz", 0x2E7D32}, {32930, "Ix", 0x1565C0}, {32787, "?", 0x1565C0},
    {32785, "Pp", 0x6A1B9A}, {32771, "X", 0xC62828}, {32781, "Op", 0xEF6C00},
    {32782, "Sv", 0xEF6C00}, {32783, "+", 0x2E7D32}, {32812, "Bk", 0x00838F},
    {32898, "Cc", 0x6A1B9A}, {32784, "Ec", 0x6A1B9A}, {32786, "Sc", 0x00838F},
    {32788, "CD", 0x37474F}, {57607, "Pr", 0x37474F}, {32917, "<", 0x455A64},
    {32918, ">", 0x455A64}, {32947, "W>", 0x2E7D32}, {57601, "Op", 0xEF6C00},
    {57604, "S+", 0xEF6C00}, {32799, "Aq", 0x00838F}, {32954, "HD", 0x37474F},
    {32922, "Ps", 0x4E342E}, {32927, "Ap", 0x4E342E}, {32936, "Pg", 0x4E342E},
    {32942, "||", 0x455A64}, {32810, "Mv", 0xAD1457}, {32802, "Mi", 0xAD1457},
    {32808, "M", 0xAD1457}, {32809, "U", 0xAD1457}, {32903, "Lb", 0x283593},
    {32919, "@", 0x283593}, {32891, "Rn", 0x283593}, {32815, "Ra", 0x283593},
    {32856, "Rs", 0x283593}, {42781, "Mg", 0xEF6C00}, {32892, "Oc", 0x4E342E},
    {32900, "Dc", 0x4E342E}, {32962, "Tc", 0x4E342E}, {32811, "Dm", 0xC62828},
    {42780, "Di", 0xC62828}, {42786, "Dc", 0xC62828}, {32860, "Rm", 0xC62828},
    {32862, "Re", 0xC62828}, {32865, "Vd", 0x37474F}, {32772, "Nc", 0x2E7D32},
    {57600, "Ni", 0x2E7D32}, {32778, "Of", 0xF9A825}, {32908, "Vo", 0xF9A825},
    {32909, "Ct", 0xF9A825}, {32807, "Co", 0xF9A825}, {42793, "Od", 0x1565C0},
    {32854, "v", 0x1565C0}, {32855, "^", 0x1565C0}, {32805, "Z+", 0x1565C0},
    {32806, "Z-", 0x1565C0}, {32794, "Ex", 0x1565C0}, {32795, "Cl", 0x1565C0},
    {32885, "Rf", 0x1565C0}, {32896, "In", 0x1565C0},
};

// A program without a window: all the drawing happens in OnInit, because wxWidgets must be
// initialised before images and fonts can be used.
class App : public wxApp
{
public:
    bool OnInit() override
    {
        // Saving as PNG needs the PNG handler, which is registered here.
        wxInitAllImageHandlers();
        const wxString folder = argc > 1 ? argv[1] : wxString("resources/toolbar");
        for (const Pic& p : kPics) {
            wxImage img(18, 18);
            img.InitAlpha();
            // One alpha byte per pixel, all zero: the picture starts transparent, so the corners
            // outside the rounded rectangle stay clear.
            memset(img.GetAlpha(), 0, 18 * 18);
            wxGraphicsContext* gc = wxGraphicsContext::Create(img);
            // Unpacks the three bytes: 0x2E7D32 gives red 46, green 125, blue 50.
            const wxColour c((p.colour >> 16) & 0xFF, (p.colour >> 8) & 0xFF, p.colour & 0xFF);
            gc->SetBrush(wxBrush(c));
            gc->SetPen(wxPen(c.ChangeLightness(70)));
            // The half pixel offset centres a one pixel outline on the pixels: it runs from 0.5 to
            // 17.5, the middles of the first and last of the 18.
            gc->DrawRoundedRectangle(0.5, 0.5, 17, 17, 3.5);
            const wxString glyph = p.glyph;
            // Two signs get 6 points and a single one 9, so that both fit the button.
            wxFont font(wxFontInfo(glyph.length() > 1 ? 6 : 9).Bold().Family(wxFONTFAMILY_SWISS));
            gc->SetFont(font, *wxWHITE);
            double w, h;
            gc->GetTextExtent(glyph, &w, &h);
            gc->DrawText(glyph, (18 - w) / 2, (18 - h) / 2);
            // The context draws into the image for certain only once it is destroyed, so this must
            // come before SaveFile.
            delete gc;
            img.SaveFile(wxString::Format("%s/%d.png", folder, p.id), wxBITMAP_TYPE_PNG);
        }
        // False ends the program here, before an event loop starts.
        return false;
    }
};
wxIMPLEMENT_APP(App);

// The shopping-cart code template dialog, answered as a user would.
#include "orders/ui/PriceCodeDia.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/statbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

// Opens the cart code template dialog and checks its texts, then how the template passes between
// m_code and the edit box. m_code is set before ShowModal, appears in the box, and is written back
// on OK but left alone on Cancel. The lambdas run while the dialog is open, and the value they
// return becomes the result of ShowModal.
TEST(PriceCodeDia, TextsOfTheDialog)
{
    CPriceCodeDia dlg;
    EXPECT_EQ(dlg.GetTitle(), "HTML Shopping Cart Code Template");
    EXPECT_EQ(dlg.m_header->GetHeaderTitle(), "Enter the HTML code for your on-line shopping cart");
    EXPECT_EQ(dlg.m_header->GetDescription(), "You this shopping cart will appear on all your items with a price");
    EXPECT_EQ(dlg.m_header->GetBandColour(), wxColour(100, 182, 254));
    EXPECT_EQ(dlg.FindWindow(wxID_OK)->GetToolTipText(), "Save all page sequencing and exit");
    EXPECT_EQ(dlg.FindWindow(wxID_CANCEL)->GetToolTipText(), "Exit without saving the changes.");
    EXPECT_TRUE(wxDynamicCast(dlg.FindWindowByLabel("Explaination", &dlg), wxStaticBox));
    for (const char* text : {"Enter your HTML Shopping cart code template below.  Acceptable variables are:",
                             "[   %PRICE,   %ITEMNUMBER,   %HEADING   %LABEL ] "})
        EXPECT_TRUE(dlg.FindWindowByLabel(text, &dlg)) << text;
    EXPECT_EQ(dlg.FindWindow(CPriceCodeDia::IDC_TEMPLATE), dlg.m_templateEdit);
    EXPECT_TRUE(dlg.m_templateEdit->IsMultiLine());
}

TEST(PriceCodeDia, LineBreaksStayAndCancelKeepsTheTemplate)
{
    CPriceCodeDia dlg;
    dlg.m_code = "<form>\n%PRICE\n</form>";
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPriceCodeDia>([](CPriceCodeDia& d) {
        EXPECT_EQ(d.m_templateEdit->GetValue(), "<form>\n%PRICE\n</form>");
        // ChangeValue replaces the text without sending a text event; Cancel below must then leave
        // m_code as it was.
        d.m_templateEdit->ChangeValue("nothing kept");
        return Press(d, wxID_CANCEL);
    }));
    EXPECT_EQ(dlg.m_code, "<form>\n%PRICE\n</form>");

    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPriceCodeDia>([](CPriceCodeDia& d) {
        // The quotes and the closing line break must come back unchanged, so OK may not trim the
        // text.
        d.m_templateEdit->ChangeValue("<a href=\"x?p=%PRICE\">\n%LABEL</a>\n");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_code, "<a href=\"x?p=%PRICE\">\n%LABEL</a>\n");
}

TEST(PriceCodeDia, DoubleClickOnOkIsOk)
{
    CPriceCodeDia dlg;
    int result = 0;
    wxTEST_DIALOG(result = dlg.ShowModal(), Answer<CPriceCodeDia>([](CPriceCodeDia& d) {
        // Cleared first, so that the wxID_OK read back below can come from the double-click alone.
        d.SetReturnCode(0);
        // An empty template is a valid answer: OK stores it.
        d.m_templateEdit->ChangeValue("");
        wxMouseEvent dclick(wxEVT_LEFT_DCLICK);
        wxWindow* ok = d.FindWindow(wxID_OK);
        dclick.SetEventObject(ok);
        ok->ProcessWindowEvent(dclick);
        return d.GetReturnCode();
    }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.m_code, "");
}

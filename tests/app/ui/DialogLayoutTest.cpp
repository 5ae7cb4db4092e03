// Every dialog class of the program, found in its headers at build time:
// each closes with the one standard button row (OK and Cancel at the bottom
// right, the standard border away from the dialog's edges, OK the default
// button), opens with its first text field focused, and Enter in that field
// presses the default button.
#include "app/ui/AboutDlg.h"
#include "app/ui/AddToolDia.h"
#include "app/ui/Introduction.h"
#include "app/ui/ManualRemove.h"
#include "app/ui/ReOrderSubCat.h"
#include "app/ui/ReorderCat.h"
#include "catalog/ui/RepDia.h"
#include "app/ui/ScanDia.h"
#include "app/ui/ThumbNail.h"
#include "app/ui/TipDlg.h"
#include "app/ui/VerifyDio1.h"
#include "app/ui/VideoDia.h"
#include "catalog/ui/ChoiceDio.h"
#include "catalog/ui/D3DownDia.h"
#include "catalog/ui/Decision.h"
#include "catalog/ui/DeleteDia.h"
#include "catalog/ui/SearchDia.h"
#include "catalog/ui/SectionColor.h"
#include "design/ui/AdvancePage.h"
#include "design/ui/BGPictureDia.h"
#include "design/ui/ColorPropDia.h"
#include "design/ui/CreditCards.h"
#include "design/ui/PageDialog.h"
#include "design/ui/PageHeaderDia.h"
#include "design/ui/PageStlye.h"
#include "design/ui/PrintChoice.h"
#include "design/ui/ROPrintDia.h"
#include "design/ui/SQuestDia.h"
#include "design/ui/SetPrintDia.h"
#include "items/CateIntro.h"
#include "items/ui/AddSubDia.h"
#include "items/ui/CLoadScanDia.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/CatDialog.h"
#include "items/ui/CateIntroDlg.h"
#include "items/ui/ChangeSubCatName.h"
#include "items/ui/ColorPicker.h"
#include "items/ui/CustEdit.h"
#include "items/ui/DisplayStyle.h"
#include "items/ui/DisplayPreview.h"
#include "items/ui/EditDialog.h"
#include "items/ui/ImportSelect.h"
#include "items/ui/IndexDia.h"
#include "items/ui/IntroBoxCD.h"
#include "items/ui/NewAIDialog.h"
#include "items/ui/PathDio.h"
#include "items/ui/ProjectDia.h"
#include "items/ui/PublishDia.h"
#include "items/ui/RanameVia.h"
#include "items/ui/RenameOneFile.h"
#include "items/ui/Rlabel.h"
#include "items/ui/TempSelectDia.h"
#include "items/ui/WebLinkDia.h"
#include "items/ui/WizContinue.h"
#include "orders/ui/PriceCodeDia.h"
#include "orders/ui/PriceOptionDia.h"
#include "orders/ui/PriceTable.h"
#include "orders/ui/ShopCartListDia.h"
#include "orders/ui/ShopDia.h"
#include "orders/ui/ShippingDia.h"
#include "orders/ui/SumSelectDia.h"
#include "orders/ui/SummeryDia.h"
#include "pages/ui/HTMLDia.h"
#include "pages/ui/HTMLHeader.h"
#include "pages/ui/InformationDia.h"
#include "pages/PageViewValues.h"
#include "platform/ui/DialogKit.h"
#include "publish/ui/CatalogCDDlg.h"
#include "publish/ui/CSVImport2.h"
#include "publish/ui/CVSImport1.h"
#include "publish/ui/MailConfigurationDlg.h"
#include "publish/ui/MailDlg.h"
#include "publish/ui/PreFixDia.h"
#include "publish/ui/PrefDialog.h"
#include "publish/ui/PrefMain.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/DialogWalk.h"
#include "tests/support/RealInput.h"
#include "tests/support/NoSecretService.h"

#include <wx/textctrl.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

// Every class of the program's headers derived from a dialog base, listed by
// the build from the sources.
const char* const kDialogClasses[] = {
#include "DialogClasses.inc"
};

using dialogwalk::Closing;
using dialogwalk::DialogCase;

class DialogWalk : public MainViewTest
{
protected:
    // Every dialog of the program, made as the program makes it.
    std::vector<DialogCase> Cases()
    {
        // The mail dialog reads and writes its settings, the password with them.
        UseNoSecretService();
        auto* v = view;
        return {
            {"CAboutDlg", [] { return new CAboutDlg; }, Closing::OkOnly},
            {"CAddSubDia", [] { return new CAddSubDia; }, Closing::OkCancel},
            {"CAddToolDia", [] { return new CAddToolDia; }, Closing::OkCancel},
            // The page design tool stays open beside the main window.
            {"CAdvancePage", [v] { return new CAdvancePage(*v, v->m_catalog); }, Closing::Own, false},
            {"CAlertDialog", [] { return new CAlertDialog; }, Closing::OkOnly},
            {"CBGPictureDia", [] { return new CBGPictureDia; }, Closing::OkCancel},
            {"CCSVImport1", [] { return new CCSVImport1; }, Closing::OkCancel},
            {"CCSVImport2", [] { return new CCSVImport2; }, Closing::OkCancel},
            // Closes through its close box; its buttons start and cancel a write.
            {"CCatalogCDDlg", [] { return new CCatalogCDDlg(nullptr, CatalogCDSetup{}); }, Closing::Own},
            {"CCatDialog", [this] { return new CCatDialog(nullptr, records); }, Closing::OkCancel},
            {"CCateIntroDlg", [this] { return new CCateIntroDlg(wizard); }, Closing::OkCancel},
            {"CChangeSubCatName", [] { return new CChangeSubCatName; }, Closing::OkCancel},
            // A wizard step: Back and Next.
            {"CChoiceDio", [] { return new CChoiceDio; }, Closing::Own},
            {"CColorPickerDia", [] { return new CColorPickerDia; }, Closing::OkCancel},
            {"CColorPropDia", [this] {
                 return new CColorPropDia(nullptr, {pageColors, referenceColor, borders, records, pageView, [] {}});
             }, Closing::OkCancel},
            {"CCreditCards", [] { return new CCreditCards; }, Closing::OkCancel},
            {"CCustEdit", [this] { return new CCustEdit(nullptr, records); }, Closing::OkCancel},
            {"CD3DownDia", [] { return new CD3DownDia; }, Closing::OkCancel},
            {"CDecision", [] { return new CDecision; }, Closing::OkCancel},
            {"CDeleteDia", [] { return new CDeleteDia; }, Closing::OkCancel},
            {"CDisplayPreview", [] { return new CDisplayPreview; }, Closing::OkOnly},
            {"CEditDialog", [] { return new CEditDialog; }, Closing::OkCancel},
            {"CHTMLDia", [] { return new CHTMLDia; }, Closing::OkCancel},
            {"CHTMLHeader", [] { return new CHTMLHeader; }, Closing::OkCancel},
            {"CImportSelect", [] { return new CImportSelect; }, Closing::OkCancel},
            {"CIndexDia", [this] { return new CIndexDia(keywords); }, Closing::OkCancel},
            {"CInformationDia", [this] { return new CInformationDia(nullptr, records); }, Closing::OkCancel},
            {"CIntroBoxCD", [] { return new CIntroBoxCD; }, Closing::OkOnly},
            {"CIntroduction", [] { return new CIntroduction; }, Closing::OkOnly},
            // Enter in the folder field lists the folder (tested with bulk entry).
            {"CLoadScanDia", [] { return new CLoadScanDia(nullptr); }, Closing::OkCancel, true, false},
            {"CMailConfigurationDlg", [] { return new CMailConfigurationDlg; }, Closing::OkCancel},
            {"CMailDlg", [] { return new CMailDlg; }, Closing::OkCancel},
            {"CManualRemove", [] { return new CManualRemove; }, Closing::OkCancel},
            {"CNewAIDialog", [] { return new CNewAIDialog; }, Closing::OkCancel},
            // The item sheet closes with the property sheet's own buttons.
            {"CPGSheet", [this] { return new CPGSheet("Item Information Sheet", nullptr, 0, records); }, Closing::Own, false},
            {"CPageDialog", [this] { return new CPageDialog(nullptr, pageList, pageFormat); }, Closing::OkCancel},
            {"CPageHeaderDia", [] { return new CPageHeaderDia; }, Closing::OkCancel},
            {"CPageStlye", [] { return new CPageStlye; }, Closing::OkCancel},
            {"CPathDio", [] { return new CPathDio; }, Closing::OkCancel},
            {"CPreFixDia", [] { return new CPreFixDia; }, Closing::OkCancel},
            {"CPrefDialog", [] { return new CPrefDialog; }, Closing::OkCancel},
            {"CPriceCodeDia", [] { return new CPriceCodeDia; }, Closing::OkCancel},
            // Enter in the heading box adds the heading.
            {"CPriceOptionDia", [] { return new CPriceOptionDia; }, Closing::OkCancel, true, false},
            {"CPriceTable", [this] { return new CPriceTable(records); }, Closing::OkCancel},
            // Each of its picture buttons chooses a print format and closes.
            {"CPrintChoice", [v] { return new CPrintChoice(nullptr, v->m_catalog); }, Closing::Own},
            {"CProjectDia", [v] { return new CProjectDia(v); }, Closing::OkCancel},
            // A column of outputs, each starting its own work, and Done.
            {"CPublishDia", [] { return new CPublishDia({}); }, Closing::Own},
            {"CROPrintDia", [] { return new CROPrintDia; }, Closing::OkCancel},
            {"CRanameVia", [] { return new CRanameVia; }, Closing::OkCancel},
            {"CReOrderSubCat", [] { return new CReOrderSubCat; }, Closing::OkCancel},
            {"CRenameOneFile", [] { return new CRenameOneFile; }, Closing::OkCancel},
            {"CReorderCat", [] { return new CReorderCat; }, Closing::OkCancel},
            {"CRepDia", [] { return new CRepDia; }, Closing::OkCancel},
            {"CRlabel", [] { return new CRlabel; }, Closing::OkCancel},
            {"CSQuestDia", [v] { return new CSQuestDia(nullptr, v->PrintHost()); }, Closing::OkCancel},
            {"CScanDia", [] { return new CScanDia(nullptr); }, Closing::OkCancel},
            {"CSearchDia", [] { return new CSearchDia; }, Closing::OkCancel},
            {"CSectionColor", [this] { return new CSectionColor(nullptr, sectionColors, records); }, Closing::OkCancel},
            {"CSetPrintDia", [v] { return new CSetPrintDia(nullptr, v->PrintHost()); }, Closing::OkCancel},
            {"CShippingDia", [] { return new CShippingDia; }, Closing::OkCancel},
            {"CShopCartListDia", [v] { return new CShopCartListDia(v->GetDocument()->m_cart); }, Closing::OkCancel},
            {"CShopDia", [] { return new CShopDia; }, Closing::OkCancel},
            {"CSumSelectDia", [] { return new CSumSelectDia({"Oak", "Elm", "Ash", "Fir"}); }, Closing::OkCancel},
            {"CSummeryDia", [v] { return new CSummeryDia(v->GetDocument()->m_catalog); }, Closing::OkCancel},
            {"CTempSelectDia", [v] { return new CTempSelectDia(*v); }, Closing::OkCancel},
            // The page thumbnail stays open beside the page design tool.
            {"CThumbNail", [] { return new CThumbNail; }, Closing::Own, false},
            {"CTipDlg", [] { return new CTipDlg; }, Closing::OkOnly},
            {"CVerifyDio1", [] { return new CVerifyDio1; }, Closing::OkCancel},
            {"CVideoDia", [] { return new CVideoDia; }, Closing::OkCancel},
            // The standard row, with the OK and Cancel ids its own handlers
            // take; checked for its default button below.
            {"CWebLinkDia", [] { return new CWebLinkDia; }, Closing::Own},
            // A grid of next steps, each closing the dialog.
            {"CWizContinue", [] { return new CWizContinue; }, Closing::Own},
            // The preference sheet closes with the property sheet's own
            // buttons; each page has its "Save Changes" besides.
            {"PrefMain", [] { return new PrefMain("Edit Preference Setting", nullptr, 0, PrefValues{}); },
             Closing::Own, false},
        };
    }

    catalog::Catalog catalog;
    CCateIntro wizard{catalog};
    std::array<long, 6> pageColors{};
    long referenceColor = 0, borders = 0;
    RecordList records;
    pages::PageViewValues pageView;
    StringList keywords{"ring", "vase"};
    StringList pageList;
    int pageFormat = 0;
    std::array<long, 3> sectionColors{};
};

// The texts GTK shows cut: a label (of a static text, a check box, a button,
// a group box) given less width than its text needs, and a one-line field
// narrower than the text it holds.
void CollectClipped(GtkWidget* widget, std::vector<wxString>& clipped)
{
    if (!gtk_widget_get_visible(widget))
        return;
    if (GTK_IS_LABEL(widget) && !gtk_label_get_line_wrap(GTK_LABEL(widget))) {
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_width(widget, &minimum, &natural);
        GtkAllocation a;
        gtk_widget_get_allocation(widget, &a);
        if (a.width < natural)
            clipped.push_back(wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(widget))));
    }
    // A drop-down list squeezed below what it needs loses its text and
    // its arrow.
    if (GTK_IS_COMBO_BOX(widget)) {
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_width(widget, &minimum, &natural);
        GtkAllocation a;
        gtk_widget_get_allocation(widget, &a);
        if (a.width < natural)
            clipped.push_back("drop-down list");
    }
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget),
                             [](GtkWidget* child, gpointer data) {
                                 CollectClipped(child, *static_cast<std::vector<wxString>*>(data));
                             },
                             &clipped);
}

std::vector<wxString> ClippedTexts(wxWindow* top)
{
    std::vector<wxString> clipped;
    CollectClipped(top->m_widget, clipped);
    std::function<void(wxWindow*)> fields = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            auto* text = wxDynamicCast(child, wxTextCtrl);
            if (text && text->IsShownOnScreen() && !text->IsMultiLine() && !text->GetValue().empty() &&
                text->GetSizeFromTextSize(text->GetTextExtent(text->GetValue()).x).x > text->GetSize().x)
                clipped.push_back(text->GetValue());
            fields(child);
        }
    };
    fields(top);
    return clipped;
}


}

TEST_F(DialogWalk, EveryDialogClassOfTheProgramIsWalked)
{
    std::set<std::string> listed(std::begin(kDialogClasses), std::end(kDialogClasses));
    std::set<std::string> walked;
    for (const DialogCase& c : Cases())
        EXPECT_TRUE(walked.insert(c.name).second) << c.name << " twice";
    EXPECT_EQ(walked, listed);
    EXPECT_GT(listed.size(), 50u) << "the build found the dialog classes";
}

TEST_F(DialogWalk, EveryDialogEndsWithTheStandardButtonRow)
{
    dialogwalk::ExpectStandardButtonRows(Cases());
}

TEST_F(DialogWalk, EveryDialogOpensInItsFirstTextFieldAndEnterPressesTheDefaultButton)
{
    int focused = 0, entered = 0;
    dialogwalk::ExpectFirstFieldFocusedAndEnterPressesDefault(Cases(), focused, entered);
    // The web link's own OK is its default button.
    std::unique_ptr<wxDialog> link(new CWebLinkDia);
    EXPECT_EQ(link->GetDefaultItem(), link->FindWindow(CWebLinkDia::IDC_OK));
    // Most dialogs are typed into.
    EXPECT_GT(focused, 20);
    EXPECT_GT(entered, 15);
}

TEST_F(DialogWalk, PrintFormatOptionsShowTheirLabelsWhole)
{
    std::unique_ptr<wxDialog> dialog(new CPrintChoice(nullptr, view->m_catalog));
    dialog->Show();
    ASSERT_TRUE(guitest::WaitFor([&] { return dialog->IsShownOnScreen(); }));
    guitest::Yield(50);
    EXPECT_EQ(ClippedTexts(dialog.get()), std::vector<wxString>());
}

TEST_F(DialogWalk, DisplayStylePageShowsItsLabelsAndTheSelectedStyleWhole)
{
    std::unique_ptr<CPGSheet> sheet(new CPGSheet("Item Information Sheet", nullptr, 2, records));
    sheet->OnInitDialog();
    sheet->ShowPage(2);
    sheet->Show();
    ASSERT_TRUE(guitest::WaitFor([&] { return sheet->IsShownOnScreen(); }));
    guitest::Yield(50);
    auto* selected = wxDynamicCast(sheet->FindWindow(DisplayStyle::IDC_SELECTED), wxTextCtrl);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->GetValue(), "Default Style");
    EXPECT_EQ(ClippedTexts(sheet->m_stylePage), std::vector<wxString>());
}

TEST_F(DialogWalk, TextPropertiesShowTheSizeListWhole)
{
    std::unique_ptr<CColorPickerDia> dialog(new CColorPickerDia);
    dialog->m_sizeText = "5";
    dialog->OnInitDialog();
    dialog->Show();
    ASSERT_TRUE(guitest::WaitFor([&] { return dialog->IsShownOnScreen(); }));
    guitest::Yield(50);
    EXPECT_EQ(dialog->GetSizeBox()->GetValue(), "5");
    EXPECT_EQ(dialog->GetSizeBox()->GetCount(), 8u);
    EXPECT_EQ(ClippedTexts(dialog.get()), std::vector<wxString>());
    // The size shows in the box, and its arrow is there to open the list.
    const wxSize box = dialog->GetSizeBox()->GetSize();
    EXPECT_GE(box.x, dialog->GetSizeBox()->GetSizeFromTextSize(dialog->GetTextExtent("1234567").x).x);
}

TEST_F(DialogWalk, CsvImportStepsShowTheirLabelsWhole)
{
    std::vector<std::unique_ptr<wxDialog>> dialogs;
    dialogs.emplace_back(new CCSVImport1);
    auto* mapping = new CCSVImport2;
    mapping->m_headerText = "Category\r\nA rather long column heading \nNothing";
    mapping->OnInitDialog();
    dialogs.emplace_back(mapping);
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->GetTitle());
        dialog->Show();
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog->IsShownOnScreen(); }));
        guitest::Yield(50);
        EXPECT_EQ(ClippedTexts(dialog.get()), std::vector<wxString>());
    }
}

// The main view's print commands: what is printed depends on what the pane
// shows. Every printout is a page in the pane, printed, previewed or set up
// through the browser's own print operation.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveView.h"

#include "catalog/ui/Alert1Dia1.h"
#include "design/ui/AdvancePage.h"
#include "design/ui/PrintChoice.h"
#include "design/ui/SetPrintDia.h"
#include "design/ui/PrintHost.h"
#include "design/ui/SQuestDia.h"
#include "pages/ui/HTImage.h"
#include "platform/PathUtil.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/PagePrint.h"

#include <wx/utils.h>

using platform::PrintCommand;

namespace {
const wxString kPreviewMessage = wxString("Previewing Page Layout Before Printing.") +
                                 "\nThis may take a few minutes if you have a lot of items.";

class ViewPrintHost : public IPrintHost
{
public:
    explicit ViewPrintHost(CDriveView& view) : m_view(view) {}
    int PrintPageMode() const override { return m_view.m_printPageMode; }
    void SetPrintPageMode(int mode) override { m_view.m_printPageMode = mode; }
    int PrintPageNumbers() const override { return m_view.m_printPageNumbers; }
    void SetPrintPageNumbers(int print) override { m_view.m_printPageNumbers = print; }
    void SetShowPrintFormat(int show) override { m_view.m_profile.m_bShowPrintFormat = show; }
    void OnFilePageSetup() override { m_view.OnFilePageSetup(); }
    void ArrangeCatalogItems() override { m_view.OnArrangeCatalogPages(); }

private:
    CDriveView& m_view;
};
}

void CDriveView::InitPrintCommands()
{
    m_printHost = std::make_shared<ViewPrintHost>(*this);
}

IPrintHost& CDriveView::PrintHost()
{
    return *m_printHost;
}

void CDriveView::RunBrowserPrint(PrintCommand command)
{
    if (g_pPreviewPane)
        g_pPreviewPane->RunPrintCommand(command);
}

void CDriveView::OnFilePrint()
{
    ClosePageDesigner();
    if (m_displayKind == "ORDERFORM") {
        RunBrowserPrint(PrintCommand::Preview);
        m_bPrinting = 0;
        m_displayKind = m_previousDisplayKind;
        return;
    }
    if (m_displayKind == "PLUGIN") {
        RunBrowserPrint(PrintCommand::Print);
        m_bPrinting = 0;
        return;
    }
    if (m_displayKind == "CATALOGPAGE") {
        // The formatted pages are printed page by page by their own printer,
        // after the "Print Settings" dialog.
        PrintFormattedPages([this](const wxString& caption, const wxString& to, formattedprint::Settings& settings) {
            // With the page design tool open, the dialog belongs to it, or
            // the tool would cover it.
            wxWindow* owner = PageDesigner() && PageDesigner()->IsShown() ? static_cast<wxWindow*>(PageDesigner())
                                                                          : wxGetTopLevelParent(this);
            CSetPrintDia dialog(owner, PrintHost());
            dialog.m_caption = caption;
            dialog.m_to = to;
            if (dialog.ShowModal() != wxID_OK)
                return false;
            settings.mode = m_printPageMode;
            settings.from = dialog.m_from;
            settings.to = dialog.m_to;
            settings.duplex = dialog.m_duplex;
            return true;
        });
        return;
    }
    if (m_profile.m_bShowPrintFormat) {
        CSQuestDia question(wxGetTopLevelParent(this), PrintHost());
        question.m_remind = m_profile.m_bShowPrintFormat;
        if (question.ShowModal() != wxID_OK)
            return;
    }

    const long bordersBefore = m_catalog.m_bBorders;
    CPrintChoice choice(wxGetTopLevelParent(this), m_catalog);
    choice.m_borders = m_catalog.m_bBorders != 0;
    if (choice.ShowModal() == wxID_OK) {
        const wxTreeItemId node = GetSelection();
        if (node.IsOk() || !m_lastItemPicture.empty()) {
            // Only an item whose record names its file, and not while a
            // report is shown: anything else previews the page shown now.
            const wxString key = node.IsOk() ? GetItemKey(node) : wxString();
            if (!key.empty() && platform::IsAbsolutePath(m_nodePath) && g_pPreviewPane && !m_bReportShown) {
                m_bPrinting = 1;
                // The page shows the picture of the item page shown last
                // with the selected item's texts.
                if (m_displayKind == "PICTURE")
                    WritePrintLayout(CPrintChoice::kCurrentImage);
            }
        }
    } else {
        if (choice.m_format == CPrintChoice::kCancelPrint)
            return;
        wxBusyCursor wait;
        WritePrintLayout(choice.m_format);
    }

    CAlertDialog::Show(kPreviewMessage);
    RunBrowserPrint(PrintCommand::Preview);
    m_bPrinting = 0;
    m_displayKind = "PICTURE";
    m_catalog.m_bBorders = bordersBefore;
}

void CDriveView::WritePrintLayout(int format)
{
    switch (format) {
    case CPrintChoice::kCurrentImage:
        RenderItemPage(m_lastItemPicture, FindItemDescription(m_nodeCategory, m_nodeSubcategory, m_nodePath),
                       FindItemKeywords(m_nodeCategory, m_nodeSubcategory, m_nodePath));
        break;
    case CPrintChoice::kItemList:
        PrintItemList();
        break;
    case CPrintChoice::kFourPerPage:
        PrintFourPerPage();
        break;
    case CPrintChoice::kSixPerPage:
        PrintSixPerPage();
        break;
    case CPrintChoice::kTwelvePerPage:
        PrintTwelvePerPage();
        break;
    default:
        // The table, also for a code no button gives.
        PrintTableFormat();
        break;
    }
}

void CDriveView::OnFilePageSetup()
{
    ClosePageDesigner();
    RunBrowserPrint(PrintCommand::PageSetup);
    m_bPrinting = 0;
    m_displayKind = m_previousDisplayKind;
}

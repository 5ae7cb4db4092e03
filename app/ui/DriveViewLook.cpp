// The main view's look commands: the catalog's default colours and text
// properties, the background picture chooser the look dialogs share, and
// the display style previews of the item information sheet.
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"

#include "app/ui/CommandIds.h"
#include "catalog/SettingsRecords.h"
#include "design/LookPreview.h"
#include "design/ui/BGPictureDia.h"
#include "design/ui/ColorPropDia.h"
#include "items/RecFX.h"
#include "pages/HTMLWizard.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/ui/CommandBinding.h"


void CDriveView::InitLookCommands()
{
    m_chooseBackgroundPicture = [this](wxString& picture) {
        return ChooseBackgroundPicture(wxGetTopLevelParent(this), picture);
    };
    m_chooseCompanyBackground = ChooseBackgroundPicture;
}

void CDriveView::OnSetDefaultLayoutColors()
{
    ClosePageDesigner();
    std::array<long, 6>& colors = m_catalog.m_pageColors;
    RecFX formats(m_catalog.m_settingsRecords);
    formats.SetOwner("GENFXGEN");
    if (!formats.Load().empty()) {
        colors[5] = formats.GetHeaderColor();
        colors[1] = formats.GetSideTextColor();
        colors[3] = formats.GetPriceColor();
        m_pageView.referenceColor = formats.GetReferenceColor();
    }
    pages::TakeCatalogValues(m_pageView, m_catalog);
    CColorPropDia dialog(wxGetTopLevelParent(this),
                         {colors, m_pageView.referenceColor, m_catalog.m_bBorders, m_catalog.m_settingsRecords, m_pageView,
                          [this] { ReselectMovedItem(); }});
    dialog.m_pageColors = colors;
    dialog.m_borders = m_catalog.m_bBorders;
    dialog.m_referenceColor = m_pageView.referenceColor;
    if (dialog.ShowModal() != wxID_OK)
        return;
    colors = dialog.m_pageColors;
    m_catalog.m_bBorders = dialog.m_borders;
    m_pageView.referenceColor = dialog.m_referenceColor;
}

wxString CDriveView::WriteStylePreview(const wxString& style, const wxString& bodyTag)
{
    // The writer works on a copy: what it normalises stays out of the view.
    pages::TakeCatalogValues(m_pageView, m_catalog);
    pages::PageViewValues values = m_pageView;
    // Measured, so the picture keeps its own proportions.
    pages::ImagePictureMeasure measure;
    HTMLWizard wizard(m_catalog.m_settingsRecords, values, &measure);
    const wxString page = "<HTML>" + bodyTag +
                          wizard.FormatItemInStyle(style, m_lastItemPicture, m_currentDescription, m_currentKeywords) +
                          "<p></BODY></html>";
    wxString reason;
    const wxString path = design::WriteLookPreview(page, &reason);
    if (path.empty())
        CAlertDialog::ShowFileError(design::LookPreviewPath(), reason);
    return path;
}

// The main view's publishing commands and the preference sheet: each runs
// the dialogs of publish/ on the open catalog and the user's profile.
#include "app/ui/DriveView.h"

#include "app/Globals.h"
#include "items/ui/PublishDia.h"
#include "items/ui/TempSelectDia.h"
#include "publish/ui/CatalogOnCd.h"
#include "publish/ui/PrefMain.h"
#include "publish/ui/PublishToFolder.h"

void CDriveView::OnBurnCatalogCd()
{
    ClosePageDesigner();
    CPublishDia::Outputs outputs;
    outputs.catalogOnCd = [this] { OnCatalogOnCd(); };
    outputs.catalogOnHardDrive = [this] { OnCatalogOnHardDrive(); };
    outputs.htmlFromKeywordIndex = [this] { OnHtmlFromKeywordIndex(); };
    CPublishDia dialog(std::move(outputs), wxGetTopLevelParent(this));
    dialog.ShowModal();
}

void CDriveView::OnCatalogOnHardDrive()
{
    ClosePageDesigner();
    publish::CatalogOnHardDrive(wxGetTopLevelParent(this), m_catalog, m_profile);
}

int CDriveView::OnCatalogOnCd()
{
    ClosePageDesigner();
    return publish::CatalogOnCd(wxGetTopLevelParent(this), m_catalog, m_profile,
                                [this](const wxString& text) { SetWorkingText(text); });
}

void CDriveView::OnPreferences()
{
    ClosePageDesigner();
    PrefMain sheet("Edit Preference Setting", nullptr, 0, PrefValues::From(m_profile));
    sheet.ShowModal();
    // What the pages kept stands however the sheet ended.
    sheet.m_values.ApplyTo(m_profile);
    g_scanImagePath = m_profile.m_scanImagePath;
    g_scanFolder = m_profile.m_imagePath;
}

void CDriveView::OnSelectTitleTemplate()
{
    CTempSelectDia dialog(*this, wxGetTopLevelParent(this));
    dialog.ShowModal();
}

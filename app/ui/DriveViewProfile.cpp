// The user profile: every setting of the main view kept in the profile key,
// read when the view is first shown and written when it is destroyed.
#include "app/ui/DriveView.h"
#include "catalog/ProfileValues.h"
#include "catalog/ui/Alert1Dia1.h"

#include <wx/toplevel.h>

wxString g_scanImagePath;
wxString g_scanFolder;

namespace {
const wxString kProfileKey = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";
}

bool CDriveView::OpenProfileKey()
{
    if (!m_registry.CreateKey(kProfileKey)) {
        // No current key afterwards: reads give their defaults, writes fail.
        m_registry.SetKey(wxString(), false);
        CAlertDialog::Show(wxString("Problems creating the user profile key in the registry") +
                           " Please contact your system administrator.");
        return false;
    }
    m_registry.SetKey(kProfileKey, true);
    return true;
}

void CDriveView::LoadAllSettings()
{
    LoadProfileSettings();
}

void CDriveView::SaveAllSettings()
{
    SaveProfileSettings();
}

void CDriveView::LoadProfileSettings()
{
    OpenProfileKey();

    catalog::LoadProfileValues(m_registry, m_profile);
    // The last catalog's name until a catalog is opened; none before the
    // first one (a made-up name could not be opened).
    m_catalog.m_catalogFileName = m_profile.m_lastFileMenuText;

    g_scanImagePath = m_profile.m_scanImagePath;
    g_scanFolder = m_profile.m_imagePath;

    // The last catalog comes back only once the program has been closed before.
    if (m_profile.m_bFirstInstall == 0 && m_profile.m_bRestoreLast == 1)
        ReopenLastCatalog();
    if (m_applyToolBarChoices)
        m_applyToolBarChoices(m_profile.m_bToolInsert, m_profile.m_bToolDel, m_profile.m_bToolDoc, m_profile.m_bMainBar);
    if (m_addRecentFileMenu && !m_profile.m_lastFileMenuText.empty())
        m_addRecentFileMenu(m_profile.m_lastFileMenuText);
}

void CDriveView::SaveProfileSettings()
{
    OpenProfileKey();
    if (m_profile.m_docPath.empty())
        return;

    catalog::SaveProfileValues(m_registry, m_profile);
}

void CDriveView::WriteInstallFolder()
{
    if (OpenProfileKey())
        m_registry.WriteString("INSTALLDIR", m_installFolder);
}

wxString CDriveView::LoadTitleScreenSetting()
{
    OpenProfileKey();
    m_profile.m_titleScreen = m_registry.ReadString("TITLESCREEN", "");
    return m_profile.m_titleScreen;
}

wxString CDriveView::SaveTitleScreenSetting()
{
    if (wxWindow* top = wxGetTopLevelParent(this))
        top->SetLabel("Moxaria 2.0 (MOX) VKR - " + m_profile.m_projectName);
    OpenProfileKey();
    if (!m_profile.m_titleScreen.empty())
        m_registry.WriteString("TITLESCREEN", m_profile.m_titleScreen);
    return m_profile.m_titleScreen;
}

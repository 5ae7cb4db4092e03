// The user profile: every setting of the main view kept in the profile key,
// read when the view is first shown and written when it is destroyed.
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/UserFolders.h"

#include <wx/toplevel.h>

wxString g_scanImagePath;
wxString g_scanFolder;

namespace {

const wxString kProfileKey = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";

// Values kept by name with their slot in one of the view's arrays; read and
// written in this order.
struct IndexedValue { const char* name; int index; };
// Field prefixes, slots of m_catalog.m_fieldPrefixes.
const IndexedValue kPrefixes[] = {
    {"PFIXHEADING", 0}, {"PFIXSUBHEADING", 4}, {"PFIXREFNUM", 1}, {"PFIXCURRENCY", 2},
    {"PFIXDESC", 3}, {"PFIXCOMMENT", 5},
};
// Accepted payment methods (flags, off by default), slots of m_catalog.m_paymentMethods.
const IndexedValue kPaymentMethods[] = {
    {"AP_VISA", 6}, {"AP_WILLCALL", 7}, {"AP_WILLFAX", 8}, {"AP_DISC", 3}, {"AP_WIRE", 9},
    {"AP_AMEX", 0}, {"AP_BANK", 1}, {"AP_COD", 2}, {"AP_MASTER", 4}, {"AP_OTHER", 5},
};

wxString BulletPrefixName(int n) { return wxString::Format("PFIXBP%d", n); }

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

    CRegistry& reg = m_registry;
    // A flag is on exactly when its text is "1".
    auto flag = [&reg](const char* name, const char* dflt) {
        return reg.ReadString(name, dflt) == "1" ? 1 : 0;
    };
    // Texts that fall back to their default also when stored empty.
    auto nonEmpty = [&reg](const char* name, const char* dflt) {
        wxString value = reg.ReadString(name, dflt);
        return value.empty() ? wxString(dflt) : value;
    };

    // Folders default to one below the user's documents, not a drive root.
    const wxString work = platform::CatalogWorkFolder();
    m_catalog.m_docPath = reg.ReadString("DOCPATH", work);
    m_catalog.m_imagePath = reg.ReadString("IMAGEPATH", work);
    m_catalog.m_catePath = reg.ReadString("CATEPATH", work);
    m_catalog.m_catalogFolder = reg.ReadString("CATLOGPATH", work);
    m_catalog.m_bLoadCustomCategories = flag("CKLOADCUSTOM", "0");
    m_catalog.m_bSaveCustomCategories = flag("CKSAVECUSTOM", "0");
    m_catalog.m_bRestoreLast = flag("CKRESTORELAST", "1");
    m_catalog.m_bSaveCurrent = flag("CKSAVECURRENT", "1");
    m_catalog.m_bSaveClient = flag("CKSAVECLIENT", "0");
    m_catalog.m_scanImagePath = reg.ReadString("SIMAGEPATH", GetTempFolder());
    m_catalog.m_cdCachePath = reg.ReadString("CDCACHEPATH", GetTempFolder());
    // No catalog yet: no last file (a made-up one could not be opened).
    m_catalog.m_catalogFileName = reg.ReadString("LASTFILE", "");
    m_catalog.m_lastFileMenuText = reg.ReadString("LASTFILE", "");
    m_catalog.m_bRemoveScanImages = flag("CKRMSCANIMAGE", "0");
    m_catalog.m_bShowIntro = flag("SHOWINTRO", "1");
    m_catalog.m_bFirstInstall = flag("FIRSTINSTALL", "1");
    m_catalog.m_bToolDel = flag("CKTOOLDEL", "1");
    m_catalog.m_bToolDoc = flag("CKTOOLDOC", "1");
    m_catalog.m_bShowPrintFormat = flag("SHOWPRINTFORMAT", "1");
    m_catalog.m_bMainBar = flag("CKMAINBAR", "1");
    m_catalog.m_bToolInsert = flag("CKTOOLINSERT", "1");
    m_catalog.m_vatTax = reg.ReadString("VATTAX", "");
    for (const IndexedValue& p : kPaymentMethods)
        m_catalog.m_paymentMethods[p.index] = flag(p.name, "0");
    m_catalog.m_videoFile = reg.ReadString("VIDEOFILE", "");
    m_catalog.m_projectName = nonEmpty("PROJECTNAME", "Untitled.mox");
    m_catalog.m_projectUrl = reg.ReadString("PROJECTURL", "");
    m_catalog.m_titleScreen = nonEmpty("TITLESCREEN", "Using default");
    for (const IndexedValue& p : kPrefixes)
        m_catalog.m_fieldPrefixes[p.index] = reg.ReadString(p.name, "");
    for (int n = 1; n <= 12; ++n)
        m_catalog.m_fieldPrefixes[5 + n] = reg.ReadString(BulletPrefixName(n), "");
    m_catalog.m_htmlPath = reg.ReadString("HTMLPath", "");
    m_catalog.m_htmlPrefix = nonEmpty("HTMLPrefix", "Page");
    m_catalog.m_htmlCounter = reg.ReadInt("HTMLCounter", 0);
    m_catalog.m_titleTemplateIndex = reg.ReadInt("STitleTEMPLATE", 0);
    m_catalog.m_lastCsvFile = reg.ReadString("LASTCSVFILE", "");
    m_catalog.m_lastCsvQuote = reg.ReadString("LASTCSVQUOTE", "");
    m_catalog.m_csvImagePath = reg.ReadString("CSVIMAGEPATH", "");
    m_catalog.m_csvMapKey = reg.ReadString("CSVMAPKEY", "");
    m_catalog.m_priceTableX = reg.ReadInt("PTableX", 0);
    m_catalog.m_priceTableY = reg.ReadInt("PTableY", 0);

    g_scanImagePath = m_catalog.m_scanImagePath;
    g_scanFolder = m_catalog.m_imagePath;

    // The last catalog comes back only once the program has been closed before.
    if (m_catalog.m_bFirstInstall == 0 && m_catalog.m_bRestoreLast == 1)
        ReopenLastCatalog();
    if (m_applyToolBarChoices)
        m_applyToolBarChoices(m_catalog.m_bToolInsert, m_catalog.m_bToolDel, m_catalog.m_bToolDoc, m_catalog.m_bMainBar);
    if (m_addRecentFileMenu && !m_catalog.m_lastFileMenuText.empty())
        m_addRecentFileMenu(m_catalog.m_lastFileMenuText);
}

void CDriveView::SaveProfileSettings()
{
    OpenProfileKey();
    if (m_catalog.m_docPath.empty())
        return;

    CRegistry& reg = m_registry;
    auto flag = [&reg](const char* name, int value) { reg.WriteString(name, value ? "1" : "0"); };
    auto ifNotEmpty = [&reg](const char* name, const wxString& value) {
        if (!value.empty())
            reg.WriteString(name, value);
    };

    reg.WriteString("DOCPATH", m_catalog.m_docPath);
    reg.WriteString("IMAGEPATH", m_catalog.m_imagePath);
    reg.WriteString("CATEPATH", m_catalog.m_catePath);
    reg.WriteString("CATLOGPATH", m_catalog.m_catalogFolder);
    flag("CKLOADCUSTOM", m_catalog.m_bLoadCustomCategories);
    flag("CKSAVECUSTOM", m_catalog.m_bSaveCustomCategories);
    flag("CKRESTORELAST", m_catalog.m_bRestoreLast);
    flag("CKSAVECURRENT", m_catalog.m_bSaveCurrent);
    flag("CKSAVECLIENT", m_catalog.m_bSaveClient);
    reg.WriteString("SIMAGEPATH", m_catalog.m_scanImagePath);
    reg.WriteString("CDCACHEPATH", m_catalog.m_cdCachePath);
    reg.WriteString("LASTFILE", m_catalog.m_lastCatalogPath);
    flag("CKRMSCANIMAGE", m_catalog.m_bRemoveScanImages);
    reg.WriteString("VATTAX", m_catalog.m_vatTax);
    for (const IndexedValue& p : kPaymentMethods)
        flag(p.name, m_catalog.m_paymentMethods[p.index]);
    flag("CKTOOLDEL", m_catalog.m_bToolDel);
    flag("CKTOOLDOC", m_catalog.m_bToolDoc);
    flag("CKTOOLINSERT", m_catalog.m_bToolInsert);
    flag("CKMAINBAR", m_catalog.m_bMainBar);
    flag("SHOWINTRO", m_catalog.m_bShowIntro);
    flag("SHOWPRINTFORMAT", m_catalog.m_bShowPrintFormat);
    // Once the program has been closed, the next start is no first start.
    reg.WriteString("FIRSTINSTALL", "0");
    ifNotEmpty("VIDEOFILE", m_catalog.m_videoFile);
    ifNotEmpty("PROJECTNAME", m_catalog.m_projectName);
    ifNotEmpty("PROJECTURL", m_catalog.m_projectUrl);
    ifNotEmpty("TITLESCREEN", m_catalog.m_titleScreen);
    for (const IndexedValue& p : kPrefixes)
        reg.WriteString(p.name, m_catalog.m_fieldPrefixes[p.index]);
    for (int n = 1; n <= 12; ++n)
        reg.WriteString(BulletPrefixName(n), m_catalog.m_fieldPrefixes[5 + n]);
    ifNotEmpty("HTMLPath", m_catalog.m_htmlPath);
    ifNotEmpty("HTMLPrefix", m_catalog.m_htmlPrefix);
    reg.WriteInt("HTMLCounter", m_catalog.m_htmlCounter);
    reg.WriteInt("STitleTEMPLATE", m_catalog.m_titleTemplateIndex);
    ifNotEmpty("LASTCSVFILE", m_catalog.m_lastCsvFile);
    ifNotEmpty("LASTCSVQUOTE", m_catalog.m_lastCsvQuote);
    ifNotEmpty("CSVMAPKEY", m_catalog.m_csvMapKey);
    ifNotEmpty("CSVIMAGEPATH", m_catalog.m_csvImagePath);
    reg.WriteInt("PTableX", m_catalog.m_priceTableX);
    reg.WriteInt("PTableY", m_catalog.m_priceTableY);
}

void CDriveView::WriteInstallFolder()
{
    if (OpenProfileKey())
        m_registry.WriteString("INSTALLDIR", m_installFolder);
}

wxString CDriveView::LoadTitleScreenSetting()
{
    OpenProfileKey();
    m_catalog.m_titleScreen = m_registry.ReadString("TITLESCREEN", "");
    return m_catalog.m_titleScreen;
}

wxString CDriveView::SaveTitleScreenSetting()
{
    if (wxWindow* top = wxGetTopLevelParent(this))
        top->SetLabel("Moxaria 2.0 (MOX) VKR - " + m_catalog.m_projectName);
    OpenProfileKey();
    if (!m_catalog.m_titleScreen.empty())
        m_registry.WriteString("TITLESCREEN", m_catalog.m_titleScreen);
    return m_catalog.m_titleScreen;
}

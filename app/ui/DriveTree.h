#pragma once
// The creator's application object and its empty document.
#include <wx/app.h>

class CMainFrame;

class CDriveTreeDoc
{
public:
    CDriveTreeDoc();
    int m_unused = 0;
};

class CDriveTreeApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
    // The creator always ends with exit code 1.
    int OnRun() override;

    bool InitInstance();
    int ExitInstance();

    wxString m_helpCommandLine;

private:
    CDriveTreeDoc* m_document = nullptr;
};

extern CDriveTreeApp* g_pApp;
extern CDriveTreeDoc* g_pDocument;

#pragma once
// The creator's main window: tool bars, status bar, and the splitter with the
// catalog tree on the left and the preview pane on the right.
#include <wx/frame.h>

class wxSplitterWindow;
class CDriveView;

class CMainFrame : public wxFrame
{
public:
    CMainFrame();
    ~CMainFrame() override;

    wxSplitterWindow* m_pSplitter = nullptr;
    CDriveView* m_pView = nullptr;
};

extern CMainFrame* g_pMainFrame;

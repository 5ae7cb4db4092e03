#include "viewer/ui/ViewerApp.h"
#include <wx/frame.h>

bool CViewerApp::OnInit()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Yolaria");
    frame->Show();
    return true;
}

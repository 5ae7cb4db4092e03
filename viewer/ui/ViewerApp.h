#pragma once
#include <wx/app.h>

class CViewerApp : public wxApp
{
public:
    bool OnInit() override;
};

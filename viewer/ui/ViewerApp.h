#pragma once
#include <wx/app.h>

#include <memory>

namespace platform {
class SingleInstance;
}

class CViewerApp : public wxApp
{
public:
    // The name both starts of the viewer look for.
    static constexpr const char* kInstanceName = "TAMBERLINE-088FA840-B10D-11DZ-BC36-106067709675";

    CViewerApp();
    ~CViewerApp() override;
    bool OnInit() override;
    // The viewer always ends with 1.
    int OnRun() override;

private:
    // The single-instance check, the frame and the start-up read; false
    // when this start ends at once.
    bool Start();

    bool m_endAtOnce = false;
    std::unique_ptr<platform::SingleInstance> m_instance;
};

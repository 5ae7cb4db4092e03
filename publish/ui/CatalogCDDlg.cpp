/*
 * Runs the making of a catalog disc: it lists drives and speeds, collects files, hands them with
 * the options to a CCDWriterXP and shows how the write goes. The dialog is the writer's listener,
 * and while a write runs the m_pump timer calls DeliverEvents so that the event methods can update
 * bars and status lines. m_writing spans a started write and keeps the Create button disabled,
 * while m_busy counts the busy cursors still to be taken back. A completed, cancelled or failed
 * write ends through EndWrite. Closing and destruction both cancel the write and drain its events
 * first.
 */
#include "publish/ui/CatalogCDDlg.h"

#include "catalog/ui/Alert1Dia1.h"
#include "platform/DiscWriter.h"
#include "platform/PathUtil.h"
#include "platform/ui/DialogKit.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <thread>

const wxString CCatalogCDDlg::kNoDrives =
    "There are no compatible CDR drives reported.\nSome older CDR drives are not currently supported.";
const wxString CCatalogCDDlg::kNoDriveSelected = "A drive is not selected or does not exist.";
const wxString CCatalogCDDlg::kInsertMedia = "Please Insert Writable Media before continuing!";
const wxString CCatalogCDDlg::kNotStarted = "Disc Write could not be started.";
const wxString CCatalogCDDlg::kComplete = "Your catalog CD is complete!";
const wxString CCatalogCDDlg::kWriteError = "Write Error Not Implemented In This Version..";
const wxString CCatalogCDDlg::kTooBig = wxString("The size of image list is too big, the data") +
                                        " will not fit into the CD\n" +
                                        " Please include only your most important items and try again.";

namespace {

// How often a running write's events are collected.
constexpr int kPumpMs = 50;

// Passes files dropped on the window to the dialog. The window owns its drop target and deletes
// it, so the plain pointer back to the dialog does not outlive it.
class DropFiles : public wxFileDropTarget
{
public:
    explicit DropFiles(CCatalogCDDlg* dialog) : m_dialog(dialog) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& paths) override
    {
        m_dialog->OnDropFiles(paths);
        return true;
    }

private:
    CCatalogCDDlg* m_dialog;
};

// Makes the writer used when the constructor is given none. The lambda keeps the owner pointer, so
// the owner must live as long as the writer; here the dialog is the owner and holds the writer as
// a member.
std::unique_ptr<CCDWriterXP> DiscLibrariesWriter(wxWindow* owner, const CatalogCDSetup& setup)
{
    platform::DiscWriter::Setup s;
    s.cacheFolder = setup.cacheFolder;
    s.imageFolder = setup.imageFolder;
    s.chooseImageFile = [owner](const wxString& suggested) {
        // Splits the suggested path for the file dialog: C:\out\disc.iso opens the folder C:\out
        // with disc.iso as the name. An empty answer means the user cancelled.
        const wxFileName name(suggested);
        wxFileDialog dialog(owner, "Save the Disc Image", name.GetPath(), name.GetFullName(),
                            "Disc images (*.iso)|*.iso|All files|*", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    };
    return std::make_unique<platform::DiscWriter>(std::move(s));
}

}

CCatalogCDDlg::CCatalogCDDlg(wxWindow* parent, CatalogCDSetup setup, std::unique_ptr<CCDWriterXP> writer)
    : wxDialog(platform::DialogParent(parent), IDD,
               "Create a Catalog CD.  Click the X to close the dialog after burning -->", wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxMINIMIZE_BOX),
      m_setup(std::move(setup)), m_writer(std::move(writer)), m_pump(this)
{
    // The parameter setup has been moved from by now, so the writer is built from m_setup.
    if (!m_writer)
        m_writer = DiscLibrariesWriter(this, m_setup);
    // The listener must be in place before OnInitDialog, whose ClearAllItems call is answered by
    // an event.
    m_writer->SetListener(this);
    m_imageSize = m_setup.imageSize;

    wxBoxSizer* top = platform::BeginDialog(
        this, "CD Catalog Creation.",
        "Click on the Create Disc Icon to begin, wait for the completion message before exiting this screen.",
        platform::kHeaderMint);
    // The dialog's menu: a dialog has no menu bar, so its two menus open
    // from a strip of buttons above the band.
    auto* menus = new wxBoxSizer(wxHORIZONTAL);
    menus->Add(new wxButton(this, IDC_FILE_MENU, "&File", wxDefaultPosition, wxDefaultSize,
                            wxBU_EXACTFIT | wxBORDER_NONE));
    menus->Add(new wxButton(this, IDC_RECORDER_MENU, "CD-&Recorder", wxDefaultPosition, wxDefaultSize,
                            wxBU_EXACTFIT | wxBORDER_NONE));
    // BeginDialog has already put the band into the sizer, so the strip goes in at index 0 to
    // stand above it.
    top->Insert(0, menus, 0, wxLEFT, platform::kControlGap);
    top->Add(new wxStaticLine(this, IDC_LINE), 0, wxEXPAND);

    const int border = platform::kDialogBorder, gap = platform::kControlGap;
    auto* drives = new wxBoxSizer(wxHORIZONTAL);
    drives->Add(new wxStaticText(this, IDC_DRIVE_LABEL, "Drive:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_drives = new wxChoice(this, IDC_DRIVE, wxDefaultPosition, FromDIP(wxSize(260, -1)));
    drives->Add(m_drives, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    drives->Add(new wxStaticText(this, IDC_SPEED_LABEL, "Write Speed:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_speeds = new wxChoice(this, IDC_SPEED, wxDefaultPosition, FromDIP(wxSize(100, -1)));
    drives->Add(m_speeds, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(drives, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    top->Add(new wxStaticText(this, IDC_INTRO,
                              "This process will burn the MOX items files to the CD to create the catalog.  "),
             0, wxLEFT | wxRIGHT | wxTOP, border);

    auto* options = new wxStaticBoxSizer(new wxStaticBox(this, IDC_OPTIONS, "Disk Burn Options"), wxVERTICAL);
    // The controls of the group are made as children of this box, not of the dialog, as a
    // wxStaticBoxSizer expects.
    wxStaticBox* box = options->GetStaticBox();
    auto* name = new wxBoxSizer(wxHORIZONTAL);
    name->Add(new wxStaticText(box, IDC_NAME_LABEL, "Name of CD:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_volume = new wxTextCtrl(box, IDC_VOLUME, wxString(), wxDefaultPosition, FromDIP(wxSize(240, -1)));
    name->Add(m_volume, 1);
    options->Add(name, 0, wxEXPAND | wxALL, gap);
    m_joliet = new wxCheckBox(box, IDC_JOLIET, "Include Joliet Directories (64 char file names)");
    m_cache = new wxCheckBox(box, IDC_CACHE, "Cache Image Before Writing");
    m_finalize = new wxCheckBox(box, IDC_FINALIZE, "Finalize Disc (No Further Writing Possible)");
    m_testWrite = new wxCheckBox(box, IDC_TESTWRITE, "Test Write Mode (Data will not be written to the Media)");
    m_burnProof = new wxCheckBox(box, IDC_BURNPROOF, "Use Burn Proof");
    for (wxCheckBox* check : {m_joliet, m_cache, m_finalize, m_testWrite, m_burnProof})
        options->Add(check, 0, wxLEFT | wxRIGHT | wxBOTTOM, gap);
    platform::FitGroupTitle(options);
    top->Add(options, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);

    auto* bars = new wxFlexGridSizer(2, gap, border);
    bars->AddGrowableCol(1);
    m_track = new wxGauge(this, IDC_TRACK, 100, wxDefaultPosition, FromDIP(wxSize(300, -1)));
    m_total = new wxGauge(this, IDC_TOTAL, 100, wxDefaultPosition, FromDIP(wxSize(300, -1)));
    bars->Add(new wxStaticText(this, IDC_TRACK_LABEL, "Track Written"), 0, wxALIGN_CENTER_VERTICAL);
    bars->Add(m_track, 1, wxEXPAND);
    bars->Add(new wxStaticText(this, IDC_TOTAL_LABEL, "Total Written"), 0, wxALIGN_CENTER_VERTICAL);
    bars->Add(m_total, 1, wxEXPAND);
    top->Add(bars, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    auto* buffers = new wxBoxSizer(wxHORIZONTAL);
    // Without automatic resizing the label keeps its width when progress texts change, so the row
    // does not shift during a write.
    buffers->Add(new wxStaticText(this, IDC_READBUFFER, "Read Buffer: %00", wxDefaultPosition, wxDefaultSize,
                                  wxST_NO_AUTORESIZE),
                 1, wxRIGHT, border);
    buffers->Add(new wxStaticText(this, IDC_DRIVEBUFFER, "Drive Buffer: %00", wxDefaultPosition, wxDefaultSize,
                                  wxST_NO_AUTORESIZE),
                 1);
    top->Add(buffers, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Note: Please wait for the 'Completion Message' after burning the catalog CD."),
             0, wxLEFT | wxRIGHT | wxTOP, border);

    auto* status = new wxBoxSizer(wxHORIZONTAL);
    status->Add(new wxStaticText(this, IDC_STATUS, wxString(), wxDefaultPosition, FromDIP(wxSize(300, -1)),
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                3, wxRIGHT, gap);
    status->Add(new wxStaticText(this, IDC_STATUS2, wxString(), wxDefaultPosition, FromDIP(wxSize(130, -1)),
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                1, wxRIGHT, gap);
    status->Add(new wxStaticText(this, IDC_STATUS3, wxString(), wxDefaultPosition, FromDIP(wxSize(130, -1)),
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                1);
    top->Add(status, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);

    platform::FinishDialog(this, top,
                           {{IDC_CREATE, "Create\n&Disc", wxART_CDROM, 30, "Click this button to continue", true},
                            {IDC_CANCELBURN, "&Cancel\nCD Burn", wxART_CROSS_MARK, 30,
                             "Click this button to cancel"}});
    // FinishDialog makes the buttons, so Create can only be looked up after it. StartDiscWrite and
    // EndWrite disable and enable it through this pointer.
    m_create = wxDynamicCast(FindWindow(IDC_CREATE), wxButton);
    // The program's own icon, as its main window shows it.
    if (auto* main = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxTopLevelWindow))
        SetIcons(main->GetIcons());
    // The window takes ownership of the drop target.
    SetDropTarget(new DropFiles(this));

    m_drives->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnDriveChange(); });
    m_speeds->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSpeedChange(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StartDiscWrite(); }, IDC_CREATE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelWrite(); }, IDC_CANCELBURN);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowMenu(IDC_FILE_MENU); }, IDC_FILE_MENU);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowMenu(IDC_RECORDER_MENU); }, IDC_RECORDER_MENU);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnClose(); }, ID_EXIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_writer->EjectDisc(); }, ID_EJECT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_writer->CloseTray(); }, ID_CLOSETRAY);
    Bind(wxEVT_TIMER, &CCatalogCDDlg::OnPump, this);
    // The close box and Escape close the dialog at any time.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnClose(); });
    // The hook sees the key before the focused control does. Keys other than Escape must be
    // skipped on, or typing in the boxes would stop working.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            OnClose();
        else
            e.Skip();
    });
}

CCatalogCDDlg::~CCatalogCDDlg()
{
    // No pump tick may reach a dialog that is being taken down.
    m_pump.Stop();
    // A write still running ends before the libraries go; its last events
    // reach nobody.
    m_writer->SetListener(nullptr);
    m_writer->CancelWrite();
    // Cancelling only asks; the loop goes on until the writer reports that nothing is left to
    // deliver, with a short sleep so that it does not spin.
    while (m_writer->DeliverEvents())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The busy cursor is counted for the whole program, so each one begun here must be ended, or
    // the pointer would stay busy after the dialog is gone.
    while (m_busy > 0)
        SetBusy(1);
}

int CCatalogCDDlg::ShowModal()
{
    // The set-up runs for the first showing only; a later one keeps the drive, the options and the
    // image.
    if (!m_initialised)
        OnInitDialog();
    return wxDialog::ShowModal();
}

bool CCatalogCDDlg::OnInitDialog()
{
    m_initialised = true;
    FillDriveList();
    m_track->SetRange(100);
    m_track->SetValue(0);
    m_total->SetRange(100);
    m_total->SetValue(0);
    m_joliet->SetValue(true);
    m_cache->SetValue(false);
    m_finalize->SetValue(false);
    m_testWrite->SetValue(false);
    // Emptying the image resets it: the disc's name and the size check
    // follow from the writer's answer.
    m_writer->ClearAllItems();
    return true;
}

// The list follows the writer's drive order, because OnDriveChange passes the position in the list
// to SelectDrive as the drive number.
void CCatalogCDDlg::FillDriveList()
{
    m_drive = -1;
    m_drives->Clear();
    const int count = m_writer->GetDriveCount();
    for (int i = 0; i < count; ++i)
        m_drives->Append(m_writer->GetDriveLetter(i) + ": " + m_writer->GetDriveVendor(i) + " " +
                         m_writer->GetDriveProduct(i));
    if (m_drives->GetCount() > 0) {
        m_drives->SetSelection(0);
        // SetSelection sends no event, so the change is handled by a direct call, which also fills
        // the speeds.
        OnDriveChange();
    } else {
        MessageBox(kNoDrives);
    }
}

void CCatalogCDDlg::OnDriveChange()
{
    m_drive = m_drives->GetSelection();
    // A drive the writer refuses counts as none: StartDiscWrite looks for -1 and will not start.
    if (!m_writer->SelectDrive(m_drive))
        m_drive = -1;
    // The speeds and burn proof support belong to the selected drive, so they are read again after
    // each change. Burn proof starts ticked wherever it is supported.
    FillSpeedList();
    const bool burnProof = m_writer->IsBurnProofSupported();
    m_burnProof->Enable(burnProof);
    m_burnProof->SetValue(burnProof);
}

void CCatalogCDDlg::FillSpeedList()
{
    const int maxSpeed = m_writer->GetMaxWriteSpeed();
    m_speeds->Clear();
    const std::vector<int> speeds = publish::WriteSpeedSteps(maxSpeed);
    // The speed itself is stored in the item's client data pointer, so OnSpeedChange need not
    // parse the text. It points at nothing and must not be followed or freed.
    for (int s : speeds)
        m_speeds->Append(publish::SpeedText(s), reinterpret_cast<void*>(static_cast<intptr_t>(s)));
    // With no speeds to offer, a single default entry carries 0, which OnSpeedChange takes as a
    // sign to leave the writer's speed alone.
    if (speeds.empty())
        m_speeds->Append(publish::kDefaultSpeedText, reinterpret_cast<void*>(static_cast<intptr_t>(0)));
    m_speeds->SetSelection(0);
    OnSpeedChange();
}

void CCatalogCDDlg::OnSpeedChange()
{
    auto speedOf = [this](int i) { return int(reinterpret_cast<intptr_t>(m_speeds->GetClientData(unsigned(i)))); };
    // The first entry decides for the whole list: 0 there means the default entry, and only a real
    // speed is passed on. A selection of -1 is left out as well.
    if (m_speeds->GetCount() > 0 && speedOf(0) > 0 && m_speeds->GetSelection() >= 0)
        m_writer->SetWriteSpeed(speedOf(m_speeds->GetSelection()));
}

// Puts the catalog's files into the image, checks drive and disc, passes on the options and starts
// the write. The files go in before the checks, so a click that stops at a missing disc has
// already changed the image; the next click takes those entries out again.
void CCatalogCDDlg::StartDiscWrite()
{
    // The menu and other paths aside, the flag is the rule here: the image must not change while a
    // write reads it.
    if (m_writing)
        return;
    // The entries of the last click go first, so a second click does not
    // put every file in twice; dropped files stay.
    for (const wxString& path : m_lastAdded)
        m_writer->RemoveItem(path);
    m_lastAdded.clear();
    {
        wxBusyCursor wait;
        publish::AddedEntries added;
        const std::vector<publish::CDImageEntry> entries =
            m_setup.entries ? m_setup.entries() : std::vector<publish::CDImageEntry>();
        // An entry source that gives nothing ends the click without a message. With no source set,
        // the write goes on with whatever was dropped on the dialog.
        if (m_setup.entries && entries.empty())
            return;
        publish::AddCDImageEntries(*m_writer, entries, added);
        // Kept before the checks that may return early, so that the next click can remove exactly
        // these paths.
        m_lastAdded = std::move(added.added);
        if (!added.duplicates.empty()) {
            wxString names;
            // The message names ten files at most: with 12 duplicates it shows ten names and then
            // "... and 2 more".
            for (size_t i = 0; i < added.duplicates.size() && i < 10; ++i)
                names << "\n" << ExtractFileName(added.duplicates[i]);
            if (added.duplicates.size() > 10)
                names << wxString::Format("\n... and %zu more", added.duplicates.size() - 10);
            CAlertDialog::Show("These files have the same name as a file already on the CD and were left out:" +
                               names);
        }
    }
    if (m_drive == -1) {
        MessageBox(kNoDriveSelected);
        return;
    }
    if (!m_writer->IsMediaReady()) {
        MessageBox(kInsertMedia);
        return;
    }
    // The options are read from the boxes at this point and must reach the writer before
    // StartWrite; ticking a box later does not touch the running write.
    m_writer->SetWriteValue7(1);
    m_writer->SetFinalizeDisc(m_finalize->GetValue());
    m_writer->SetWriteFlag5(true);
    m_writer->SetJoliet(m_joliet->GetValue());
    m_writer->SetVolumeName(m_volume->GetValue());
    m_writer->SetTestWrite(m_testWrite->GetValue());
    m_writer->SetCacheImage(m_cache->GetValue());
    m_writer->SetBurnProof(m_burnProof->GetValue());
    // On a refused start m_writing is still false and the button still enabled, so the user can
    // try again.
    if (!m_writer->StartWrite()) {
        MessageBox(kNotStarted);
        return;
    }
    // Until the write ends, a second click would hand the files over again
    // under the running write.
    m_writing = true;
    m_create->Disable();
    m_pump.Start(kPumpMs);
}

// Only asks the writer to stop. The Create button comes back when the writer reports the end of
// the write, not here.
void CCatalogCDDlg::OnCancelWrite()
{
    m_writer->CancelWrite();
}

void CCatalogCDDlg::OnPump(wxTimerEvent&)
{
    // DeliverEvents stands first so that it runs on every tick. The timer stops only when nothing
    // is left and the write has ended: events still queued after EndWrite are delivered by later
    // ticks.
    if (!m_writer->DeliverEvents() && !m_writing)
        m_pump.Stop();
}

void CCatalogCDDlg::EndWrite()
{
    m_writing = false;
    m_create->Enable();
}

// Ends a running write and closes. The listener is taken off while the events drain, so that no
// message box opens from a late event, and put back afterwards because the same dialog may be
// shown again.
void CCatalogCDDlg::OnClose()
{
    m_pump.Stop();
    m_writer->SetListener(nullptr);
    m_writer->CancelWrite();
    {
        wxBusyCursor wait;
        while (m_writer->DeliverEvents())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_writer->SetListener(this);
    // The event that would have ended the write reached nobody, so the flag, the button and the
    // busy cursors are put right by hand.
    if (m_writing)
        EndWrite();
    while (m_busy > 0)
        SetBusy(1);
    platform::EndDialog(this, wxID_CANCEL);
}

void CCatalogCDDlg::ShowMenu(int id)
{
    wxMenu menu;
    if (id == IDC_FILE_MENU) {
        menu.Append(ID_EXIT, "Exit");
    } else {
        menu.Append(ID_EJECT, "Eject");
        menu.Append(ID_CLOSETRAY, "Close Tray");
    }
    wxWindow* button = FindWindow(id);
    // Opens the menu right under its button: a button at (3, 0) that is 24 high gives (3, 24).
    // PopupMenu returns after the menu has closed, so a local menu is enough.
    PopupMenu(&menu, button ? button->GetPosition() + wxPoint(0, button->GetSize().y) : wxDefaultPosition);
}

// State 0 begins a busy cursor and any other value ends one. Calls nest, and an end without a
// beginning does nothing, so the event methods can call SetBusy(1) whether or not WritePreparing
// came first.
void CCatalogCDDlg::SetBusy(int state)
{
    if (state == 0) {
        wxBeginBusyCursor();
        ++m_busy;
    } else if (m_busy > 0) {
        wxEndBusyCursor();
        --m_busy;
    }
}

// Puts each dropped item at the root of the disc under its own name: C:\Pics\a.jpg becomes \a.jpg,
// and a folder is added with a pattern for its contents. The paths are not noted in m_lastAdded,
// which is why StartDiscWrite leaves them in.
void CCatalogCDDlg::OnDropFiles(const wxArrayString& paths)
{
    SetBusy(0);
    for (const wxString& path : paths) {
        const wxString place = "\\" + ExtractFileName(path);
        if (wxDirExists(path))
            m_writer->AddDirectory(place, path + "/*.*");
        else
            m_writer->AddFile(place, path);
    }
    RefreshImage();
    SetBusy(1);
}

void CCatalogCDDlg::RefreshImage()
{
    m_writer->ListDirectory("\\");
    CheckImageSize();
}

void CCatalogCDDlg::CheckImageSize()
{
    // While the writer reports no size, the estimate in m_imageSize stands in for it.
    int64_t a = m_writer->GetImageSize();
    if (a == 0)
        a = m_imageSize;
    m_writer->QueryImageSize(a, 1);
    // The allowance for the catalog's own files is counted once.
    if (!m_allowanceAdded) {
        // One image reset already leads here twice, through SetDefaultVolumeName and then
        // directly. The flag keeps the second pass from adding the allowance again.
        m_imageSize += publish::kImageAllowance;
        m_allowanceAdded = true;
    }
    if (publish::FitsOnDisc(m_imageSize)) {
        // The cast matches %lld, since int64_t is plain long on some platforms.
        SetStatus(wxString::Format("Data Image Size: %lld MB in item list",
                                   static_cast<long long>(publish::ImageMegabytes(m_imageSize))));
        SetField(IDC_STATUS2, wxString::Format("Files: %ld", m_writer->GetFileCount()));
        SetField(IDC_STATUS3, wxString::Format("Directories: %ld", m_writer->GetDirectoryCount()));
    } else {
        CAlertDialog::Show(kTooBig);
    }
}

void CCatalogCDDlg::SetDefaultVolumeName()
{
    m_defaultVolume = publish::DefaultVolumeName(m_setup.companyName);
    m_writer->SetVolumeName(m_defaultVolume);
    // The name is read back from the writer, so the box shows the form the writer holds.
    // ChangeValue sends no text event.
    m_volume->ChangeValue(m_writer->GetVolumeName());
    CheckImageSize();
}

wxString CCatalogCDDlg::ExtractFileName(const wxString& path)
{
    return platform::FileNamePart(path);
}

void CCatalogCDDlg::SetStatus(const wxString& text)
{
    SetField(IDC_STATUS, text);
}

void CCatalogCDDlg::SetField(int id, const wxString& text)
{
    // The cast gives null for an unknown id or a control that is not a static text, and the call
    // then does nothing.
    if (auto* label = wxDynamicCast(FindWindow(id), wxStaticText))
        label->SetLabel(text);
}

wxString CCatalogCDDlg::GetStatus() const
{
    return GetFieldText(IDC_STATUS);
}

wxString CCatalogCDDlg::GetFieldText(int id) const
{
    auto* label = wxDynamicCast(FindWindow(id), wxStaticText);
    return label ? label->GetLabel() : wxString();
}

int CCatalogCDDlg::GetTrackBar() const
{
    return m_track->GetValue();
}

int CCatalogCDDlg::GetTotalBar() const
{
    return m_total->GetValue();
}

// Returns the id of the button pressed, such as wxID_OK or wxID_YES, which ReplaceFileQuery
// compares.
int CCatalogCDDlg::MessageBox(const wxString& text, long style)
{
    wxMessageDialog box(this, text, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), style);
    return box.ShowModal();
}

// ------------------------------------------------------------ writer events

void CCatalogCDDlg::WritePreparing()
{
    // One track is written, and WriteProgress works out the total percentage from this number. The
    // busy cursor begun below is ended by the completed, cancelled or failed event.
    m_tracks = 1;
    SetStatus("Preparing to Write....");
    m_track->SetValue(0);
    m_total->SetValue(0);
    SetBusy(0);
}

void CCatalogCDDlg::TrackStarting(int, int64_t trackSize)
{
    m_track->SetValue(0);
    // WriteProgress measures its bytes against this size, so this event has to come before the
    // first progress of the track.
    m_trackSize = trackSize;
}

void CCatalogCDDlg::WriteProgress(int track, int64_t bytesWritten, int driveBuffer)
{
    SetField(IDC_DRIVEBUFFER, wxString::Format("Drive Buffer: %02d%%", driveBuffer));
    const int t = publish::TrackPercent(bytesWritten, m_trackSize);
    const int total = publish::TotalPercent(track, m_tracks, t);
    // The gauges run from 0 to 100, and a value outside would be invalid for them, so both are
    // limited here. The drive buffer text pads to two digits: 7 shows as 07%.
    m_track->SetValue(std::clamp(t, 0, 100));
    m_total->SetValue(std::clamp(total, 0, 100));
    SetStatus(wxString::Format("Writing Track #%02d....", track));
}

void CCatalogCDDlg::ReadBufferChanged(int percent)
{
    SetField(IDC_READBUFFER, wxString::Format("Read Buffer:  %02d%%", percent));
}

void CCatalogCDDlg::TrackCaching(int, int64_t bytesToCache)
{
    // Kept for CacheProgress, which receives only the bytes done so far.
    m_cacheSize = bytesToCache;
}

void CCatalogCDDlg::CacheProgress(int64_t bytesCached)
{
    SetStatus(wxString::Format("Caching Track - %02d%%", publish::TrackPercent(bytesCached, m_cacheSize)));
}

void CCatalogCDDlg::FileReading(long n)
{
    // Shares its field with the file count from CheckImageSize, which is overwritten here until
    // the next size check.
    SetField(IDC_STATUS2, wxString::Format("Reading File...%ld", n));
}

void CCatalogCDDlg::ItemAdding(const wxString&, const wxString& name, bool adding)
{
    // The same event also comes with adding false; the status then stays as it is.
    if (adding)
        SetStatus("Adding...." + name);
}

void CCatalogCDDlg::DirectoriesCreating()
{
    SetStatus("Creating Directories....");
}

void CCatalogCDDlg::TrackClosing(int)
{
    SetStatus("Closing Track....");
}

void CCatalogCDDlg::SessionClosing()
{
    SetStatus("Closing Session....");
}

void CCatalogCDDlg::DiscClosing()
{
    SetStatus("Closing Disc....");
}

void CCatalogCDDlg::WriteCompleted()
{
    // Ended before the message box opens, because the box runs its own event loop in which pump
    // ticks go on: they must already find m_writing false.
    EndWrite();
    SetStatus("Writing Completed....");
    SetBusy(1);
    MessageBox(kComplete);
    // A test write leaves the disc blank, so it stays in the drive for the real one. The writer is
    // asked rather than the check box, which the user may have changed during the write.
    if (!m_writer->GetTestWrite())
        m_writer->EjectDisc();
}

void CCatalogCDDlg::WriteCancelled()
{
    EndWrite();
    SetStatus("Writing Cancelled....");
    SetBusy(1);
}

void CCatalogCDDlg::WriteError(long, long)
{
    // The write is over before the message box opens, as in WriteCompleted. The status text is set
    // last and stays visible after the box closes.
    EndWrite();
    MessageBox(kWriteError);
    SetBusy(1);
    SetStatus("A Write Error occurred..");
}

void CCatalogCDDlg::FileError(long, const wxString&)
{
    SetStatus("File Error Not Implemented In This Version..");
}

void CCatalogCDDlg::ImageReset()
{
    // Puts the default name back into the box, replacing one typed by the user.
    SetDefaultVolumeName();
    CheckImageSize();
}

// The writer waits for this answer. Only Yes replaces the file; closing the box in another way
// counts as No.
bool CCatalogCDDlg::ReplaceFileQuery(const wxString& onDisc, const wxString& replacement)
{
    return MessageBox("Imported file from the last session on this disc: \n" + onDisc +
                          "\nWould you like to replace it with: \n" + replacement,
                      wxYES_NO) == wxID_YES;
}

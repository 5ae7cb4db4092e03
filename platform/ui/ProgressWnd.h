#pragma once
// The progress window of long jobs that run on the user-interface thread
// (web export, printing, publishing): one or more lines of text, a bar, a
// Cancel button, always on top, the percentage done in its caption. The job
// calls PeekAndPump between its steps; that keeps every window of the program
// responsive and is where Cancel (or Escape) reaches the window. The window
// lives as long as the object. Its screen position is kept between runs
// through the position store the program sets once.
//
//     CProgressWnd progress(view, "Writing pages");
//     progress.SetRange(0, count, 1);
//     progress.SetText("Preparing...");
//     for (...) {
//         progress.StepIt();
//         progress.PeekAndPump(true);
//         if (progress.Cancelled()) { tell the user; break; }
//         progress.SetText(what is done now);
//         do one unit of work;
//     }
#include <wx/string.h>
#include <wx/weakref.h>

#include <functional>

class wxButton;
class wxFrame;
class wxGauge;
class wxStaticText;
class wxWindow;

class CProgressWnd
{
public:
    enum { IDC_CANCEL = 10, IDC_TEXT = 11, IDC_PROGRESS = 12 };
    static constexpr size_t kMaxText = 511;

    // Where the window's top-left corner is kept between runs. load answers
    // false when nothing is kept.
    struct PositionStore
    {
        std::function<bool(int& x, int& y)> load;
        std::function<void(int x, int y)> save;
    };
    static void SetPositionStore(PositionStore store);

    // No parent: the program's main window.
    CProgressWnd(wxWindow* parent, const wxString& title, bool smooth = false);
    ~CProgressWnd();
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;

    // 1 when the window and its controls were made.
    int Create(wxWindow* parent, const wxString& title, bool smooth);

    void SetRange(int lower, int upper, int step = 1);
    // The previous step.
    int SetStep(int step);
    // Shows the window, moves the bar and updates the caption; the previous
    // position.
    int SetPos(int pos);
    // SetPos of the position plus the step.
    int StepIt();
    // The text area; lines are separated by "\n". Longer texts are cut.
    void SetText(const wxString& text);
    // Handles the events waiting for any window of the program, until none
    // is left or the user cancelled. With cancelOnEscape, the Escape key in
    // any window of the program cancels.
    void PeekAndPump(bool cancelOnEscape = true);
    int Cancelled() const { return m_bCancelled; }

    void Show();
    void Hide();
    // The Cancel button: keeps the position, marks the job cancelled, hides
    // the window and brings the main window to the front.
    void OnCancel();
    int DestroyWindow();

    wxFrame* GetWindow() const { return m_window.get(); }
    wxString GetCaption() const;
    wxString GetText() const;
    int GetBarValue() const;

    int m_bCancelled = 0;
    int m_bSavePosition = 1;
    int m_nPos = 0;
    int m_nPercent = 0;
    int m_nStep = 1;
    int m_nUpper = 100;
    int m_nLower = 0;
    int m_nTextLines = 4;
    wxString m_title;
    wxString m_cancelLabel = " Cancel ";

private:
    void RestorePosition();
    void SavePosition();
    void UpdateCaption(int pos);

    wxWeakRef<wxFrame> m_window;
    wxStaticText* m_text = nullptr;
    wxGauge* m_progressBar = nullptr;
    wxButton* m_cancelButton = nullptr;
};

#pragma once
// "Reorganize the Print Sequence for the items.": the user moves items one
// at a time from the current print sequence into a new one and orders it; on
// OK the new sequence, followed by what is left of the current one, is the
// order in which the items print. The caller hands in one display line and
// one item record line per item, runs the dialog and takes m_finalOrder.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CROPrintDia : public wxDialog
{
public:
    enum {
        IDD = 278, IDC_CURRENT = 1088, IDC_NEW = 1017, IDC_MOVE_UP = 1100, IDC_MOVE_DOWN = 1101,
        IDC_MOVE_LEFT = 1089, IDC_MOVE_RIGHT = 1090
    };

    explicit CROPrintDia(wxWindow* parent = nullptr);

    // Append a non-empty line; false for an empty one.
    bool AddDisplayLine(const wxString& line);
    bool AddItemRecord(const wxString& record);

    // Fills the current sequence from the display lines and selects its first line.
    void OnInitDialog();
    int ShowModal() override;

    // "Move Right" and a double click in the current sequence.
    void MoveIntoNewSequence();
    // "Move Left" and a double click in the new sequence.
    void MoveOutOfNewSequence();
    void MoveUp();
    void MoveDown();
    // The new sequence numbered 1, 2, ...; the current one after it.
    void RenumberNewSequence();
    void RenumberCurrentSequence();
    // The new records, then the current records, as m_finalOrder.
    void OnOK();

    // A sequence line: the number filled with "0" to five digits, ":  " and
    // the item's name.
    static wxString SequenceLine(long number, const wxString& name);
    // The name of a sequence line: from the third character after its first ":".
    static wxString LineName(const wxString& line);

    StringList m_displayLines;
    StringList m_currentRecords;
    StringList m_newRecords;
    StringList m_finalOrder;
    wxListBox* m_currentList = nullptr;
    wxListBox* m_newList = nullptr;

private:
    // Moves the selected line of one list to the end of the other, with its record.
    void MoveLine(wxListBox* from, StringList& fromRecords, wxListBox* to, StringList& toRecords);
    void Swap(int line, int other);
};

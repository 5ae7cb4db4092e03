#pragma once
// "Text Properties": one text format of a page, its colour, its size (1 to 8
// offered, any typed number taken) and its style letters "N" normal, "B"
// bold, "I" italic, "U" underline. The caller sets the members, runs the
// dialog and reads them back after OK; Cancel leaves them as they were after
// opening. Shared by the field-format buttons of the item sheet, the default
// colour dialog, the page header dialog and the page design tool.
#include <wx/dialog.h>

class wxCheckBox;
class wxColourPickerCtrl;
class wxComboBox;

class CColorPickerDia : public wxDialog
{
public:
    enum { IDD = 240, IDC_COLOR = 1077, IDC_SIZE = 1017, IDC_NORMAL = 1148, IDC_BOLD = 1004,
           IDC_ITALIC = 1005, IDC_UNDERLINE = 1006 };
    // The size box reads at most this many characters.
    static constexpr size_t kSizeTextLength = 7;

    explicit CColorPickerDia(wxWindow* parent = nullptr);

    // Blue-green-red; a value below 1 opens as 1.
    long m_color = 1;
    // Replaces the title "Text Properties" when not empty.
    wxString m_caption;
    // Shown in the size box when not empty; the size as decimal text after OK.
    wxString m_sizeText;
    // The number in the size box after OK (0 when it holds none).
    int m_size = 0;
    // Letters tick the boxes on opening; rebuilt by OK.
    wxString m_style;

    int ShowModal() override;
    // What opening does: the members into the controls.
    void OnInitDialog();
    void OnOK();
    // The size box: a chosen line, or the text typed so far.
    void OnSizeChosen();
    void OnSizeTyped();
    void OnNormal();
    void OnBold();

    wxColourPickerCtrl* GetPicker() const { return m_picker; }
    wxComboBox* GetSizeBox() const { return m_sizeBox; }
    wxCheckBox* GetBox(int id) const;

    // The style OK builds from the ticked boxes and the style handed in: "B"
    // for bold, else "N" for normal, else the style handed in without those
    // letters (a word such as "norm" stays); then "I" and "U" as ticked.
    static wxString BuildStyle(const wxString& oldStyle, bool normal, bool bold, bool italic, bool underline);
    // The number a size text starts with (its first seven characters read),
    // 0 when it starts with none.
    static int ReadSize(const wxString& text);

private:
    void ReadSizeBox();

    wxColourPickerCtrl* m_picker = nullptr;
    wxComboBox* m_sizeBox = nullptr;
    wxCheckBox* m_normal = nullptr;
    wxCheckBox* m_bold = nullptr;
    wxCheckBox* m_italic = nullptr;
    wxCheckBox* m_underline = nullptr;
};

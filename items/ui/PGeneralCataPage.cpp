/*
 * Builds the catalog page of an item and moves its texts between the controls and the fields of
 * PGeneralCata. OnInitDialog must run after the constructor: it loads the fields, shows them and
 * enables the buttons that need an item key or a label. Texts typed in or taken from the label
 * stay in the page until OnSaveChanges stores them, while a format is saved as soon as its dialog
 * ends with OK. The background colour travels through m_colour, and m_bColourPicked and
 * m_bColourGiven tell OnBackgroundColor whether there is one to store.
 */
#include "items/ui/PGeneralCataPage.h"

#include "catalog/ui/Alert1Dia1.h"
#include "items/ItemEntry.h"
#include "items/ItemSheetHost.h"
#include "items/RecFXFields.h"
#include "items/ui/ColorPicker.h"
#include "items/ui/DisplayPreview.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

PGeneralCataPage* g_pCatalogInfoPage = nullptr;
// While this is empty, EnableItemButtons keeps the "Price Table" button disabled and OnPriceTable
// does nothing.
std::function<void(PGeneralCataPage&)> PGeneralCataPage::s_priceTable;

namespace {
// Controls of the eighteen fields, in property order.
const int kFieldIds[PGeneralCata::kFieldCount] = {
    1018, 1055, 1056, 1057, 1059, 1060, 1125, 9003, 9004, 9005, 9006, 9007, 9008, 9009, 9010, 9011, 9012, 9013,
};

// The field-format buttons: the field each edits and the caption of its
// "Text Properties" dialog.
struct FormatButton
{
    int id;
    RecFX::Field field;
    const char* caption;
};
// The constructor binds one handler per row and OnFieldFormat finds its row by id. A new row also
// needs a button with that id on the page, because the result of FindWindow is used without a null
// check.
const FormatButton kFormatButtons[] = {
    {PGeneralCataPage::IDC_HEADING_FORMAT, RecFX::kHeader, "Change Header Properties."},
    {PGeneralCataPage::IDC_REFERENCE_FORMAT, RecFX::kReference, "Change Referance Properties."},
    {PGeneralCataPage::IDC_SUBHEADING_FORMAT, RecFX::kSubHeader, "Change Subheader Properties."},
    {PGeneralCataPage::IDC_DESCRIPTION_FORMAT, RecFX::kSideText, "Change Side Text Properties."},
    {PGeneralCataPage::IDC_COMMENTS_FORMAT, RecFX::kComment, "Change Comment Properties."},
    {PGeneralCataPage::IDC_PRICE_FORMAT, RecFX::kPrice, "Change Price Properties."},
    {PGeneralCataPage::IDC_BULLET_FORMAT, RecFX::kBulletPoint, "Change Bullet Point Properties."},
};

// Packs a colour with red in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 =
// 33023. FromBgr takes the same number apart again, so the two must keep the same byte order.
long ToBgr(const wxColour& c) { return c.Red() | (c.Green() << 8) | (c.Blue() << 16); }
wxColour FromBgr(long v) { return wxColour(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
}

// The constructor has to fill all of m_fields, since DoDataExchange uses each entry unchecked: the
// rows give 1 to 5, the multi-line control gives 0 and the bullet loop gives the rest.
PGeneralCataPage::PGeneralCataPage(wxWindow* parent, RecordList& records)
    : wxPanel(parent, wxID_ANY), PGeneralCata(records)
{
    SetName("Catalog Information");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Enter detail item information. These fields should only be use when you are "
                              "creating a catalog, otherwise leave them blank."),
             0, wxALL, 6);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Item's Detail Info");
    // Controls laid out by a static box sizer are created as children of the box itself, so this
    // is their parent instead of the page.
    wxWindow* area = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    grid->AddGrowableCol(1, 1);
    struct Row { int field; const char* label; int format; };
    // Rows stand in screen order, while the first number is the property index. The subheading,
    // index 4, is therefore shown second without changing where its text is stored.
    const Row rows[] = {
        {1, "Heading:", IDC_HEADING_FORMAT},       {4, "Subheading:", IDC_SUBHEADING_FORMAT},
        {2, "Ref Number:", IDC_REFERENCE_FORMAT},  {3, "Currency and Price:", IDC_PRICE_FORMAT},
        {5, "Comments:", IDC_COMMENTS_FORMAT},
    };
    for (const Row& r : rows) {
        grid->Add(new wxStaticText(area, wxID_ANY, r.label), 0, wxALIGN_CENTER_VERTICAL);
        m_fields[static_cast<size_t>(r.field)] = new wxTextCtrl(area, kFieldIds[r.field]);
        grid->Add(m_fields[static_cast<size_t>(r.field)], 1, wxEXPAND);
        grid->Add(new wxButton(area, r.format, "Format...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
    }
    grid->Add(new wxStaticText(area, wxID_ANY, "Enter detail\ndescription\ntext without\nline breaks:"));
    m_fields[0] = new wxTextCtrl(area, kFieldIds[0], wxString(), wxDefaultPosition, wxSize(-1, 60), wxTE_MULTILINE);
    grid->Add(m_fields[0], 1, wxEXPAND);
    grid->Add(new wxButton(area, IDC_DESCRIPTION_FORMAT, "Format...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
    box->Add(grid, 0, wxEXPAND | wxALL, 4);

    auto* bulletsHead = new wxBoxSizer(wxHORIZONTAL);
    bulletsHead->Add(new wxStaticText(area, wxID_ANY, "Optional Bullet Points:"), 1, wxALIGN_CENTER_VERTICAL);
    bulletsHead->Add(new wxButton(area, IDC_BULLET_FORMAT, "Format...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
    box->Add(bulletsHead, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    auto* bullets = new wxGridSizer(2, 4, 6);
    // Fields 6 to 17 are the bullet points: twelve controls, which the two-column grid lays out in
    // six rows.
    for (int i = 6; i < kFieldCount; ++i) {
        m_fields[static_cast<size_t>(i)] = new wxTextCtrl(area, kFieldIds[i]);
        bullets->Add(m_fields[static_cast<size_t>(i)], 1, wxEXPAND);
    }
    box->Add(bullets, 0, wxEXPAND | wxALL, 4);
    top->Add(box, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> labelButtons[] = {
        {IDC_LABEL_TO_HEADING, "Label to Heading"}, {IDC_RESTORE_HEADING, "Restore Heading"},
        {IDC_LABEL_TO_SUBHEADING, "Label to Subheading"}, {IDC_RESTORE_SUBHEADING, "Restore Subheading"},
    };
    for (const auto& [id, text] : labelButtons)
        labels->Add(new wxButton(this, id, text), 0, wxRIGHT, 4);
    top->Add(labels, 0, wxALL, 6);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxStaticText(this, wxID_ANY, "Background Color:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_colourPicker = new wxColourPickerCtrl(this, IDC_BACKGROUND, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    bottom->Add(m_colourPicker, 0, wxRIGHT, 12);
    bottom->Add(new wxButton(this, IDC_PRICE_OPTIONS, "Price Table"), 0, wxRIGHT, 4);
    bottom->Add(new wxButton(this, IDC_PREVIEW, "Preview"), 0, wxRIGHT, 4);
    bottom->AddStretchSpacer();
    bottom->Add(new wxButton(this, IDC_SAVE, "Click Here To\nSave Changes"));
    top->Add(bottom, 0, wxEXPAND | wxALL, 6);
    SetSizer(top);

    // Button clicks are command events and travel up through the parents, so binding on the page
    // by id also catches the buttons that sit inside the static box.
    auto bind = [this](int id, void (PGeneralCataPage::*handler)()) {
        Bind(wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    bind(IDC_SAVE, &PGeneralCataPage::OnSaveChanges);
    bind(IDC_PREVIEW, &PGeneralCataPage::OnPreview);
    bind(IDC_LABEL_TO_HEADING, &PGeneralCataPage::OnLabelToHeading);
    bind(IDC_LABEL_TO_SUBHEADING, &PGeneralCataPage::OnLabelToSubheading);
    bind(IDC_RESTORE_HEADING, &PGeneralCataPage::OnRestoreHeading);
    bind(IDC_RESTORE_SUBHEADING, &PGeneralCataPage::OnRestoreSubheading);
    bind(IDC_PRICE_OPTIONS, &PGeneralCataPage::OnPriceTable);
    m_colourPicker->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) {
        // The flag must be set before the call, because OnBackgroundColor stores nothing when a
        // colour was neither picked nor given.
        m_bColourPicked = true;
        OnBackgroundColor();
    });
    for (const FormatButton& b : kFormatButtons)
        Bind(wxEVT_BUTTON, [this, id = b.id](wxCommandEvent&) { OnFieldFormat(id); }, b.id);
    // Until the page knows its item there is no record to format.
    for (const FormatButton& b : kFormatButtons)
        FindWindow(b.id)->Disable();
    // EnableItemButtons, run at the end of OnInitDialog, decides anew on this button and on the
    // format buttons.
    FindWindow(IDC_PRICE_OPTIONS)->Disable();
}

// Copies all fields to the controls or back, pairing them by property index. ChangeValue is used
// because, unlike SetValue, it sends no text-changed event.
void PGeneralCataPage::DoDataExchange(bool toWindow)
{
    for (int i = 0; i < kFieldCount; ++i) {
        if (toWindow)
            m_fields[static_cast<size_t>(i)]->ChangeValue(Field(i));
        else
            Field(i) = m_fields[static_cast<size_t>(i)]->GetValue();
    }
}

// Order matters here: LoadItemFields has to fill the fields before DoDataExchange shows them, and
// the label and item key are read after it to set up the buttons.
void PGeneralCataPage::OnInitDialog(const std::array<wxString, kFieldCount>& prefixes)
{
    m_bInitialised = true;
    LoadItemFields(prefixes);
    DoDataExchange(true);
    if (g_pItemSheetHost)
        g_pItemSheetHost->SetItemSheetStartPage(1);
    m_colour = GetItemBackgroundColor();
    // Black is 0 and has to pass this test, so -1 stands for no colour. Without the test,
    // FromBgr(-1) would yield 255, 255, 255 and the picker would show white.
    if (m_colour > -1)
        m_colourPicker->SetColour(FromBgr(m_colour));
    // Without a label there is nothing to apply or take back, so the four label buttons are
    // switched together.
    const bool hasLabel = !m_label.empty();
    for (int id : {IDC_LABEL_TO_HEADING, IDC_LABEL_TO_SUBHEADING, IDC_RESTORE_HEADING, IDC_RESTORE_SUBHEADING})
        FindWindow(id)->Enable(hasLabel);
    if (hasLabel) {
        FindWindow(IDC_LABEL_TO_SUBHEADING)->SetToolTip("Apply this item's label to the Subheader");
        FindWindow(IDC_LABEL_TO_HEADING)->SetToolTip("Apply this item's label to the Header");
        FindWindow(IDC_RESTORE_SUBHEADING)->SetToolTip("Remove the label");
        FindWindow(IDC_RESTORE_HEADING)->SetToolTip("Remove the label");
    }
    EnableItemButtons();
}

void PGeneralCataPage::EnableItemButtons()
{
    // Colour and preview belong to an item's records: a page without item
    // key (an item being entered) has none to write them to.
    const bool hasItem = !m_formatKey.empty();
    m_colourPicker->Enable(hasItem);
    FindWindow(IDC_PREVIEW)->Enable(hasItem);
    // The price button needs both an item key and the hook, so it can stay disabled while the
    // other item buttons are enabled.
    FindWindow(IDC_PRICE_OPTIONS)->Enable(hasItem && static_cast<bool>(s_priceTable));
    for (const FormatButton& b : kFormatButtons)
        FindWindow(b.id)->Enable(hasItem);
}

void PGeneralCataPage::OnPriceTable()
{
    // A page without item key has no table of its own to write.
    if (s_priceTable && !m_formatKey.empty())
        s_priceTable(*this);
}

// Finds the table row of the pressed button, preloads the dialog with the item's stored format for
// that field and writes the format back after OK. Cancel returns before anything is set or saved.
void PGeneralCataPage::OnFieldFormat(int button)
{
    const FormatButton* b = nullptr;
    for (const FormatButton& each : kFormatButtons)
        if (each.id == button)
            b = &each;
    // A page without item key has no record of its own: a format stored
    // with an empty owner would overwrite another item's.
    if (!b || m_formatKey.empty())
        return;
    // The access entry holds pointers to the RecFX members for one field's size, colour, style and
    // setter, so the same code serves all the format buttons.
    const RecFXFieldAccess& access = FieldAccess(b->field);
    RecFX formats(GetRecords());
    // The owner ties the record to this item and has to be set before Load and Save.
    formats.SetOwner(m_formatKey);
    CColorPickerDia dialog(this);
    // When nothing is stored yet, the dialog opens with its own default size, colour and style.
    if (!formats.Load().empty()) {
        dialog.m_sizeText = (formats.*access.size)();
        const std::int32_t color = (formats.*access.color)();
        // A stored colour of 0 or below is not handed over, and the dialog then keeps its default
        // colour.
        if (color > 0)
            dialog.m_color = color;
        dialog.m_style = (formats.*access.style)();
    }
    dialog.m_caption = b->caption;
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_colour = static_cast<int>(dialog.m_color);
    (formats.*access.set)(dialog.m_size, dialog.m_style, m_colour);
    formats.Save();
    if (g_pItemSheetHost)
        g_pItemSheetHost->ReselectMovedItem();
}

void PGeneralCataPage::OnSaveChanges()
{
    // The controls are read back first, otherwise StoreAllFields would write the texts as they
    // were before the user's edits.
    DoDataExchange(false);
    StoreAllFields();
    OnBackgroundColor();
}

// Stores the background colour if there is a new one, then has the host reselect the item and
// records this page as the current one. With no new colour it skips the storing but still does the
// rest, provided the page has an item key.
void PGeneralCataPage::OnBackgroundColor()
{
    // Saving with the picker untouched keeps the item's colour as it is.
    if (m_bColourGiven || m_bColourPicked) {
        // A given colour is already in m_colour and takes precedence; reading the picker here
        // would replace it.
        if (!m_bColourGiven)
            m_colour = static_cast<int>(ToBgr(m_colourPicker->GetColour()));
        // When storing fails, neither the host nor g_pCatalogInfoPage is touched.
        if (!StoreBackgroundColor())
            return;
    } else if (m_formatKey.empty()) {
        return;
    }
    if (g_pItemSheetHost)
        g_pItemSheetHost->ReselectMovedItem();
    g_pCatalogInfoPage = this;
}

// Saves the page, settles on a display style, has the host write a preview page and shows that in
// a modal dialog. The saving comes first, so the edits are kept even when a missing style or an
// empty page name ends the method early.
void PGeneralCataPage::OnPreview()
{
    if (g_pItemSheetHost)
        g_pItemSheetHost->SetItemSheetStartPage(1);
    OnBackgroundColor();
    OnSaveChanges();
    m_style = GetRecordValue(m_itemKey, "Style", itementry::kPropertyMatch);
    // An item counts as having no style of its own when the value is empty, a single space or
    // "Default Style"; the catalog-wide style under "GENSTYLE" is then used instead.
    if (m_style == "Default Style" || m_style == " " || m_style.empty()) {
        m_style = GetRecordValue("GENSTYLE", "Style");
        if (m_style.empty()) {
            CAlertDialog::Show(wxString("Warning: The default display style is not set for this catalog.") +
                               "\nPlease select a display style before you can preview your item in this mode." +
                               "Please switch to the Display Style tab to select.");
            return;
        }
    }
    if (!g_pItemSheetHost)
        return;
    const wxString page = g_pItemSheetHost->WriteStylePreview(
        m_style, "<body text=\"#000000\" bgcolor=\"" + GetItemBackgroundHtml(m_itemKey) + "\">");
    if (page.empty())
        return;
    // Set again here because OnBackgroundColor can return before setting it, and it must name this
    // page while the preview is open.
    g_pCatalogInfoPage = this;
    CDisplayPreview preview(this);
    preview.m_url = page;
    preview.m_backgroundEditable = 1;
    // The colour goes into the preview through this member and is read back from it after
    // ShowModal, however the dialog was closed.
    preview.m_backgroundColor = m_colour;
    preview.ShowModal();
    m_colour = static_cast<int>(preview.m_backgroundColor);
    if (m_colour > -1) {
        m_colourPicker->SetColour(FromBgr(m_colour));
        // Nothing is stored at this point. Marking the colour as picked makes the next
        // OnSaveChanges take it from the picker and store it.
        m_bColourPicked = true;
    }
}

void PGeneralCataPage::ApplyPreviewBackground()
{
    // Marks m_colour as the colour to store, so that OnBackgroundColor does not read the picker,
    // which may still show the earlier one.
    m_bColourGiven = 1;
    OnBackgroundColor();
}

void PGeneralCataPage::OnLabelToHeading() { ApplyLabel(1); }

void PGeneralCataPage::OnLabelToSubheading() { ApplyLabel(4); }

// Brings back the heading text kept in m_loadedHeading. Like applying the label, this changes the
// page and not the records until the user saves.
void PGeneralCataPage::OnRestoreHeading() { ShowField(1, m_loadedHeading); }

void PGeneralCataPage::OnRestoreSubheading() { ShowField(4, m_loadedSubheading); }

void PGeneralCataPage::ApplyLabel(int field)
{
    if (m_label.empty()) {
        CAlertDialog::Show("The item tree does not have a label for this product.");
        return;
    }
    ShowField(field, m_label);
}

// Field and control are changed together: a text set in the field alone would be overwritten from
// the control by the next DoDataExchange(false).
void PGeneralCataPage::ShowField(int field, const wxString& text)
{
    Field(field) = text;
    m_fields[static_cast<size_t>(field)]->ChangeValue(text);
}

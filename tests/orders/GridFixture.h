/*
 * Replaces the parts of VirtualGrid that need a real window with plain members, which a test sets
 * beforehand, and counters, which it reads afterwards. TestGrid attaches its own LogOwner on
 * construction, so notifications land in owner.log, and a test can shape the replies through
 * owner.answer. Editing goes through CreateEdit, which supplies a FakeEditor; that editor reports
 * back to the grid whether it is shown and fetches its text from the grid's edit cell.
 */
#pragma once
// A grid without a window for the model tests: a fixed client size, a font
// height, images of a given size, a keyboard focus flag, a log of what the
// grid asked of its owner, and an editor that only keeps its text.
#include "orders/VirtualGrid.h"

#include <functional>
#include <map>
#include <vector>

namespace gridtest {

struct LoggedNotify
{
    int code;
    int mask;
    int col;
    int row;
};

// The owner: logs every notification and answers through optional hooks.
class LogOwner : public VirtualGridOwner
{
public:
    long OnGridNotify(NMVGRIDCELL& record) override
    {
        // Logged before the hook runs and copied by value, so the entry holds the question as the
        // grid asked it, even if the hook then changes the record or throws.
        log.push_back({record.hdr.code, record.mask, record.col, record.row});
        if (answer)
            return answer(record);
        return 0;
    }
    // A negative mask counts the code whatever its mask; otherwise both have to match.
    int Count(int code, int mask = -1) const
    {
        int n = 0;
        for (const LoggedNotify& l : log)
            if (l.code == code && (mask < 0 || l.mask == mask))
                ++n;
        return n;
    }
    std::vector<LoggedNotify> log;
    std::function<long(NMVGRIDCELL&)> answer;
};

class FakeEditor : public GridEditor
{
public:
    explicit FakeEditor(VirtualGrid* grid) : m_grid(grid) {}
    void Show() override
    {
        m_grid->SetEditorShown(true);
        m_grid->SetCellSelectedFlag(true);
        ++shows;
    }
    void Hide() override
    {
        // Hiding an editor that is not shown changes nothing and is not counted, so hides counts
        // real closings.
        if (!m_grid->GetEditorShown())
            return;
        m_grid->SetEditorShown(false);
        ++hides;
    }
    bool HasWindow() const override { return created; }
    void ShowEditor() override
    {
        created = true;
        // The text is fetched anew on each call, so reopening on another cell replaces what was
        // typed before.
        text = m_grid->GetEditText(m_grid->GetEditCell());
    }
    wxString GetText() const override { return text; }
    void SetText(const wxString& t) override { text = t; }
    void SetFocusNow() override { ++focusCalls; }

    wxString text;
    bool created = false;
    int shows = 0;
    int hides = 0;
    int focusCalls = 0;

private:
    VirtualGrid* m_grid;
};

class TestGrid : public VirtualGrid
{
public:
    TestGrid(int width = 400, int height = 200)
    {
        // Runs after the member initialisers, so owner and the measurements already have their
        // values when the base class calls back into this object.
        SetClientArea(width, height);
        SetOwner(&owner);
    }
    int GetFontHeight(wxFont*) const override { return fontHeight; }
    int GetImageCount(wxImageList*) const override { return imageCount; }
    bool GetImageSize(wxImageList* images, int& w, int& h) const override
    {
        w = h = 0;
        // Without a list or without images the size is zero and the result false. A test that
        // wants images has to set imageCount as well as hand over a list.
        if (!images || imageCount < 1)
            return false;
        w = imageWidth;
        h = imageHeight;
        return true;
    }
    bool IsFocused() const override { return focused; }
    void TakeFocus() override
    {
        // With canFocus off the request has no effect, which is how a test plays a window that
        // refuses the keyboard.
        if (canFocus)
            focused = true;
    }
    void InvalidateAll() override { ++invalidations; }
    void InvalidateRect(const GridRect&) override { ++invalidations; }
    void PostCharToEditor(wxChar ch) override
    {
        // The typed character replaces the editor's whole text. The cast relies on CreateEdit
        // making nothing but FakeEditor. The character is added to posted even when there is no
        // editor.
        if (auto* e = static_cast<FakeEditor*>(GetEditor()))
            e->text = wxString(ch);
        posted += ch;
    }
    std::unique_ptr<GridEditor> CreateEdit() override { return std::make_unique<FakeEditor>(this); }
    void DrawSizingLine() override { ++sizingLines; }
    // Seven pixels for each character, so expected widths can be worked out by hand: 12 characters
    // measure 84.
    int GetCellTextWidth(const CCellPos& cell) override { return 7 * static_cast<int>(GetCellText(cell).length()); }
    FakeEditor* Editor() { return static_cast<FakeEditor*>(GetEditor()); }

    LogOwner owner;
    int fontHeight = 13;
    int imageCount = 0;
    int imageWidth = 16;
    int imageHeight = 16;
    bool focused = false;
    bool canFocus = true;
    int invalidations = 0;
    int sizingLines = 0;
    wxString posted;
};

// A stand-in image list handle: the model never looks inside it.
inline wxImageList* FakeImages()
{
    // Only the address is of use: it is a non-null pointer that must not be dereferenced as an
    // image list.
    static int dummy;
    return reinterpret_cast<wxImageList*>(&dummy);
}

} // namespace gridtest

#pragma once
// The virtual grid without its window: the model (header, columns, rows,
// fixed columns), the properties, the focused cell and the visible range,
// the geometry and hit tests, the cursor moves, the scroll ranges, column
// sizing and header clicks, and the in-place editing cycle. The window
// (CVirtualGridCtrl) derives from it and supplies what needs a display
// through the hooks at the end; everything else is decided here, so that it
// can be tried without one. Cell data lives with the owner, asked through
// the one reused notification record.
#include "orders/GridColumn.h"
#include "orders/GridHeader.h"
#include "orders/GridRows.h"
#include "orders/GridTypes.h"

#include <memory>

// The in-place editor as the grid drives it.
class GridEditor
{
public:
    virtual ~GridEditor() = default;
    // Shows itself over the grid's edit cell (taking the focus when the
    // grid has it) and sets the grid's editor-shown flag and CellSelected.
    virtual void Show() = 0;
    // Hides itself, clears the editor-shown flag, gives the focus back.
    virtual void Hide() = 0;
    virtual bool HasWindow() const = 0;
    // Creates the window when missing, then takes the edit cell's contents.
    virtual void ShowEditor() = 0;
    virtual wxString GetText() const = 0;
    virtual void SetText(const wxString& text) = 0;
    virtual void SetFocusNow() = 0;
    virtual void InvalidateNow() {}
};

// Scroll bar requests, as a scroll bar sends them.
enum GridScrollCode
{
    GSB_LINEUP,
    GSB_LINEDOWN,
    GSB_PAGEUP,
    GSB_PAGEDOWN,
    GSB_THUMBPOSITION,
    GSB_THUMBTRACK,
    GSB_TOP,
    GSB_BOTTOM,
    GSB_ENDSCROLL,
};

// Cursor moves of GetCursorCell.
enum GridCursorMove
{
    GCM_LEFT,
    GCM_RIGHT,
    GCM_UP,
    GCM_DOWN,
    GCM_PAGEUP,
    GCM_PAGEDOWN,
    GCM_HOME,
    GCM_END,
    GCM_FIRSTCELL,
    GCM_LASTCELL,
    GCM_NEAREST,
    GCM_FIRSTINTABLE,
    GCM_NEXT,
    GCM_PREV,
};

// Keys the grid handles.
enum GridKey
{
    GK_TAB,
    GK_PAGEUP,
    GK_PAGEDOWN,
    GK_HOME,
    GK_END,
    GK_LEFT,
    GK_RIGHT,
    GK_UP,
    GK_DOWN,
    GK_OTHER,
};

// Options bits.
enum
{
    GO_KEYBOARD = 0x1,
    GO_TABS = 0x2,
    GO_MOUSESELECT = 0x8,
    GO_ROWSIZING = 0x10,
    GO_SPARE = 0x20,
};

// GridStyle bits.
enum
{
    GS_HORZLINE = 0x1,
    GS_VERTLINE = 0x2,
    GS_FULLHORZLINE = 0x4,
    GS_FULLVERTLINE = 0x8,
    GS_LINESBELOW = 0x10,
    GS_DOTTED = 0x20,
};

class VirtualGrid
{
public:
    VirtualGrid();
    virtual ~VirtualGrid();
    VirtualGrid(const VirtualGrid&) = delete;
    VirtualGrid& operator=(const VirtualGrid&) = delete;

    // The owner answers the notifications; none leaves every default.
    void SetOwner(VirtualGridOwner* owner) { m_owner = owner; }
    VirtualGridOwner* GetOwner() const { return m_owner; }
    void SetNotifyId(int id) { m_notifyId = id; }
    NMVGRIDCELL& GetRecord() { return m_record; }

    // --- the model --------------------------------------------------------
    CGridHeader& GetHeader() { return m_header; }
    const CGridHeader& GetHeader() const { return m_header; }
    CGridHeaderSections& GetHeaderSections() { return m_header.GetSections(); }
    CGridColumns& GetColumns() { return m_columns; }
    const CGridColumns& GetColumns() const { return m_columns; }
    CGridRows& GetRows() { return m_rows; }
    const CGridRows& GetRows() const { return m_rows; }
    CGridFixed& GetFixed() { return m_fixed; }
    const CGridFixed& GetFixed() const { return m_fixed; }
    CGridColumn* GetColumn(int index) const;
    int AddColumn(const wxString& caption, int width, int alignment);
    void SetRowCount(int count) { m_rows.SetCount(count); }
    int GetRowCount() const { return m_rows.GetCount(); }
    void SetRowHeight(int height) { m_rows.SetHeight(height); }
    int GetRowHeight() const { return m_rows.GetHeight(); }
    void SetFixedCount(int count) { m_fixed.SetCount(count); }
    int GetFixedCount() const { return m_fixed.GetCount(); }
    CGridHeaderSection* GetHeaderSection(int column, int level) const;

    // --- what the model calls when it changes -----------------------------
    void ColumnsChange();
    void RowsChange();
    void FixedChange();
    void HeaderChange();
    virtual void UpdateFixed();
    virtual void UpdateHeader();
    virtual void UpdateRowHeight();
    virtual void ColumnsChanged() {}
    virtual void RowsChanged() {}
    virtual void FixedChanged() {}
    virtual void EditModeChanged() {}
    virtual void EditingChanged() {}

    // --- properties -------------------------------------------------------
    bool GetShowHeader() const { return m_showHeader; }
    bool GetGridLines() const { return m_gridLines; }
    void SetGridLines(bool value);
    int GetGridLineWidth() const { return m_gridLineWidth; }
    int GetGridStyle() const { return m_gridStyle; }
    void SetGridStyle(int style);
    int GetOptions() const { return m_options; }
    void SetOptions(int options);
    bool GetEndEllipsis() const { return m_endEllipsis; }
    void SetEndEllipsis(bool value);
    bool GetShowFocusRect() const { return m_showFocusRect; }
    bool GetAlwaysSelected() const { return m_alwaysSelected; }
    void SetAlwaysSelected(bool value);
    bool GetCellSelected() const { return m_cellSelected; }
    void SetCellSelected(bool value);
    bool GetRowSelect() const { return m_rowSelect; }
    void SetRowSelect(bool value);
    bool GetAllowSelect() const { return m_allowSelect; }
    void SetAllowSelect(bool value);
    bool GetImageHighlight() const { return m_imageHighlight; }
    int GetTextLeftIndent() const { return m_textLeftIndent; }
    int GetTextRightIndent() const { return m_textRightIndent; }
    int GetTextTopIndent() const { return m_textTopIndent; }
    int GetImageLeftIndent() const { return m_imageLeftIndent; }
    int GetImageTopIndent() const { return m_imageTopIndent; }
    bool GetColumnsSizing() const { return m_columnsSizing; }
    bool GetColumnsFullDrag() const { return m_columnsFullDrag; }
    bool GetHeaderClicks() const { return m_headerClicks; }
    bool GetAllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool value);
    bool GetAlwaysEdit() const { return m_alwaysEdit; }
    void SetAlwaysEdit(bool value);
    bool GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value);
    bool GetCheckBoxes() const { return m_checkBoxes; }
    void SetCheckBoxes(bool value);
    int GetCheckStyle() const { return m_checkStyle; }
    void SetCheckStyle(int style);
    int GetCheckWidth() const { return m_checkWidth; }
    int GetCheckHeight() const { return m_checkHeight; }
    bool GetTitleTips() const { return m_titleTips; }
    bool GetDoubleBuffer() const { return m_doubleBuffer; }
    void SetDoubleBuffer(bool value);
    bool GetCancelEditOnUserMessage() const { return m_cancelEditOnUserMessage; }
    void SetCancelEditOnUserMessage(bool value) { m_cancelEditOnUserMessage = value; }
    wxImageList* GetImageList() const { return m_imageList; }
    void SetImageList(wxImageList* images) { m_imageList = images; }
    int GetLineStep() const { return m_lineStep; }
    int GetPageStep() const { return m_pageStep; }
    // A selected focused cell keeps the window colour while the grid lacks
    // the keyboard focus (off: it takes the button face).
    bool GetKeepSelectionColour() const { return m_keepSelectionColour; }

    // The properties without setters, for the window's owner and tests.
    void SetShowHeader(bool value) { m_showHeader = value; }
    void SetColumnsFullDrag(bool value) { m_columnsFullDrag = value; }
    void SetColumnsSizing(bool value) { m_columnsSizing = value; }
    void SetTitleTips(bool value) { m_titleTips = value; }
    void SetShowFocusRect(bool value) { m_showFocusRect = value; }
    void SetImageHighlight(bool value) { m_imageHighlight = value; }
    void SetHeaderClicks(bool value) { m_headerClicks = value; }

    // --- focus and visible range -----------------------------------------
    CCellPos GetCellFocused() const { return m_cellFocused; }
    int GetCol() const { return m_cellFocused.x; }
    int GetRow() const { return m_cellFocused.y; }
    void SetCol(int column);
    void SetRow(int row);
    CCellPos GetVisOrigin() const { return m_visOrigin; }
    CCellPos GetVisSize() const { return m_visSize; }
    void SetVisOrigin(const CCellPos& origin);
    void SetVisOriginCol(int column) { SetVisOrigin(CCellPos(column, m_visOrigin.y)); }
    void SetVisOriginRow(int row) { SetVisOrigin(CCellPos(m_visOrigin.x, row)); }
    void SetCellText(int column, int row, const wxString& text);

    virtual void UpdateVisOriginSize();
    virtual void ValidateFocus(CCellPos& cell, bool& select);
    virtual void UpdateScrollPos();
    virtual void UpdateScrollBars();
    virtual void UpdateFocus();
    virtual void SetCellFocused(CCellPos cell, bool select, bool show);
    virtual CCellPos GetCursorCell(const CCellPos& cell, int move);
    virtual void Changing(const CCellPos&, bool) {}
    virtual void Change(const CCellPos&, bool) {}
    bool IsCellUsable(const CCellPos& cell) const;
    bool IsCellAcceptable(const CCellPos& cell);
    bool IsCellVisible(const CCellPos& cell, bool partly) const;
    void MakeCellVisible(const CCellPos& cell, bool partly);
    bool IsFocusRectShown() const;
    virtual void InvalidateFocus();
    void ShowFocus();
    void HideFocus();
    void InvalidateGrid();
    void InvalidateCell(const CCellPos& cell);
    void InvalidateHeader();

    // --- scrolling --------------------------------------------------------
    int GetHScrollPos() const { return m_hPos; }
    int GetVScrollPos() const { return m_vPos; }
    // Range maximum and page as the scroll bars were last given them.
    int GetHScrollMax() const { return m_hMax; }
    int GetHScrollPage() const { return m_hPage; }
    int GetVScrollMax() const { return m_vMax; }
    int GetVScrollPage() const { return m_vPage; }
    void HScroll(int code, int trackPos = 0);
    void VScroll(int code, int trackPos = 0);
    // A size change: the scroll bars and the visible range follow it.
    void SizeChanged();

    // --- geometry (client pixels) -----------------------------------------
    virtual GridRect GetClientArea() const { return m_clientArea; }
    void SetClientArea(int width, int height) { m_clientArea = GridRect(0, 0, width, height); }
    GridPoint GetGridOrigin() const;
    GridRect GetHeaderRect() const;
    GridRect GetGridRect() const;
    GridRect GetFixedRect() const;
    int GetFixedWidth() const;
    int GetColumnsWidth(int first, int last) const;
    int GetTotalColumnsWidth() const;
    void GetColumnLeftRight(int column, int& left, int& right) const;
    GridRect GetColumnRect(int column) const;
    GridRect GetColumnBand(int column) const;
    void GetRowTopBottom(int row, int& top, int& bottom) const;
    GridRect GetRowRect(int row) const;
    GridRect GetCellRect(const CCellPos& cell) const;
    GridRect GetCheckRect(const CCellPos& cell);
    GridRect GetEditRect(const CCellPos& cell);
    GridRect GetFocusRect();
    int GetColumnAt(int x, int y) const;
    int GetRowAt(int x, int y) const;
    CCellPos GetCellAt(int x, int y) const;

    // --- the owner's answers ---------------------------------------------
    long Notify(int code);
    wxString GetCellText(const CCellPos& cell);
    int GetCellImage(const CCellPos& cell);
    int GetCheckKind(const CCellPos& cell);
    int GetCheckState(const CCellPos& cell);
    GridPoint GetCellTextIndent(const CCellPos& cell);
    GridPoint GetCellImageIndent(const CCellPos& cell);
    GridPoint GetCheckIndent(const CCellPos&) const { return GridPoint(); }
    bool AcceptFocus(const CCellPos& cell);
    bool IsCellReadOnly(const CCellPos& cell);
    bool HasCellImage(const CCellPos& cell);
    bool HasCellCheck(const CCellPos& cell);
    int GetEditStyle(const CCellPos& cell);
    void GetEditList(const CCellPos& cell, wxArrayString& list);
    long EditButtonPress(const CCellPos& cell);
    wxString GetEditText(const CCellPos& cell) { return GetCellText(cell); }
    wxString SetEditText(const CCellPos& cell, const wxString& text);
    bool HeaderClicking(CGridHeaderSection* section, bool allow);
    void HeaderClick(CGridHeaderSection* section);
    void CheckClick(const CCellPos& cell);
    int GetHeaderImage(CGridHeaderSection* section);
    bool EditCanModify(const CCellPos& cell) { return !IsCellReadOnly(cell); }
    virtual void EditCloseUp(const CCellPos&, int, bool&) {}

    // --- keys and mouse ---------------------------------------------------
    void KeyDown(int key, bool ctrl);
    // A character typed into the grid; true when it opened the editor.
    bool CharTyped(wxChar ch);
    // Left button press and double click; false when the grid could not
    // take the keyboard focus.
    bool MouseDown(int x, int y);
    bool MouseDoubleClick(int x, int y);
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    // The point lies on a divider where a column may be sized.
    bool IsSizingPoint(int x, int y);
    CCellPos GetClickPos() const { return m_clickPos; }
    void ResetClickPos() { m_clickPos = CCellPos(); }
    virtual void CellClick(const CCellPos&, int, int, int) {}
    // The end of the editor's focus round trip (queued after it lost it).
    void UserMessage();

    // --- column sizing and header clicks ---------------------------------
    void StartColumnSizing(CGridHeaderSection* section, int x, int y);
    void ColumnResizeMove(int x, int y);
    void ColumnResizeEnd(bool cancel);
    bool IsSizing() const { return m_sizing; }
    int GetSizingLineX() const { return m_sizingPos; }
    int GetSizingLineTop() const { return m_sizingRect.top; }
    int GetSizingLineBottom() const { return m_sizingRect.bottom; }
    bool IsSizingLineDrawn() const { return m_sizing && !m_columnsFullDrag && m_sizingMoves > 0; }
    virtual void ColumnResizing(int, int&) {}
    virtual void ColumnResize(int, int&) {}
    virtual void ColumnAutoSize(int, int&) {}
    void StartHeaderClick(CGridHeaderSection* section, int x, int y);
    void HeaderClickMove(int x, int y);
    void EndHeaderClick(bool cancel);
    bool IsHeaderClicking() const { return m_headerClicking; }
    bool IsSectionPressed(const CGridHeaderSection* section) const;
    // The width a double click on the divider gives (the window measures).
    virtual int GetColumnMaxWidth(int column);

    // --- editing ----------------------------------------------------------
    CCellPos GetEditCell() const { return m_editCell; }
    void SetEditCell(const CCellPos& cell) { m_editCell = cell; }
    GridEditor* GetEditor() const { return m_editor.get(); }
    bool GetEditing() const { return m_editor && m_editorShown; }
    bool GetEditorShown() const { return m_editorShown; }
    void SetEditorShown(bool shown) { m_editorShown = shown; }
    void SetCellSelectedFlag(bool value) { m_cellSelected = value; }
    bool EditCanShow(const CCellPos& cell);
    void CreateEditor();
    void ShowEditor();
    virtual void UpdateEdit(bool activate);
    virtual void HideEdit();
    void ShowEdit() { UpdateEdit(true); }
    void SetEditing(bool value);
    // False when the owner threw: the editor then stays open with its text.
    virtual bool ApplyEdit();
    virtual void RefreshEdit(bool keepText);
    virtual void CancelEdit();
    void StartEditWithChar(wxChar ch);
    bool AcquireFocus();
    virtual void SetGridFocus();

    // --- what needs the window (nothing happens without one) -------------
    virtual wxWindow* GetNotifyWindow() { return nullptr; }
    virtual void InvalidateRect(const GridRect&) {}
    virtual void InvalidateAll() {}
    virtual void UpdateNow() {}
    virtual void SetScrollBar(bool vertical, int max, int page, int pos, bool disableNoScroll)
    {
        (void)vertical, (void)max, (void)page, (void)pos, (void)disableNoScroll;
    }
    virtual void SetScrollPosNow(bool, int) {}
    virtual bool IsFocused() const { return false; }
    virtual void TakeFocus() {}
    virtual bool IsWindowVisible() const { return true; }
    virtual int GetFontHeight(wxFont*) const { return 0; }
    virtual int GetImageCount(wxImageList*) const { return 0; }
    virtual bool GetImageSize(wxImageList*, int& width, int& height) const
    {
        width = height = 0;
        return false;
    }
    virtual void HideTitleTip() {}
    virtual void CaptureMouseNow(bool) {}
    virtual void DrawSizingLine() {}
    virtual void PostCharToEditor(wxChar) {}
    virtual std::unique_ptr<GridEditor> CreateEdit() { return nullptr; }
    virtual void ShowFocusNow() {}
    virtual void HideFocusNow() {}

    wxFont* GetGridFont() const { return m_gridFont; }
    void SetGridFontHandle(wxFont* font) { m_gridFont = font; }
    // The grid's own background (the system window colour).
    GridColour GetColour() const { return m_color; }
    void InitColour(GridColour colour) { m_color = colour; }
    // The width of a cell's text as painted, for the automatic column width.
    virtual int GetCellTextWidth(const CCellPos&) { return 0; }

protected:
    // Scroll bars, visible range, (focus,) editor and a repaint after a change.
    void Refit(bool focus);
    void LookChanged();
    void SetHPos(int pos);
    void SetVPos(int pos);
    int ClampScroll(int pos, int max, int page) const;
    // Cells of a fixed column.
    bool IsFixedColumn(int column) const { return column < m_fixed.GetCount(); }
    int ImageWidth() const;
    int ImageHeight() const;

    NMVGRIDCELL m_record;
    VirtualGridOwner* m_owner = nullptr;
    int m_notifyId = 0;

    CGridHeader m_header;
    CGridColumns m_columns;
    CGridRows m_rows;
    CGridFixed m_fixed;

    CCellPos m_cellFocused{0, 0};
    bool m_cellSelected = false;
    CCellPos m_visOrigin{0, 0};
    CCellPos m_visSize{0, 0};

    bool m_showHeader = true;
    bool m_gridLines = true;
    int m_gridLineWidth = 1;
    int m_gridStyle = GS_HORZLINE | GS_VERTLINE;
    int m_options = 0x29;
    bool m_endEllipsis = true;
    bool m_showFocusRect = true;
    bool m_alwaysSelected = false;
    bool m_rowSelect = false;
    bool m_allowSelect = true;
    bool m_imageHighlight = false;
    int m_textLeftIndent = 6;
    int m_textRightIndent = 6;
    int m_textTopIndent = 2;
    int m_imageLeftIndent = 2;
    int m_imageTopIndent = 1;
    bool m_columnsSizing = true;
    bool m_columnsFullDrag = false;
    bool m_headerClicks = true;
    bool m_allowEdit = false;
    bool m_alwaysEdit = false;
    bool m_readOnly = false;
    bool m_checkBoxes = false;
    int m_checkStyle = 0;
    int m_checkWidth = 16;
    int m_checkHeight = 16;
    bool m_titleTips = true;
    bool m_doubleBuffer = true;
    bool m_cancelEditOnUserMessage = true;
    wxImageList* m_imageList = nullptr;
    int m_lineStep = 8;
    int m_pageStep = 100;
    bool m_keepSelectionColour = false;
    wxFont* m_gridFont = nullptr;
    GridColour m_color = GridRGB(0xFF, 0xFF, 0xFF);

    GridRect m_clientArea;
    int m_hPos = 0;
    int m_vPos = 0;
    int m_hMax = 0;
    int m_hPage = 0;
    int m_vMax = 0;
    int m_vPage = 0;

    CCellPos m_clickPos;
    // The focused cell before the last press: a double click edits only a
    // cell that had the focus before its first press.
    CCellPos m_focusBeforeLastPress;

    bool m_sizing = false;
    CGridHeaderSection* m_sizingSection = nullptr;
    int m_sizingIndex = -1;
    int m_sizingOfs = 0;
    GridRect m_sizingRect;
    int m_sizingPos = 0;
    int m_sizingMinWidth = 0;
    int m_sizingMaxWidth = 0;
    int m_sizingMoves = 0;

    CGridHeaderSection* m_pressedSection = nullptr;
    GridRect m_pressedRect;
    bool m_pressed = false;
    bool m_headerClicking = false;

    std::unique_ptr<GridEditor> m_editor;
    CCellPos m_editCell;
    bool m_editorShown = false;
};

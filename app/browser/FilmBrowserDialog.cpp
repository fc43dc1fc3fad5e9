/*
 * Runs the film browser as a modeless dialog. One background worker reads a source (a folder or
 * chosen files) into m_rows and another converts selected files; both post messages that are
 * handled on the window's thread. Each list item's data is its index in m_rows, which only grows
 * between reads, so filtering, sorting and conversion results all map items back to rows by that
 * index. Filtering and sorting rebuild or reorder the list without touching m_rows.
 */
#include "app/browser/FilmBrowserDialog.h"

#include <algorithm>
#include <variant>

#include "app/browser/BrowserCaption.h"
#include "app/browser/BrowserFolderSetting.h"
#include "app/browser/FilmBrowserMessages.h"
#include "app/browser/ListExport.h"
#include "filmbatch/FolderListing.h"
#include "res/resource.h"

namespace {

// Posted by the workers: rows read, files converted (each also once when its work has ended).
constexpr UINT WM_ROWS_READ = WM_APP + 10;
constexpr UINT WM_FILES_CONVERTED = WM_APP + 11;

// Not a film: the list's own grey for text that is not available.
constexpr COLORREF DimmedText = RGB(128, 128, 128);

// Starting widths in pixels, one for each BrowserColumn in declaration order.
constexpr int ColumnWidths[BrowserColumnCount] = {140, 80, 110, 90, 100, 50, 60, 55, 55, 130, 60, 110, 180};

// Gives each control the WindowLayout flags it follows on resize; the rules are captured in
// OnInitDialog and applied in OnSize.
const std::vector<WindowLayout::Rule> LayoutRules = {
    {IDC_FILM_LIST, WindowLayout::Width | WindowLayout::Height},
    {IDC_BROWSER_FOLDER, WindowLayout::Width},
    {IDC_CHOOSE_FOLDER, WindowLayout::Right},
    {IDC_INCLUDE_SUBFOLDERS, WindowLayout::Right},
    {IDC_FILTER, WindowLayout::Width},
    {IDC_FILMS_ONLY, WindowLayout::Right},
    {IDC_OUTPUTS_LABEL, WindowLayout::Bottom},
    {IDC_INTO_FOLDER, WindowLayout::Bottom},
    {IDC_OUTPUT_FOLDER, WindowLayout::Bottom | WindowLayout::Width},
    {IDC_CHOOSE_OUTPUT, WindowLayout::Bottom | WindowLayout::Right},
    {IDC_TEMPLATE_LABEL, WindowLayout::Bottom},
    {IDC_NAME_TEMPLATE, WindowLayout::Bottom | WindowLayout::Width},
    {IDC_REPLACE_EXISTING, WindowLayout::Bottom | WindowLayout::Right},
    {IDC_DATA_FORK_ONLY, WindowLayout::Bottom | WindowLayout::Right},
    {IDC_CONVERT_SELECTED, WindowLayout::Bottom | WindowLayout::Right},
    {IDC_EXPORT_LIST, WindowLayout::Bottom | WindowLayout::Right},
    {IDC_CONVERSION_PROGRESS, WindowLayout::Bottom},
    {IDC_PROGRESS_TEXT, WindowLayout::Bottom},
    {IDC_CANCEL_CONVERSION, WindowLayout::Bottom | WindowLayout::Right},
    {IDC_BROWSER_STATUS, WindowLayout::Bottom | WindowLayout::Width},
};

// The list's drawing held off while rows are added, and one repaint after: the system's list view otherwise
// does its drawing work for each row and each of its texts (under Wine 20 to 50 ms a row). Qt's view
// gathers its repaints itself.
class HeldRedraw {
public:
    // As a scope guard it turns redraw back on even when the scope is left by an exception;
    // turning redraw on does not repaint by itself, hence the invalidate.
    explicit HeldRedraw(CWnd& list) : m_list(list) { m_list.SendMessage(WM_SETREDRAW, FALSE); }
    ~HeldRedraw()
    {
        m_list.SendMessage(WM_SETREDRAW, TRUE);
        m_list.InvalidateRect(nullptr);
    }
    HeldRedraw(const HeldRedraw&) = delete;
    HeldRedraw& operator=(const HeldRedraw&) = delete;

private:
    CWnd& m_list;
};

// For example, (1, "film", "films") gives "1 film" and (0, "film", "films") gives "0 films".
std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// The name template box starts with the default template. m_pOwner receives the open-film requests
// and is the parent of the modeless window.
CFilmBrowserDialog::CFilmBrowserDialog(CWnd* pOwner)
    : CDialog(IDD_BROWSER, pOwner), m_strTemplate(std::string(DefaultOutputNameTemplate).c_str()), m_pOwner(pOwner)
{
}

// Stops the batch and then the reading, waiting for each thread to return, before the members' own
// destructors run.
CFilmBrowserDialog::~CFilmBrowserDialog()
{
    m_batch.Stop();
    m_reading.Stop();
}

BOOL CFilmBrowserDialog::CreateBrowser()
{
    return Create(IDD_BROWSER, m_pOwner);
}

// Members follow the controls only on UpdateData, so handlers that read the filter, template or
// subfolder state call UpdateData(TRUE) first.
void CFilmBrowserDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILM_LIST, m_list);
    DDX_Control(pDX, IDC_CONVERSION_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_FILTER, m_strFilter);
    DDX_Text(pDX, IDC_NAME_TEMPLATE, m_strTemplate);
    DDX_Check(pDX, IDC_FILMS_ONLY, m_bFilmsOnly);
    DDX_Check(pDX, IDC_INCLUDE_SUBFOLDERS, m_bIncludeSubfolders);
    DDX_Check(pDX, IDC_REPLACE_EXISTING, m_bReplaceExisting);
    DDX_Check(pDX, IDC_DATA_FORK_ONLY, m_bDataForkOnly);
    DDX_Check(pDX, IDC_INTO_FOLDER, m_bIntoFolder);
}

BEGIN_MESSAGE_MAP(CFilmBrowserDialog, CDialog)
ON_WM_SIZE()
ON_NOTIFY(LVN_COLUMNCLICK, IDC_FILM_LIST, OnColumnClick)
ON_NOTIFY(NM_DBLCLK, IDC_FILM_LIST, OnDoubleClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_FILM_LIST, OnItemChanged)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_FILM_LIST, OnCustomDraw)
ON_NOTIFY(LVN_GETINFOTIP, IDC_FILM_LIST, OnGetInfoTip)
ON_EN_CHANGE(IDC_FILTER, OnFilterChanged)
ON_BN_CLICKED(IDC_FILMS_ONLY, OnFilterChanged)
ON_BN_CLICKED(IDC_INCLUDE_SUBFOLDERS, OnIncludeSubfolders)
ON_BN_CLICKED(IDC_CHOOSE_FOLDER, OnChooseFolder)
ON_BN_CLICKED(IDC_CHOOSE_OUTPUT, OnChooseOutputFolder)
ON_BN_CLICKED(IDC_INTO_FOLDER, OnIntoFolder)
ON_BN_CLICKED(IDC_CONVERT_SELECTED, OnConvertSelected)
ON_BN_CLICKED(IDC_CANCEL_CONVERSION, OnCancelConversion)
ON_BN_CLICKED(IDC_EXPORT_LIST, OnExportList)
ON_MESSAGE(WM_ROWS_READ, OnRowsRead)
ON_MESSAGE(WM_FILES_CONVERTED, OnFilesConverted)
END_MESSAGE_MAP()

BOOL CFilmBrowserDialog::OnInitDialog()
{
    // Columns are inserted in BrowserColumn order, so a column's list index equals its enum value,
    // which OnColumnClick and SetItemText rely on. Only Size is right-aligned.
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    for (int column = 0; column < BrowserColumnCount; ++column) {
        const bool number = column == int(BrowserColumn::Size);
        m_list.InsertColumn(column, BrowserColumnHeadings[std::size_t(column)], number ? LVCFMT_RIGHT : LVCFMT_LEFT,
                            ColumnWidths[column]);
    }
    m_layout.Capture(*this, LayoutRules);
    m_list.SetFocus();
    return FALSE;  // the focus is the list's
}

// Remembers a folder source, shows the new caption and Folder line, then rereads everything in
// place of the old rows.
void CFilmBrowserDialog::ShowSource(const FilmBrowserSource& source)
{
    m_source = source;
    // Files chosen one by one are no folder to come back to.
    if (!source.folder.empty())
        RememberBrowserFolder(source.folder);
    SetWindowText(BrowserCaption(source).c_str());
    SetDlgItemText(IDC_BROWSER_FOLDER, SourceDescription(source).c_str());
    // "Include Subfolders" means something only for a folder.
    if (CWnd* subfolders = GetDlgItem(IDC_INCLUDE_SUBFOLDERS))
        subfolders->EnableWindow(!source.folder.empty());
    ReadSource();
    m_list.SetFocus();
}

// A running batch is stopped first, because its results carry indices into m_rows, which clear
// invalidates. The reading worker gets copies of the source and the subfolder choice, not the
// dialog's members.
void CFilmBrowserDialog::ReadSource()
{
    if (m_batch.Running()) {
        m_batch.Stop();
        EndBatch();
    }
    // Stopping also drops results not yet taken, so no record from the earlier read can reach the
    // new rows.
    m_reading.Stop();
    m_rows.clear();
    m_films = m_wrappedFilms = 0;
    m_list.DeleteAllItems();
    const FilmBrowserSource source = m_source;
    const bool subfolders = m_bIncludeSubfolders != 0;
    m_reading.Start(m_hWnd, WM_ROWS_READ, [source, subfolders](const auto& deliver, const auto& stop) {
        const std::vector<ListedFile> files =
            source.folder.empty() ? ListFiles(source.files) : ListFolder(source.folder, subfolders);
        for (const ListedFile& file : files) {
            if (stop.Requested())
                return;
            deliver(ReadFilmFile(file));
        }
    });
    // The status shows "Reading..." from here until OnRowsRead joins the finished thread.
    ShowStatus();
}

// Takes every queued record, counts films and wrapped films, lists the rows the filters keep and
// sorts once for the whole take. The message sent after the work has ended lets Finish join the
// thread.
LRESULT CFilmBrowserDialog::OnRowsRead(WPARAM, LPARAM)
{
    std::vector<FilmFileRecord> records = m_reading.TakeResults();
    // For example, 300 records queued between two messages are added under one held redraw and
    // painted once.
    const HeldRedraw held(m_list);
    for (FilmFileRecord& record : records) {
        m_rows.push_back(BrowserRow{std::move(record), {}});
        m_films += m_rows.back().IsFilm() ? 1 : 0;
        m_wrappedFilms += m_rows.back().WrappedFilm() ? 1 : 0;
        AddRowToList(m_rows.size() - 1);
    }
    // An empty take, as the end message brings, leaves the order as it is.
    if (!records.empty() && m_sortColumn)
        SortList();
    m_reading.Finish();
    ShowStatus();
    return 0;
}

// Appends a row at the end of the list when it passes Films Only and the filter, with its m_rows
// index as item data; the caller re-sorts.
void CFilmBrowserDialog::AddRowToList(std::size_t row)
{
    const BrowserRow& shown = m_rows[row];
    if ((m_bFilmsOnly && !shown.IsFilm()) || !RowMatches(shown, m_strFilter.str()))
        return;
    std::vector<std::string> texts;
    texts.reserve(BrowserColumnCount);
    for (int column = 0; column < BrowserColumnCount; ++column)
        texts.push_back(shown.Text(BrowserColumn(column)));
    m_list.InsertRow(m_list.GetItemCount(), texts, DWORD_PTR(row));
}

// Rebuilds the list from all of m_rows under the current filters, then restores the sort order
// that the rebuilt list would otherwise lose.
void CFilmBrowserDialog::ShowRows()
{
    const HeldRedraw held(m_list);
    m_list.DeleteAllItems();
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        AddRowToList(row);
    if (m_sortColumn)
        SortList();
    ShowStatus();
}

// Sort callback: lParamSort is the dialog, and lParam1 and lParam2 are item data, that is, row
// indices. SortList runs only once m_sortColumn holds a column, and descending order negates the
// result.
int CFilmBrowserDialog::CompareListRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto* self = reinterpret_cast<const CFilmBrowserDialog*>(lParamSort);
    const int order =
        CompareRows(self->m_rows[std::size_t(lParam1)], self->m_rows[std::size_t(lParam2)], *self->m_sortColumn);
    return self->m_sortAscending ? order : -order;
}

void CFilmBrowserDialog::SortList()
{
    m_list.SortItems(&CompareListRows, reinterpret_cast<DWORD_PTR>(this));
}

void CFilmBrowserDialog::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* click = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    const auto column = BrowserColumn(click->iSubItem);
    // A second click on the same header reverses the order.
    m_sortAscending = m_sortColumn == column ? !m_sortAscending : true;
    m_sortColumn = column;
    SortList();
    *pResult = 0;
}

// Linear search, since items move on every sort; gives -1 when the filters hide the row.
int CFilmBrowserDialog::ListItemOf(std::size_t row)
{
    const int count = m_list.GetItemCount();
    for (int item = 0; item < count; ++item)
        if (m_list.GetItemData(item) == DWORD_PTR(row))
            return item;
    return -1;
}

std::vector<std::size_t> CFilmBrowserDialog::SelectedRows()
{
    std::vector<std::size_t> rows;
    for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
        rows.push_back(std::size_t(m_list.GetItemData(item)));
    return rows;
}

void CFilmBrowserDialog::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The system's list view also tells of a row's data or text being set, as each row arrives; only a
    // change of a row's state (its selection) changes the status line.
    if (reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->uChanged & LVIF_STATE)
        ShowStatus();
    *pResult = 0;
}

// Asks for item notifications at prepaint, then greys rows that are not films; the item's
// lItemlParam is its row index. CDRF_NEWFONT tells the list that the colour changed.
void CFilmBrowserDialog::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        const auto row = std::size_t(draw->nmcd.lItemlParam);
        if (row < m_rows.size() && m_rows[row].Dimmed()) {
            draw->clrText = DimmedText;
            *pResult = CDRF_NEWFONT;
        }
    }
}

// Copies the tip cut to cchTextMax - 1 characters and terminates it; e.g. a 300-character tip in
// an 80-character buffer keeps 79.
void CFilmBrowserDialog::OnGetInfoTip(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* request = reinterpret_cast<NMLVGETINFOTIP*>(pNMHDR);
    const auto row = std::size_t(request->lParam);
    if (row < m_rows.size() && request->pszText && request->cchTextMax > 0) {
        const std::string tip = m_rows[row].Tip();
        const std::size_t length = std::min(tip.size(), std::size_t(request->cchTextMax - 1));
        tip.copy(request->pszText, length);
        request->pszText[length] = '\0';
    }
    *pResult = 0;
}

void CFilmBrowserDialog::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    OpenSelectedFilm();
    *pResult = 0;
}

void CFilmBrowserDialog::OnOK()
{
    // Enter outside the list does nothing; the window stays.
}

void CFilmBrowserDialog::OpenSelectedFilm()
{
    // One film at a time; whether it opens is the main dialog's to say.
    const std::vector<std::size_t> rows = SelectedRows();
    // The request lives on this stack frame, which is enough because SendMessage returns only
    // after the owner has handled it. A zero answer, or any selection other than one row, beeps.
    if (rows.size() == 1 && m_pOwner) {
        const FilmFileRecord& record = m_rows[rows.front()].record;
        const OpenFilmRequest request{record.file.path, record.description};
        if (m_pOwner->SendMessage(WM_OPEN_FILM_FROM_BROWSER, 0, reinterpret_cast<LPARAM>(&request)))
            return;
    }
    MessageBeep(MB_OK);
}

BOOL CFilmBrowserDialog::PreTranslateMessage(MSG* pMsg)
{
    // Enter in the list opens the selected film, before the list or the dialog manager takes the key.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM(VK_RETURN) && pMsg->hwnd == m_list.m_hWnd) {
        OpenSelectedFilm();
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM(VK_F5)) {
        // Not while a batch runs: its results belong to the rows it was given.
        if (m_batch.Running())
            MessageBeep(MB_OK);
        else
            ReadSource();
        return TRUE;
    }
    // Ctrl+A in the list selects every row (the system's list view leaves it to its parent).
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM('A') && (GetKeyState(VK_CONTROL) & 0x8000) &&
        pMsg->hwnd == m_list.m_hWnd) {
        // Item -1 applies the state to every item.
        m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        ShowStatus();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Filter text or Films Only changed: reads both from the controls and rebuilds the list from
// m_rows without rereading any file.
void CFilmBrowserDialog::OnFilterChanged()
{
    UpdateData(TRUE);
    ShowRows();
}

// A change of the subfolder choice needs a new read, which a running batch forbids, so in that
// case the check box is put back.
void CFilmBrowserDialog::OnIncludeSubfolders()
{
    UpdateData(TRUE);
    if (m_batch.Running()) {
        MessageBeep(MB_OK);
        m_bIncludeSubfolders = !m_bIncludeSubfolders;
        UpdateData(FALSE);
        return;
    }
    ReadSource();
}

void CFilmBrowserDialog::OnChooseFolder()
{
    if (m_batch.Running()) {
        MessageBeep(MB_OK);
        return;
    }
    // Starts at the current folder; a source of single files gives no start folder.
    CFolderPickerDialog picker(m_source.folder.empty() ? nullptr : m_source.folder.c_str(), 0, this);
    if (picker.DoModal() == IDOK)
        ShowSource({picker.GetFolderPath().str(), {}});
}

// A cancel keeps any earlier choice and returns false.
bool CFilmBrowserDialog::ChooseOutputFolder()
{
    CFolderPickerDialog picker(m_outputFolder ? m_outputFolder->c_str() : nullptr, 0, this);
    if (picker.DoModal() != IDOK)
        return false;
    m_outputFolder = picker.GetFolderPath().str();
    return true;
}

void CFilmBrowserDialog::OnChooseOutputFolder()
{
    if (ChooseOutputFolder())
        ShowOutputs(true);
}

// Unchecked, the outputs go beside each film again; the folder is kept for checking it once more, and
// asked for the first time.
void CFilmBrowserDialog::OnIntoFolder()
{
    // Reads the check box directly. ShowOutputs then sets it again, unchecked when no folder is
    // known and the picker is cancelled.
    const bool into = GetDlgItem(IDC_INTO_FOLDER)->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED;
    ShowOutputs(into && (m_outputFolder || ChooseOutputFolder()));
}

// intoFolder is true here only when m_outputFolder holds a folder, so the check box and the folder
// line always agree.
void CFilmBrowserDialog::ShowOutputs(bool intoFolder)
{
    GetDlgItem(IDC_INTO_FOLDER)->SendMessage(BM_SETCHECK, intoFolder ? BST_CHECKED : BST_UNCHECKED, 0);
    SetDlgItemText(IDC_OUTPUT_FOLDER, intoFolder ? m_outputFolder->c_str() : "Beside Each Film");
}

// For example, "Reading... 12 films, 1 wrapped film, 0 selected; last batch: ..." during a read
// that follows a batch.
void CFilmBrowserDialog::ShowStatus()
{
    std::string status = Counted(m_films, "film", "films") + ", " +
                         Counted(m_wrappedFilms, "wrapped film", "wrapped films") + ", " +
                         std::to_string(m_list.GetSelectedCount()) + " selected";
    if (m_reading.Running())
        status = "Reading... " + status;
    if (!m_batchSummary.empty())
        status += "; last batch: " + m_batchSummary;
    SetDlgItemText(IDC_BROWSER_STATUS, status.c_str());
}

// Nothing starts while a batch runs, when the template does not parse (its problem is shown) or
// when nothing is selected. The worker gets copies of the row indices, paths and options, and each
// result comes back with its row index.
void CFilmBrowserDialog::OnConvertSelected()
{
    if (m_batch.Running())
        return;
    UpdateData(TRUE);
    auto parsed = OutputNameTemplate::Parse(m_strTemplate.str());
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        MessageBox(problem->c_str(), nullptr, MB_OK | MB_ICONSTOP);
        return;
    }
    BatchOptions options;
    // A checked box implies that m_outputFolder holds a folder, as ShowOutputs keeps the two
    // together.
    if (m_bIntoFolder == BST_CHECKED)
        options.intoFolder = m_outputFolder;
    options.nameTemplate = std::get<OutputNameTemplate>(std::move(parsed));
    options.replaceExisting = m_bReplaceExisting != 0;
    options.dataForkOnly = m_bDataForkOnly != 0;

    std::vector<std::size_t> rows = SelectedRows();
    std::vector<std::string> paths;
    for (const std::size_t row : rows)
        paths.push_back(m_rows[row].record.file.path);
    if (rows.empty()) {
        MessageBeep(MB_OK);
        return;
    }
    // Counters and progress are reset before the start, because results may arrive as soon as the
    // thread runs.
    m_batchDone = 0;
    m_batchTotal = rows.size();
    m_batchCounts = {};
    m_progress.SetRange32(0, int(m_batchTotal));
    m_progress.SetPos(0);
    SetDlgItemText(IDC_PROGRESS_TEXT, ("0 of " + std::to_string(m_batchTotal)).c_str());
    GetDlgItem(IDC_CONVERT_SELECTED)->EnableWindow(FALSE);
    GetDlgItem(IDC_CANCEL_CONVERSION)->EnableWindow(TRUE);
    m_batch.Start(m_hWnd, WM_FILES_CONVERTED,
                  [rows = std::move(rows), paths = std::move(paths), options = std::move(options)](const auto& deliver,
                                                                                                   const auto& stop) {
                      FilmBatch batch(options, paths);
                      // The stop request is checked before each file and handed to Convert for the
                      // blocks within one.
                      try {
                          for (std::size_t i = 0; i < rows.size() && !stop.Requested(); ++i)
                              deliver(Converted{rows[i], batch.Convert(paths[i], &stop)});
                      } catch (const film::ConversionStopped&) {
                          // Cancelled inside a file: its output is gone, and no other is begun.
                      }
                  });
}

// Stores each result in its row and, when the filters show that row, in the Result column; hidden
// rows show it once listed again. After the end message, Finish joins the worker and EndBatch
// wraps the batch up.
LRESULT CFilmBrowserDialog::OnFilesConverted(WPARAM, LPARAM)
{
    for (Converted& converted : m_batch.TakeResults()) {
        BrowserRow& row = m_rows[converted.row];
        row.result = std::move(converted.result.resultText);
        const int item = ListItemOf(converted.row);
        if (item >= 0)
            m_list.SetItemText(item, int(BrowserColumn::Result), row.result.c_str());
        ++m_batchDone;
        m_batchCounts.Add(converted.result.kind);
        m_progress.SetPos(int(m_batchDone));
        SetDlgItemText(IDC_PROGRESS_TEXT,
                       (std::to_string(m_batchDone) + " of " + std::to_string(m_batchTotal)).c_str());
    }
    m_batch.Finish();
    if (!m_batch.Running())
        EndBatch();
    return 0;
}

// "Cancelled after" appears only when a cancel left files undone; e.g. a cancel after 3 of 10
// gives "Cancelled after 3 of 10: " followed by the counts.
void CFilmBrowserDialog::EndBatch()
{
    const std::string counts = m_batchCounts.Text();
    m_batchSummary =
        m_batch.Cancelled() && m_batchDone < m_batchTotal
            ? "Cancelled after " + std::to_string(m_batchDone) + " of " + std::to_string(m_batchTotal) + ": " + counts
            : counts;
    ShowStatus();
    GetDlgItem(IDC_CONVERT_SELECTED)->EnableWindow(TRUE);
    GetDlgItem(IDC_CANCEL_CONVERSION)->EnableWindow(FALSE);
}

void CFilmBrowserDialog::OnCancelConversion()
{
    // The file being converted stops within a block, its output removed; no other is begun.
    m_batch.Cancel();
}

// Exports the list as it stands, in its current order and filter, rather than all of m_rows.
void CFilmBrowserDialog::OnExportList()
{
    CFileDialog saveDialog(FALSE, "csv", "films.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "CSV Files|*.csv|All Files|*.*||", this);
    if (saveDialog.DoModal() != IDOK)
        return;
    std::vector<const BrowserRow*> shown;
    const int count = m_list.GetItemCount();
    for (int item = 0; item < count; ++item)
        shown.push_back(&m_rows[std::size_t(m_list.GetItemData(item))]);
    WriteListAsCsv(saveDialog.GetPathName().str(), shown);
}

void CFilmBrowserDialog::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_MINIMIZED)
        m_layout.Apply(*this, cx, cy);
}

// Escape destroys the modeless window rather than ending a modal dialog.
void CFilmBrowserDialog::OnCancel()
{
    DestroyWindow();
}

// Both workers are stopped and joined before the window is destroyed, so neither posts to it
// afterwards.
BOOL CFilmBrowserDialog::DestroyWindow()
{
    m_batch.Stop();
    m_reading.Stop();
    return CDialog::DestroyWindow();
}

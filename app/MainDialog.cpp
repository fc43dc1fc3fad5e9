#include "app/MainDialog.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/about/AboutDialog.h"
#include "app/browser/FilmBrowserDialog.h"
#include "app/browser/FilmBrowserMessages.h"
#include "app/CharacterWarningSetting.h"
#include "app/GivenPaths.h"
#include "app/browser/BrowserFolderSetting.h"
#include "app/ProgramObjects.h"
#include "framework/include/FileNames.h"
#include "app/SummaryDisplay.h"
#include "app/SummaryLabels.h"
#include "film/FilmConversion.h"
#include "film/FilmSummary.h"
#include "film/Wrapper.h"
#include "filmfiles/ConversionOutputOnFile.h"
#include "filmfiles/FilmInputOnFile.h"
#include "res/resource.h"

namespace {

// Posted by OnInitDialog, so the film (or the browser) given at start opens once the dialog is up and its
// setting read.
constexpr UINT WM_OPEN_FILM_AT_START = WM_APP;

// The Input box's tip: the open file's full path and, under it, the Macintosh wrapper it arrives in, when
// it has one. The wrapper is read after the summary, whose reads the dialog's rule fixes, and only for
// the tip: a file error here costs the tip its second line, not the Open.
std::string InputTip(FilmInputOnFile& input, const std::string& path)
{
    try {
        const film::WrapperDescription wrapper = film::ReadWrapper(input, input.Length());
        if (wrapper.Kind == film::WrapperKind::None && !wrapper.Problem)
            return path;
        const std::string_view name = std::string_view(path).substr(path.find_last_of(FileNameSeparators) + 1);
        return path + "\n" + film::WrapperSummary(wrapper, name);
    } catch (const CFileException&) {
        return path;
    }
}

}  // namespace

CMainDialog::CMainDialog(CWnd* pParent)
    : CDialog(IDD_MAIN, pParent), m_bCharWarning(0), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME))
{
}

CMainDialog::~CMainDialog() = default;

void CMainDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONVERT, m_btnConvert);
    DDX_Control(pDX, IDC_OUTPUT, m_editOutput);
    DDX_Text(pDX, IDC_INPUT, m_strInput);
    DDX_Text(pDX, IDC_OUTPUT, m_strOutput);
    DDX_Check(pDX, IDC_CHAR_WARNING, m_bCharWarning);
}

BEGIN_MESSAGE_MAP(CMainDialog, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_OPEN, OnOpen)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_CONVERT, OnConvert)
ON_EN_CHANGE(IDC_OUTPUT, OnOutputOrWarningChanged)
ON_BN_CLICKED(IDC_CHAR_WARNING, OnOutputOrWarningChanged)
ON_WM_DROPFILES()
ON_MESSAGE(WM_OPEN_FILM_AT_START, OnOpenFilmAtStart)
ON_MESSAGE(WM_OPEN_FILM_FROM_BROWSER, OnOpenFilmFromBrowser)
END_MESSAGE_MAP()

BOOL CMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        std::array<char, 256> aboutText{};
        std::array<char, 256> browserText{};
        if (LoadStringA(AfxGetResourceHandle(), IDS_ABOUTBOX, aboutText.data(), int(aboutText.size())) > 0) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            if (LoadStringA(AfxGetResourceHandle(), IDS_FILMBROWSER, browserText.data(), int(browserText.size())) > 0)
                pSysMenu->AppendMenu(MF_STRING, IDM_FILMBROWSER, browserText.data());
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutText.data());
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    m_inputTip.Create(this);
    m_inputTip.AddTool(GetDlgItem(IDC_INPUT), "");

    ClearSummaryLabels();
    EnableConversion(FALSE);
    m_bCharWarning =
        int(AfxGetApp()->GetProfileInt(CharacterWarningSection, CharacterWarningEntry, CharacterWarningDefault));
    UpdateData(FALSE);

    DragAcceptFiles(TRUE);
    if (!m_strFilmAtStart.IsEmpty() || m_browserAtStart)
        PostMessage(WM_OPEN_FILM_AT_START);
    return TRUE;
}

void CMainDialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system keeps the low four bits of a command id for itself.
    if ((nID & ~0xFu) == IDM_ABOUTBOX) {
        CAboutDialog aboutBox;
        aboutBox.DoModal();
    } else if ((nID & ~0xFu) == IDM_FILMBROWSER) {
        // An open browser comes forward as it is; a new one opens on the folder the browser showed last.
        if (m_browser && m_browser->m_hWnd) {
            m_browser->ShowWindow(m_browser->IsIconic() ? SW_RESTORE : SW_SHOW);
            m_browser->SetForegroundWindow();
        } else {
            ShowFilmBrowser({RememberedBrowserFolder(), {}});
        }
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CMainDialog::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CMainDialog::OnQueryDragIcon()
{
    return m_hIcon;
}

void CMainDialog::ClearSummaryLabels()
{
    for (const int label : SummaryLabelIds)
        SetDlgItemText(label, "");
}

void CMainDialog::EnableConversion(BOOL bEnable)
{
    if (bEnable) {
        m_btnConvert.EnableWindow(TRUE);
        m_editOutput.EnableWindow(TRUE);
        return;
    }
    m_strOutput.Empty();
    m_btnConvert.EnableWindow(FALSE);
    m_editOutput.EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CMainDialog::CloseFilms()
{
    g_inputFile.Close();
    g_outputFile.Close();
}

void CMainDialog::OnOpen()
{
    // Closed before the choice, so a cancelled Open leaves no file held.
    CloseFilms();

    CFileDialog fileDialog(TRUE, nullptr, nullptr, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, "Myth Files|*.*||");
    if (fileDialog.DoModal() != IDOK)
        return;
    ReadChosenFilm(fileDialog.GetPathName(), fileDialog.GetFileTitle());
}

void CMainDialog::OpenGivenFilm(LPCSTR path)
{
    CloseFilms();
    std::error_code failed;
    const std::filesystem::path fullPath = std::filesystem::absolute(FileSystemPath(path), failed);
    // Where the Open dialog would have left the current folder. A folder that is not there changes
    // nothing, and the open below reports the file.
    std::filesystem::current_path(fullPath.parent_path(), failed);
    const std::string fullName = ProgramFileName(fullPath);
    ReadChosenFilm(fullName, FileTitle(fullName));
}

LRESULT CMainDialog::OnOpenFilmAtStart(WPARAM, LPARAM)
{
    if (m_browserAtStart)
        ShowFilmBrowser(*m_browserAtStart);
    else
        OpenGivenFilm(m_strFilmAtStart);
    return 0;
}

LRESULT CMainDialog::OnOpenFilmFromBrowser(WPARAM, LPARAM lParam)
{
    const auto& request = *reinterpret_cast<const OpenFilmRequest*>(lParam);
    // Not while a box or the Open dialog waits; and not a film that this dialog's reading of the file would
    // miss (in BinHex, say), which must be converted first.
    if (!IsWindowEnabled() || request.description.FilmOnlyAConversionReaches())
        return FALSE;
    OpenGivenFilm(request.path.c_str());
    return TRUE;
}

void CMainDialog::OnDropFiles(HDROP hDropInfo)
{
    // One film opens here; a folder or several files open the browser.
    const UINT count = DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::string> paths;
    for (UINT i = 0; i < count; ++i)
        paths.push_back(DroppedFilePath(hDropInfo, i));
    DragFinish(hDropInfo);
    const GivenPaths given = UseOfGivenPaths(paths);
    if (given.film)
        OpenGivenFilm(given.film->c_str());
    else if (given.browser)
        ShowFilmBrowser(*given.browser);
    else
        MessageBeep(MB_OK);
}

void CMainDialog::ReadChosenFilm(const CString& path, const CString& title)
{
    // A file we cannot have (held by another program, unreadable) is reported with its own cause and path
    // while the dialog still shows the previous file untouched.
    g_inputFile.OpenOrThrow(path, CFile::modeRead | CFile::typeBinary | CFile::shareExclusive);

    m_strInput = title;
    m_strOutput = m_strInput + "-f";

    film::FilmSummary summary;
    SummaryDisplay display(*this, [this](BOOL bEnable) { EnableConversion(bEnable); });
    FilmInputOnFile input(g_inputFile);
    film::ReadFilmSummary(input, summary, &display);

    if (!summary.IsFilm)
        ClearSummaryLabels();
    else if (summary.HasExtendedCharacters && m_bCharWarning)
        MessageBox(film::ExtendedCharacterWarning, g_strAppTitle, MB_OK | MB_ICONEXCLAMATION);
    // The boxes show the new file only now, after the warning has been dismissed.
    m_inputTip.UpdateTipText(InputTip(input, g_inputFile.GetFilePath().str()).c_str(), GetDlgItem(IDC_INPUT));
    UpdateData(FALSE);
}

void CMainDialog::OnConvert()
{
    FilmInputOnFile input(g_inputFile);
    // The dialog replaces an output of the same name, as it always has, but only with a complete one.
    ConversionOutputOnFile output(g_outputFile, ConversionOutputOnFile::ExistingFile::Replace);
    const film::ConversionResult result = film::ConvertFilm(input, g_envelope, m_strOutput.str(), output);
    const UINT icon = result == film::ConversionResult::Converted ? MB_ICONEXCLAMATION : MB_ICONSTOP;
    MessageBox(film::ConversionMessage(result, m_strOutput.str()).c_str(), g_strAppTitle, MB_OK | icon);
    if (result == film::ConversionResult::Converted)
        EnableConversion(FALSE);
}

void CMainDialog::OnOutputOrWarningChanged()
{
    UpdateData(TRUE);
}

void CMainDialog::ShowFilmBrowser(const FilmBrowserSource& source)
{
    if (!m_browser || !m_browser->m_hWnd) {
        m_browser = std::make_unique<CFilmBrowserDialog>(this);
        if (!m_browser->CreateBrowser()) {
            m_browser.reset();
            return;
        }
    }
    m_browser->ShowSource(source);
    m_browser->ShowWindow(m_browser->IsIconic() ? SW_RESTORE : SW_SHOW);
    m_browser->SetForegroundWindow();
}

void CMainDialog::CloseFilmBrowser()
{
    if (m_browser && m_browser->m_hWnd)
        m_browser->DestroyWindow();
    m_browser.reset();
}

void CMainDialog::OnCancel()
{
    CloseFilmBrowser();
    CDialog::OnCancel();
}

void CMainDialog::OnClose()
{
    CloseFilmBrowser();
    AfxGetApp()->WriteProfileInt(CharacterWarningSection, CharacterWarningEntry, m_bCharWarning);
    CloseFilms();
    CDialog::OnClose();
}

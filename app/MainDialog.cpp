#include "app/MainDialog.h"

#include <array>

#include "about/AboutDialog.h"
#include "app/CharacterWarningSetting.h"
#include "app/ProgramObjects.h"
#include "app/SummaryDisplay.h"
#include "app/SummaryLabels.h"
#include "film/FilmConversion.h"
#include "film/FilmSummary.h"
#include "filmfiles/ConversionOutputOnFile.h"
#include "filmfiles/FilmInputOnFile.h"
#include "res/resource.h"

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
END_MESSAGE_MAP()

BOOL CMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        std::array<char, 256> aboutText{};
        if (LoadStringA(AfxGetResourceHandle(), IDS_ABOUTBOX, aboutText.data(), int(aboutText.size())) > 0) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutText.data());
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    ClearSummaryLabels();
    EnableConversion(FALSE);
    m_bCharWarning = int(AfxGetApp()->GetProfileInt(CharacterWarningSection, CharacterWarningEntry,
                                                     CharacterWarningDefault));
    UpdateData(FALSE);
    return TRUE;
}

void CMainDialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system keeps the low four bits of a command id for itself.
    if ((nID & ~0xFu) == IDM_ABOUTBOX) {
        CAboutDialog aboutBox;
        aboutBox.DoModal();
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

void CMainDialog::OnOpen()
{
    // Closed before the choice, so a cancelled Open leaves no file held.
    g_inputFile.Close();
    g_outputFile.Close();

    CFileDialog fileDialog(TRUE, nullptr, nullptr, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, "Myth Files|*.*||");
    if (fileDialog.DoModal() != IDOK)
        return;

    // A file we cannot have (held by another program, unreadable) is reported with its own cause and path
    // while the dialog still shows the previous file untouched.
    g_inputFile.OpenOrThrow(fileDialog.GetPathName(), CFile::modeRead | CFile::typeBinary | CFile::shareExclusive);

    m_strInput = fileDialog.GetFileTitle();
    m_strOutput = m_strInput + "-f";

    film::FilmSummary summary;
    SummaryDisplay display(*this);
    FilmInputOnFile input(g_inputFile);
    film::ReadFilmSummary(input, summary, &display);

    if (!summary.IsFilm)
        ClearSummaryLabels();
    else if (summary.HasExtendedCharacters && m_bCharWarning)
        MessageBox(film::ExtendedCharacterWarning, g_strAppTitle, MB_OK | MB_ICONEXCLAMATION);
    // The boxes show the new file only now, after the warning has been dismissed.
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

void CMainDialog::OnClose()
{
    AfxGetApp()->WriteProfileInt(CharacterWarningSection, CharacterWarningEntry, m_bCharWarning);
    g_inputFile.Close();
    g_outputFile.Close();
    CDialog::OnClose();
}

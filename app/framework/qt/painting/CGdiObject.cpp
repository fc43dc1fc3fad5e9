/*
 * Wraps GDI handles in objects. For a handle that Gdi::Find knows, FromHandle returns a wrapper
 * kept in a process-wide map of temporaries. The wrapper is made on first request with the class
 * matching the record's kind, and the same one is returned later. The typed FromHandle functions
 * return null when the kinds differ. A wrapper holding a handle through Attach deletes it on
 * DeleteObject or when destroyed. Detach gives the handle up without deleting it.
 */
#include "app/framework/include/CGdiObject.h"

#include <unordered_map>

#include "app/framework/include/CDC.h"
#include "app/framework/qt/painting/GdiRecords.h"

namespace {

std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temporaries()
{
    // Never destroyed: what it holds may outlive Qt, which is gone before static objects are.
    static auto* temporaries = new std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>;
    return *temporaries;
}

std::unique_ptr<CGdiObject> WrapperFor(GdiKind kind)
{
    switch (kind) {
    case GdiKind::Font: return std::make_unique<CFont>();
    case GdiKind::Brush: return std::make_unique<CBrush>();
    case GdiKind::Bitmap: return std::make_unique<CBitmap>();
    case GdiKind::Palette: return std::make_unique<CPalette>();
    }
    return nullptr;
}

template <class Wrapper>
Wrapper* TypedFromHandle(HGDIOBJ object, GdiKind kind)
{
    const GdiObjectRecord* record = Gdi::Find(object);
    return record && record->kind == kind ? static_cast<Wrapper*>(CGdiObject::FromHandle(object)) : nullptr;
}

}  // namespace

void Gdi::ForgetTemporaryObject(HGDIOBJ object)
{
    auto found = Temporaries().find(object);
    if (found == Temporaries().end())
        return;
    // With the handle cleared first, the destructor's DeleteObject finds nothing to delete.
    found->second->m_hObject = nullptr;  // a temporary never deletes its object
    Temporaries().erase(found);
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    const GdiObjectRecord* record = Gdi::Find(hObject);
    if (!record)
        return nullptr;
    // operator[] inserts an empty slot on the first request for a handle, and the slot is filled
    // just below.
    auto& temporary = Temporaries()[hObject];
    if (!temporary) {
        temporary = WrapperFor(record->kind);
        temporary->m_hObject = hObject;
    }
    return temporary.get();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // A wrapper that already holds a handle refuses another, so a second create call returns FALSE
    // and keeps the first object; a null handle from a failed create also gives FALSE.
    if (m_hObject || !hObject)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach clears the member first, so the wrapper no longer holds the handle even if deleting
    // it fails.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return GetObjectA(m_hObject, nCount, lpObject);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return TypedFromHandle<CFont>(hFont, GdiKind::Font);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    return Attach(CreateFontIndirectA(lpLogFont));
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    return GetObject(sizeof(LOGFONT), pLogFont);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return TypedFromHandle<CBitmap>(hBitmap, GdiKind::Bitmap);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette)
{
    return TypedFromHandle<CPalette>(hPalette, GdiKind::Palette);
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette)
{
    return Attach(::CreatePalette(lpLogPalette));
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    return Attach(::CreateHalftonePalette(pDC ? pDC->m_hDC : nullptr));
}

int CPalette::GetEntryCount() const
{
    WORD count = 0;
    // Asking for a WORD's worth of bytes reads the palette's entry count; a failed read gives 0.
    return GetObject(sizeof count, &count) ? count : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
{
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}

CBrush::CBrush(COLORREF crColor)
{
    // The result is not checked, so a failed create leaves the brush holding no handle.
    CreateSolidBrush(crColor);
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return TypedFromHandle<CBrush>(hBrush, GdiKind::Brush);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}

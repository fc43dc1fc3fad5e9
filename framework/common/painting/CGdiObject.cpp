/*
 * Wraps GDI object handles: each CGdiObject owns at most one handle and deletes it when it is
 * destroyed. FromHandle hands out temporary wrappers from a table keyed by handle, and each is
 * built as the class that matches the object's kind. When an owning wrapper deletes its object,
 * the temporary wrapper for that handle is detached and removed from the table. The typed create
 * and query calls attach new handles or read them through GetObject.
 */
#include "framework/include/CGdiObject.h"

#include <memory>

#include "framework/include/CDC.h"
#include "framework/common/painting/GdiHandles.h"
#include "framework/common/painting/HandleWrappers.h"

namespace {

using Temporaries = TemporaryWrappers<HGDIOBJ, CGdiObject, &CGdiObject::m_hObject>;

// Builds an empty wrapper of the class for the kind; For then stores the handle into it.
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

}  // namespace

void Gdi::ForgetTemporaryObject(HGDIOBJ object)
{
    Temporaries::Forget(object);
}

void Gdi::ForgetTemporaryObjects()
{
    Temporaries::ForgetAll();
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    // KindOf gives nothing for a handle with no live object, so such a handle gets no wrapper.
    const std::optional<GdiKind> kind = Gdi::KindOf(hObject);
    if (!kind)
        return nullptr;
    // The first call for a handle builds and stores its wrapper, and later calls return that same
    // one.
    return Temporaries::For(hObject, [&] { return WrapperFor(*kind); });
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    return AttachHandle(m_hObject, hObject);
}

HGDIOBJ CGdiObject::Detach()
{
    return DetachHandle(m_hObject);
}

BOOL CGdiObject::DeleteObject()
{
    // With no handle held, it returns FALSE without calling the system.
    if (!m_hObject)
        return FALSE;
    // Detaching first leaves the wrapper empty even when the deletion fails.
    const HGDIOBJ object = Detach();
    const BOOL deleted = ::DeleteObject(object);
    if (deleted)
        Gdi::ForgetTemporaryObject(object);
    return deleted;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    // The kind is checked first, so a handle of another kind is never cast to CFont.
    return Gdi::KindOf(hFont) == GdiKind::Font ? static_cast<CFont*>(CGdiObject::FromHandle(hFont)) : nullptr;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    return Attach(::CreateFontIndirectA(lpLogFont));
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    return GetObject(sizeof(LOGFONT), pLogFont);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette)
{
    return Attach(::CreatePalette(lpLogPalette));
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    // A null pDC passes a null device context to the system call.
    return Attach(::CreateHalftonePalette(pDC ? pDC->m_hDC : nullptr));
}

int CPalette::GetEntryCount() const
{
    WORD count = 0;
    // For a palette, GetObject fills a WORD with its entry count, and a failed query (0) gives 0
    // entries.
    return GetObject(sizeof count, &count) ? count : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
{
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}

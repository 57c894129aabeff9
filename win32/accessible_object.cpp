/*
 * Answers a screen reader's COM calls by way of the few virtuals a subclass fills in. A query
 * about an element takes one path: the out parameter is checked and cleared, a null hwnd_ ends it
 * with CO_E_OBJNOTCONNECTED, ChildOf turns the VARIANT into a child id, and the subclass's Name,
 * Value, Role, State or Location supplies the content. Navigation and hit testing are worked out
 * here from ChildCount and Location. S_FALSE stands for a sound question with nothing to tell,
 * E_INVALIDARG for an id the object does not have.
 */
#include "win32/accessible_object.h"

namespace orvane::win32 {
namespace {

// An out VARIANT may come in holding garbage, so it is initialised, not cleared: VariantClear
// would try to free what it seems to hold.
void SetEmpty(VARIANT* variant) {
    VariantInit(variant);
    variant->vt = VT_EMPTY;
}

void SetChild(VARIANT* variant, long child) {
    VariantInit(variant);
    variant->vt = VT_I4;
    variant->lVal = child;
}

}  // namespace

// The length is passed along, so an empty text becomes an empty BSTR and null means that memory
// ran out. Whoever receives the string frees it.
BSTR ReaderText(const std::wstring& text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

LRESULT AccessibleObject::Answer(WPARAM flags) {
    return LresultFromObject(IID_IAccessible, flags, static_cast<IAccessible*>(this));
}

// hwnd_ goes first, so that a call arriving during or after the disconnection finds no window. The
// owner's reference from construction is not dropped here; it still needs its Release.
void AccessibleObject::Disconnect() {
    hwnd_ = nullptr;
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT AccessibleObject::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and so from IUnknown: one pointer serves all three.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    // The count comes from the local copy, because the object may be gone by now.
    return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// With three children the ids 0 (CHILDID_SELF) to 3 pass, while 4 and -1 are refused. `child` is
// written even when the answer is false, so callers must look at the result first.
bool AccessibleObject::ChildOf(const VARIANT& variant, long& child) const {
    if (variant.vt != VT_I4) return false;
    child = variant.lVal;
    return child == CHILDID_SELF || (child >= 1 && child <= ChildCount());
}

// Callers pass no child id, so the answer is the same whichever element was asked about.
HRESULT AccessibleObject::NoText(BSTR* text) const {
    if (!text) return E_POINTER;
    *text = nullptr;
    return hwnd_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

bool AccessibleObject::Value(long, std::wstring&) const {
    return false;
}

// Callers test hwnd_ first; an override may count on a window in the same way.
RECT AccessibleObject::Location(long) const {
    RECT bounds{};
    GetWindowRect(hwnd_, &bounds);
    return bounds;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    return AccessibleObjectFromWindow(hwnd_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
    if (!count) return E_POINTER;
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    *count = ChildCount();
    return S_OK;
}

// The children are simple elements: readers ask their parent about them by their ids.
HRESULT AccessibleObject::get_accChild(VARIANT variant, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long child = 0;
    // S_FALSE with a null object marks a simple element. CHILDID_SELF is refused, since it is no
    // child.
    return ChildOf(variant, child) && child != CHILDID_SELF ? S_FALSE : E_INVALIDARG;
}

HRESULT AccessibleObject::get_accName(VARIANT variant, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long child = 0;
    if (!ChildOf(variant, child)) return E_INVALIDARG;
    const std::wstring text = Name(child);
    // An empty name counts as no name. An empty value is different: get_accValue hands it over
    // with S_OK, because Value tells by its result whether there is one.
    if (text.empty()) return S_FALSE;
    *name = ReaderText(text);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::get_accValue(VARIANT variant, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long child = 0;
    if (!ChildOf(variant, child)) return E_INVALIDARG;
    std::wstring text;
    if (!Value(child, text)) return S_FALSE;
    *value = ReaderText(text);
    return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::get_accDescription(VARIANT, BSTR* description) {
    return NoText(description);
}

HRESULT AccessibleObject::get_accRole(VARIANT variant, VARIANT* role) {
    if (!role) return E_POINTER;
    SetEmpty(role);
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long child = 0;
    if (!ChildOf(variant, child)) return E_INVALIDARG;
    SetChild(role, Role(child));
    return S_OK;
}

HRESULT AccessibleObject::get_accState(VARIANT variant, VARIANT* state) {
    if (!state) return E_POINTER;
    SetEmpty(state);
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long child = 0;
    if (!ChildOf(variant, child)) return E_INVALIDARG;
    SetChild(state, State(child));
    return S_OK;
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
    return NoText(help);
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (!file || !topic) return E_POINTER;
    *file = nullptr;
    *topic = 0;
    return hwnd_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    return NoText(shortcut);
}

HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    SetEmpty(focus);
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    const long focused = Focus();
    // CHILDID_SELF is 0 and a real answer, so only a negative number means that nothing here has
    // the focus.
    if (focused < 0) return S_FALSE;
    SetChild(focus, focused);
    return S_OK;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
    if (!selection) return E_POINTER;
    SetEmpty(selection);
    return hwnd_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT, BSTR* action) {
    return NoText(action);
}

HRESULT AccessibleObject::accSelect(long, VARIANT) {
    return hwnd_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT variant) {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long child = 0;
    if (!ChildOf(variant, child)) return E_INVALIDARG;
    // Readers want a size, not the far edges: left 100 and right 340 give a width of 240.
    const RECT bounds = Location(child);
    *left = bounds.left;
    *top = bounds.top;
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
    return S_OK;
}

// Among the children, in their order; the window's object knows this object's siblings.
HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    SetEmpty(end);
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    long from = 0;
    if (!ChildOf(start, from)) return E_INVALIDARG;
    const long count = ChildCount();
    // 0 means nowhere to go, and a direction not handled below leaves it so. With three children,
    // next from 3 gives 4 and previous from 1 gives 0; the range check turns both into S_FALSE. It
    // also catches the first child of an object without children.
    long to = 0;
    if (from == CHILDID_SELF) {
        if (direction == NAVDIR_FIRSTCHILD) to = 1;
        if (direction == NAVDIR_LASTCHILD) to = count;
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT) {
        to = from + 1;
    } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT) {
        to = from - 1;
    }
    if (to < 1 || to > count) return S_FALSE;
    SetChild(end, to);
    return S_OK;
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* found) {
    if (!found) return E_POINTER;
    SetEmpty(found);
    if (!hwnd_) return CO_E_OBJNOTCONNECTED;
    const POINT point{x, y};
    // Children are tried before the object itself, whose bounds would otherwise hide those lying
    // within it. Where children overlap, the lowest id wins.
    for (long child = 1; child <= ChildCount(); ++child) {
        const RECT bounds = Location(child);
        if (PtInRect(&bounds, point)) {
            SetChild(found, child);
            return S_OK;
        }
    }
    const RECT bounds = Location(CHILDID_SELF);
    if (!PtInRect(&bounds, point)) return S_FALSE;
    SetChild(found, CHILDID_SELF);
    return S_OK;
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT) {
    return hwnd_ ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

}  // namespace orvane::win32

/*
 * Passes questions about a control on to the system's accessible object for it, and answers only
 * the control's own name from name_. The helpers turn child numbers into VARIANTs and the answers
 * back into plain values, with a fallback where the system's object has none.
 */
#include "win32/named_accessible.h"

namespace orvane::win32 {
namespace {

// CHILDID_SELF, which is 0, stands for the control itself; other numbers are its children.
VARIANT Child(long child) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = child;
    return variant;
}

// An answer of the system's object as a number; 0 when it has none.
long Number(HRESULT answered, const VARIANT& number) {
    return SUCCEEDED(answered) && number.vt == VT_I4 ? number.lVal : 0;
}

// Takes over the BSTR and frees it on both paths. The test is for S_OK, not SUCCEEDED, because
// S_FALSE is a success code that means there is no text.
bool Text(HRESULT answered, BSTR text, std::wstring& read) {
    if (answered != S_OK || !text) {
        SysFreeString(text);
        return false;
    }
    read.assign(text, SysStringLen(text));
    SysFreeString(text);
    return true;
}

}  // namespace

NamedAccessible::NamedAccessible(HWND hwnd, IAccessible* standard, std::wstring name)
    : AccessibleObject(hwnd), standard_(standard), name_(std::move(name)) {
    // A reference of its own, released in the destructor, so the caller can release the one it
    // holds right after construction.
    standard_->AddRef();
}

NamedAccessible::~NamedAccessible() {
    standard_->Release();
}

long NamedAccessible::ChildCount() const {
    long count = 0;
    return SUCCEEDED(standard_->get_accChildCount(&count)) ? count : 0;
}

long NamedAccessible::Role(long child) const {
    VARIANT role;
    VariantInit(&role);
    const HRESULT answered = standard_->get_accRole(Child(child), &role);
    return Number(answered, role);
}

// The control's own name is none: it has no label.
std::wstring NamedAccessible::Name(long child) const {
    if (child == CHILDID_SELF) return name_;
    BSTR text = nullptr;
    const HRESULT answered = standard_->get_accName(Child(child), &text);
    std::wstring name;
    Text(answered, text, name);
    return name;
}

bool NamedAccessible::Value(long child, std::wstring& value) const {
    BSTR text = nullptr;
    const HRESULT answered = standard_->get_accValue(Child(child), &text);
    return Text(answered, text, value);
}

long NamedAccessible::State(long child) const {
    VARIANT state;
    VariantInit(&state);
    const HRESULT answered = standard_->get_accState(Child(child), &state);
    return Number(answered, state);
}

RECT NamedAccessible::Location(long child) const {
    long left = 0, top = 0, width = 0, height = 0;
    if (FAILED(standard_->accLocation(&left, &top, &width, &height, Child(child))))
        return AccessibleObject::Location(child);
    return {left, top, left + width, top + height};
}

long NamedAccessible::Focus() const {
    VARIANT focus;
    VariantInit(&focus);
    // The focus can also come back empty or as an object; VariantClear releases such an object,
    // and -1 says that no child number is known.
    if (FAILED(standard_->get_accFocus(&focus)) || focus.vt != VT_I4) {
        VariantClear(&focus);
        return -1;
    }
    return focus.lVal;
}

}  // namespace orvane::win32

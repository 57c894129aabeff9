#pragma once

// What screen readers ask the window's own controls, through Microsoft Active Accessibility
// (which every Windows screen reader reads; UI Automation reaches it through its proxy for it).
// AccessibleObject is the plumbing of one object the window serves itself for a window of its
// own: COM's reference counting, IDispatch (no reader uses it: it answers that it has no type
// information), the parent (the system's object for the window itself), simple children (child
// ids 1 to ChildCount(), with no object of their own), navigation among them and hit testing
// by their locations, and no selection, action or help. A subclass says what it is: role,
// name, value, state, location, for itself (CHILDID_SELF) and each child.
//
// The window keeps one reference and hands the object out for WM_GETOBJECT (Answer). When the
// window goes, Disconnect() leaves readers that still hold the object with an error for every
// call rather than a window that is no more.

#include <windows.h>
// After windows.h, which declares what it uses:
#include <oleacc.h>

#include <string>

namespace orvane::win32 {

// COM's interfaces have no virtual destructor: a COM object is deleted only by its own Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleObject : public IAccessible {
public:
    explicit AccessibleObject(HWND hwnd) : hwnd_(hwnd) {}
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // The answer to WM_GETOBJECT for this object.
    LRESULT Answer(WPARAM flags);
    // The window is gone: readers that hold the object are told so, and it lets its window go.
    void Disconnect();

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

protected:
    virtual ~AccessibleObject() = default;

    HWND hwnd() const { return hwnd_; }

    // What the subclass says; `child` is CHILDID_SELF or a child id from 1 to ChildCount().
    virtual long ChildCount() const { return 0; }
    virtual long Role(long child) const = 0;
    virtual std::wstring Name(long child) const = 0;
    // Nothing: the object has no value.
    virtual bool Value(long child, std::wstring& value) const;
    virtual long State(long child) const = 0;
    // In screen coordinates; by default the window's bounds.
    virtual RECT Location(long child) const;
    // The child that has the focus, CHILDID_SELF, or nothing (-1).
    virtual long Focus() const { return -1; }

private:
    // The child a VARIANT names, if it names this object or one of its children.
    bool ChildOf(const VARIANT& variant, long& child) const;
    // The answer for a text the object has not (a description, help, a shortcut, an action).
    HRESULT NoText(BSTR* text) const;

    HWND hwnd_;
    LONG references_ = 1;
};
#pragma GCC diagnostic pop

// A text for a reader, as COM hands it over.
BSTR ReaderText(const std::wstring& text);

}  // namespace orvane::win32

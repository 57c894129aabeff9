#include "cli/libedit.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace orvane {
namespace {

LibEdit Open() {
    // ORVANE_LIBEDIT is the library's soname, the name the system's package installs it under.
    void* library = ::dlopen(ORVANE_LIBEDIT, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(::dlerror());
    auto find = [library](auto& function, const char* name) {
        void* symbol = ::dlsym(library, name);
        if (!symbol) throw std::runtime_error(std::string(ORVANE_LIBEDIT) + " has no " + name);
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    };
    LibEdit edit{};
    find(edit.init, "el_init");
    find(edit.end, "el_end");
    find(edit.set, "el_set");
    find(edit.wset, "el_wset");
    find(edit.get, "el_get");
    find(edit.gets, "el_gets");
    find(edit.wgetc, "el_wgetc");
    find(edit.line, "el_line");
    find(edit.wline, "el_wline");
    find(edit.cursor, "el_cursor");
    find(edit.insertstr, "el_insertstr");
    find(edit.deletestr, "el_deletestr");
    return edit;  // the library stays open to the end of the program
}

}  // namespace

const LibEdit& LibEdit::Load() {
    static const LibEdit edit = Open();  // a failed open throws, and the next call tries again
    return edit;
}

}  // namespace orvane

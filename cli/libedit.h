#pragma once

#include <histedit.h>

namespace orvane {

// The functions of libedit that line editing calls. orvane-cli opens the library when it first
// edits a terminal rather than linking it: most runs read piped input or -e lines, and loading
// libedit with the libraries it needs (terminfo, libbsd, libmd) cost such a run more than its
// conversion.
struct LibEdit {
    decltype(&::el_init) init;
    decltype(&::el_end) end;
    decltype(&::el_set) set;
    decltype(&::el_wset) wset;
    decltype(&::el_get) get;
    decltype(&::el_gets) gets;
    decltype(&::el_wgetc) wgetc;
    decltype(&::el_line) line;
    decltype(&::el_wline) wline;
    decltype(&::el_cursor) cursor;
    decltype(&::el_insertstr) insertstr;
    decltype(&::el_deletestr) deletestr;

    // The library, opened on the first call. Throws std::runtime_error, saying why, when it
    // cannot be opened or lacks one of the functions.
    static const LibEdit& Load();
};

}  // namespace orvane

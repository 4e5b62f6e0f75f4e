/*
 * Loads libcurl at run time and offers its functions as a table, so that a device without the
 * library gets a message instead of a program that fails to start. The first call of either public
 * function does the loading, and both then answer from the same stored result.
 */
#include "engine/net/internal/curl_library.h"

#include <string>

#include <dlfcn.h>

namespace engine {
namespace {

// problem is empty exactly when the library was opened and each function looked up in Load was
// found.
struct Loaded {
    CurlLibrary functions;
    std::string problem;
};

// Function is deduced from the table's field, so the cast takes on that field's type. Only the
// first missing name is kept in problem.
template <typename Function>
void Find(void* library, const char* name, Function& function, std::string& problem) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && problem.empty()) problem = std::string("libcurl has no ") + name;
}

// RTLD_NOW makes unresolved symbols fail here and not in the middle of a request; RTLD_LOCAL keeps
// libcurl's symbols from serving libraries loaded later.
Loaded Load() {
    Loaded loaded;
    // Never closed: the TLS libraries that come with it do not take well to being unloaded.
    void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Read once into a variable, because dlerror clears its message when called. It may return
        // null, which must not be added to a string.
        const char* error = dlerror();
        loaded.problem = std::string("libcurl cannot be loaded: ") + (error ? error : "not found");
        return loaded;
    }
    CurlLibrary& f = loaded.functions;
    std::string& problem = loaded.problem;
    // A function added to CurlLibrary needs its own line here, or its absence would go unnoticed
    // in problem.
    Find(library, "curl_global_init", f.global_init, problem);
    Find(library, "curl_global_cleanup", f.global_cleanup, problem);
    Find(library, "curl_easy_init", f.easy_init, problem);
    Find(library, "curl_easy_cleanup", f.easy_cleanup, problem);
    Find(library, "curl_easy_setopt", f.easy_setopt, problem);
    Find(library, "curl_easy_getinfo", f.easy_getinfo, problem);
    Find(library, "curl_easy_nextheader", f.easy_nextheader, problem);
    Find(library, "curl_easy_strerror", f.easy_strerror, problem);
    Find(library, "curl_slist_append", f.slist_append, problem);
    Find(library, "curl_slist_free_all", f.slist_free_all, problem);
    Find(library, "curl_multi_init", f.multi_init, problem);
    Find(library, "curl_multi_cleanup", f.multi_cleanup, problem);
    Find(library, "curl_multi_add_handle", f.multi_add_handle, problem);
    Find(library, "curl_multi_remove_handle", f.multi_remove_handle, problem);
    Find(library, "curl_multi_perform", f.multi_perform, problem);
    Find(library, "curl_multi_poll", f.multi_poll, problem);
    Find(library, "curl_multi_wakeup", f.multi_wakeup, problem);
    Find(library, "curl_multi_info_read", f.multi_info_read, problem);
    return loaded;
}

const Loaded& Once() {
    // The language runs this initialiser once, even if several threads arrive together; the others
    // wait. A failure is kept too, so loading is not tried again.
    static const Loaded loaded = Load();
    return loaded;
}

}  // namespace

// All or nothing: a single missing function gives null, so callers need not test the fields one by
// one.
const CurlLibrary* Curl() {
    return Once().problem.empty() ? &Once().functions : nullptr;
}

const char* CurlProblem() {
    return Once().problem.c_str();
}

}  // namespace engine

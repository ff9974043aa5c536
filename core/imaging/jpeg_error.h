#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports a fatal error by calling error_exit, which must not return:
// ours jumps back to the setjmp of the operation with the message kept.
// Functions that call setjmp keep no C++ objects with destructors of their
// own, so the jump skips nothing that needs cleaning up.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool bPrematureEnd;  // the data ran out and libjpeg made up the rest
};

// Prepares the manager: fatal errors jump, warnings stay quiet.
jpeg_error_mgr* InitJpegErrorManager(JpegErrorManager* manager);

// Ends the operation with the given text as its error.
[[noreturn]] void FailJpeg(j_common_ptr cinfo, const char* message);

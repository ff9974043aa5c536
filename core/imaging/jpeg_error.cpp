#include "core/imaging/jpeg_error.h"

#include <cstring>

#include <jerror.h>

namespace {

[[noreturn]] void OnJpegError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (a corrupt marker skipped, extra bytes) leave a picture that
// viewers show too. A premature end is only noted: the decoder decides
// whether it cost any pixels.
void OnJpegMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<JpegErrorManager*>(cinfo->err)->bPrematureEnd = true;
}

}  // namespace

jpeg_error_mgr* InitJpegErrorManager(JpegErrorManager* manager)
{
    jpeg_error_mgr* pub = jpeg_std_error(&manager->pub);
    pub->error_exit = OnJpegError;
    pub->emit_message = OnJpegMessage;
    manager->message[0] = '\0';
    manager->bPrematureEnd = false;
    return pub;
}

void FailJpeg(j_common_ptr cinfo, const char* message)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::strncpy(manager->message, message, sizeof manager->message - 1);
    manager->message[sizeof manager->message - 1] = '\0';
    std::longjmp(manager->jump, 1);
}

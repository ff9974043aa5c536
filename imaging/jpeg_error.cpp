#include "imaging/jpeg_error.h"

#include <cstring>

namespace {

[[noreturn]] void OnJpegError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (a truncated stream padded out, a corrupt marker skipped) leave a
// picture that viewers show too; they are not errors for us.
void OnJpegMessage(j_common_ptr, int) {}

}  // namespace

jpeg_error_mgr* InitJpegErrorManager(JpegErrorManager* manager)
{
    jpeg_error_mgr* pub = jpeg_std_error(&manager->pub);
    pub->error_exit = OnJpegError;
    pub->emit_message = OnJpegMessage;
    manager->message[0] = '\0';
    return pub;
}

void FailJpeg(j_common_ptr cinfo, const char* message)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::strncpy(manager->message, message, sizeof manager->message - 1);
    manager->message[sizeof manager->message - 1] = '\0';
    std::longjmp(manager->jump, 1);
}

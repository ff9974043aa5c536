/*
 * Turns a failed save into a caption and text for the user, with its own wording for slide XML and
 * a write exception's wording for files.
 */
#include "core/publish/save_error.h"

#include <QCoreApplication>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/file_io.h"

SaveErrorMessage DescribeSaveError(const SaveError& error)
{
    switch (error.kind) {
        case SaveError::Kind::SlideXml: {
            QString text = QCoreApplication::translate(
                "SaveError", "Error while constructing XML data.\nCheck for properties of saving document");
            if (!error.reason.isEmpty())
                text += u'\n' + error.reason;
            return {QCoreApplication::translate("SaveError", "Saving Error"), text};
        }
        case SaveError::Kind::File:
            break;
    }
    // The exception is built only for its message and never thrown; any kind but SlideXml ends
    // here.
    return {LoadString(IDS_APP_TITLE),
            CFileException(CFileException::Operation::Write, error.file, error.reason).GetErrorMessage()};
}

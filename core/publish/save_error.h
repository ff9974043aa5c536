#pragma once

#include <QString>

// Why a save wrote nothing. A failed save leaves every file as it was.
struct SaveError {
    enum class Kind {
        SlideXml,  // the clip's values cannot be written as slide XML
        File,      // a file cannot be made or written
    };
    Kind kind;
    // The file the save could not make: its path, or its name in the work
    // directory where only the package names it.
    QString file;
    QString reason;
};

// What the user is told about a failed save.
struct SaveErrorMessage {
    QString caption;
    QString text;
};

SaveErrorMessage DescribeSaveError(const SaveError& error);

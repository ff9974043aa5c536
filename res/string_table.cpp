/*
 * Maps string numbers to the program's fixed texts; a number that is not in the table gives a null
 * QString.
 */
#include "res/string_table.h"

#include <QHash>

#include "res/resource_ids.h"

namespace {

const QHash<int, QString>& StringTable()
{
    static const QHash<int, QString> table = {
        {IDR_MAINFRAME, QStringLiteral("VELLIX")},
        {IDS_APP_TITLE, QStringLiteral("VELLIX")},
        {AFX_IDS_IDLEMESSAGE, QStringLiteral("Ready")},
    };
    return table;
}

}  // namespace

QString LoadString(int id)
{
    return StringTable().value(id);
}

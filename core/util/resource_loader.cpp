/*
 * Maps a type and a number to a Qt resource path, "XSD" and 202 to ":/XSD/202", and reads that
 * resource whole.
 */
#include "core/util/resource_loader.h"

#include <QFile>

QString ResourcePath(const QString& type, int id)
{
    return QStringLiteral(":/%1/%2").arg(type).arg(id);
}

QByteArray LoadResourceBytes(const QString& type, int id)
{
    QFile file(ResourcePath(type, id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

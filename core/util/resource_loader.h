#pragma once

#include <QByteArray>
#include <QString>

// The program's own resources, compiled in and looked up by type and number
// the way the resource table names them ("XSD" 202, "SWF" 199, ...).
// Empty when there is no such resource.
QByteArray LoadResourceBytes(const QString& type, int id);

// The path under which a resource is compiled in, for Qt classes that take paths.
QString ResourcePath(const QString& type, int id);

#pragma once

#include <QString>
#include <QTest>

// The rows of a table test over the clip-name rule: the name as entered and
// the clip name it becomes (".xml" added unless it already ends so).
inline void AddClipNameRuleRows()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension") << "show"
                                  << "show.xml";
    QTest::newRow("already .xml") << "show.xml"
                                  << "show.xml";
    QTest::newRow("upper-case extension") << "show.XML"
                                          << "show.XML.xml";
    QTest::newRow("just xml") << "xml"
                              << "xml.xml";
    QTest::newRow("empty") << ""
                           << ".xml";
}

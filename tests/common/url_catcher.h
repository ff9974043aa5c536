#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the URLs the program hands to the desktop, in place of the desktop:
// install with QDesktopServices::setUrlHandler(scheme, &catcher, "Open").
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls << url; }
};

#pragma once

#include <deque>
#include <functional>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Answers the modal windows a command opens, from inside their own event
// loops, one handler per window in the order they appear. Once the handlers
// are used up, any further modal window is recorded and closed, so a test
// never hangs on a window it did not expect: keep one of these alive only as
// long as the windows it should answer.
class ModalAnswers
{
public:
    using Handler = std::function<void(QWidget* pModal)>;

    ModalAnswers()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    ModalAnswers& Then(Handler handler)
    {
        m_handlers.push_back(std::move(handler));
        return *this;
    }

    // Titles of every modal window seen, answered or not.
    QStringList seen;
    int nUnexpected = 0;

private:
    void Poll()
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal || pModal == m_pLast || !pModal->isVisible())
            return;
        m_pLast = pModal;
        seen << pModal->windowTitle();
        if (m_handlers.empty()) {
            ++nUnexpected;
            pModal->close();
            return;
        }
        const Handler handler = std::move(m_handlers.front());
        m_handlers.pop_front();
        handler(pModal);
    }

    QTimer m_timer;
    std::deque<Handler> m_handlers;
    QPointer<QWidget> m_pLast;
};

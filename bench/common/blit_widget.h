#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// The cheapest paint a widget of the size can have: one opaque picture
// copied to it. A view's paint is measured against it.
class BlitWidget : public QWidget
{
public:
    explicit BlitWidget(QSize size) : m_image(size, QImage::Format_RGB32)
    {
        m_image.fill(Qt::darkCyan);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

#pragma once

#include <functional>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QWidget>

#include "core/clip/tamsel_doc.h"
#include "gui/framework/cmd_target.h"
#include "gui/view/tamsel_view.h"

// Helpers for the clip view's tests.

// Colours of the pictures a test clip is made of, in order.
inline const QRgb kPictureColours[] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(255, 200, 0),
                                       qRgb(120, 0, 200)};

inline QImage Solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// n pictures of 200 x 100 in the colours above (n at most 5), the picture at
// index c current (-1 for an empty clip); the clip then counts as unmodified.
inline void FillClip(CTamselDoc& doc, int n, int c)
{
    while (doc.GetImageCount() > 0)
        doc.RemoveImage(0);
    for (int i = 0; i < n; ++i)
        doc.AddImage(ClipImage{Solid(QSize(200, 100), kPictureColours[i]), QStringLiteral("p%1.jpg").arg(i)});
    if (c >= 0)
        doc.SetCurrentImage(c);
    doc.SetModifiedFlag(false);
    QTEST_ASSERT(doc.GetImageCount() == n && doc.GetCurrentImage() == c);
}

// Whether the view's update rule enables the command, as menus and toolbar show it.
inline bool IsEnabled(const CTamselView& view, int nID)
{
    CCmdUI cmdUI(nID);
    view.UpdateCmdUI(cmdUI);
    return cmdUI.IsEnabled();
}

// A view that counts its paints.
class CountingView : public CTamselView
{
public:
    using CTamselView::CTamselView;
    int nPaints = 0;

protected:
    void OnDraw(QPainter& painter) override
    {
        ++nPaints;
        CTamselView::OnDraw(painter);
    }
};

inline QImage Shot(QWidget& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when every pixel of the area is what expected gives, else where not.
inline QString Mismatch(const QImage& shot, const QRect& area, const std::function<QRgb(int x, int y)>& expected)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb want = expected(x, y) | 0xFF000000;
            const QRgb got = shot.pixel(x, y) | 0xFF000000;
            if (want != got)
                return QStringLiteral("pixel (%1, %2) is #%3, not #%4")
                    .arg(x)
                    .arg(y)
                    .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

inline QString Mismatch(const QImage& shot, const QRect& area, QRgb colour)
{
    return Mismatch(shot, area, [colour](int, int) { return colour; });
}

inline void SendMouse(QWidget& view, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, view.mapToGlobal(point), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

inline void PressLeft(QWidget& view, QPoint point)
{
    SendMouse(view, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

inline void MoveWithLeft(QWidget& view, QPoint point)
{
    SendMouse(view, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

inline void MoveFreely(QWidget& view, QPoint point)
{
    SendMouse(view, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
}

// One repaint of the clip view while stepping through a clip of 24-megapixel
// pictures in a 1920 x 1080 view, against a plain blit of a 1920 x 1080 image
// onto a window of the same size, both timed in this run. The goal is a
// median repaint of at most 16 ms.

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include "doc/tamsel_doc.h"
#include "res/resource_ids.h"
#include "view/qt_view_ui.h"
#include "view/tamsel_view.h"

namespace {

constexpr QSize kViewSize{1920, 1080};
constexpr QSize kPictureSize{6000, 4000};
constexpr int kPictures = 4;
constexpr int kRounds = 60;
constexpr double kGoalMs = 16.0;

// A photograph-sized picture with detail everywhere, each one different.
QImage MakePicture(int seed)
{
    QImage picture(kPictureSize, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            line[3 * x] = uchar(x * 7 + seed * 50);
            line[3 * x + 1] = uchar(y * 5 + x);
            line[3 * x + 2] = uchar((x ^ y) + seed * 90);
        }
    }
    return picture;
}

class BlitWidget : public QWidget
{
public:
    BlitWidget() : m_image(kViewSize, QImage::Format_RGB32)
    {
        m_image.fill(Qt::darkCyan);
        setAttribute(Qt::WA_OpaquePaintEvent);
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Step>
double MedianRepaintMs(QWidget& widget, Step step)
{
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        step(i);
        QElapsedTimer timer;
        timer.start();
        widget.repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    CTamselDoc doc;
    for (int i = 0; i < kPictures; ++i)
        doc.m_images.push_back(ClipImage{MakePicture(i), QStringLiteral("p%1.jpg").arg(i)});
    doc.m_nCurrentImage = 0;

    CTamselView view(doc, QtViewUi());
    view.resize(kViewSize);
    view.show();
    BlitWidget blit;
    blit.resize(kViewSize);
    blit.show();
    QCoreApplication::processEvents();

    // Back and forth through the clip: every repaint shows other pictures.
    bool bForward = true;
    const double stepMs = MedianRepaintMs(view, [&](int) {
        const int c = doc.m_nCurrentImage;
        if (c == doc.GetImageCount() - 1 || c == 0)
            bForward = c == 0;
        view.Execute(bForward ? ID_NEXT_IMAGE : ID_PREV_IMAGE);
    });
    const double samePictureMs = MedianRepaintMs(view, [](int) {});
    const double blitMs = MedianRepaintMs(blit, [](int) {});

    std::printf("view %dx%d, %d pictures of %dx%d, median of %d repaints\n", kViewSize.width(), kViewSize.height(),
                kPictures, kPictureSize.width(), kPictureSize.height(), kRounds);
    std::printf("repaint after a step:        %7.2f ms  (%.1f x a plain blit)\n", stepMs, stepMs / blitMs);
    std::printf("repaint of the same picture: %7.2f ms  (%.1f x a plain blit)\n", samePictureMs,
                samePictureMs / blitMs);
    std::printf("plain blit of %dx%d:       %7.2f ms\n", kViewSize.width(), kViewSize.height(), blitMs);
    std::printf("goal: a repaint after a step in at most %.0f ms: %s\n", kGoalMs, stepMs <= kGoalMs ? "met" : "NOT met");
    return 0;
}

#include "gui/framework/dialog_units.h"

#include <QFont>
#include <QFontMetrics>

namespace {

// value * numerator / denominator, rounded to the nearest integer with halves
// away from zero, as the layouts were measured with.
int MulDivRounded(int value, int numerator, int denominator)
{
    const qint64 product = qint64(value) * numerator;
    const qint64 half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

}  // namespace

QSize GetDialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The width of the 52 letters over 52, rounded.
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& dialogUnits, const QSize& baseUnits)
{
    const int left = MulDivRounded(dialogUnits.x(), baseUnits.width(), 4);
    const int top = MulDivRounded(dialogUnits.y(), baseUnits.height(), 8);
    const int right = MulDivRounded(dialogUnits.x() + dialogUnits.width(), baseUnits.width(), 4);
    const int bottom = MulDivRounded(dialogUnits.y() + dialogUnits.height(), baseUnits.height(), 8);
    return {QPoint(left, top), QSize(right - left, bottom - top)};
}

/*
 * Sorts lists of indices instead of the pictures themselves, so a caller can apply the order to
 * its own data. Both orders start from 0, 1, 2 and so on, and a stable sort rearranges them by
 * comparing the values the indices point to.
 */
#include "core/clip/picture_order.h"

#include <algorithm>
#include <numeric>

#include <QCollator>
#include <QLocale>

namespace {

std::vector<int> Identity(qsizetype count)
{
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

std::vector<int> OrderByDate(const std::vector<QDateTime>& dates)
{
    std::vector<int> order = Identity(qsizetype(dates.size()));
    std::stable_sort(order.begin(), order.end(), [&dates](int a, int b) {
        const QDateTime& first = dates[size_t(a)];
        const QDateTime& second = dates[size_t(b)];
        if (first.isValid() != second.isValid())
            return first.isValid();
        // Two invalid dates compare as equal, which the sort needs for a consistent order and
        // which keeps them in place.
        return first.isValid() && first < second;
    });
    return order;
}

std::vector<int> OrderByName(const QStringList& names)
{
    // The C locale compares code points, numbers and all: names then follow
    // the language-neutral order instead.
    const QLocale system;
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names without their extensions first, so that "sea.jpg" comes before
    // its copies' "sea_0001.jpg".
    const auto baseName = [](const QString& name) {
        const qsizetype dot = name.lastIndexOf(u'.');
        // A dot in first place starts a name such as ".jpg", not an extension, so that name stays
        // whole.
        return dot > 0 ? QStringView(name).left(dot) : QStringView(name);
    };
    std::vector<int> order = Identity(names.size());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int bases = collator.compare(baseName(names.at(a)), baseName(names.at(b)));
        // Equal bases fall back to the full names, so "sea.gif" comes before "sea.jpg".
        return bases != 0 ? bases < 0 : collator.compare(names.at(a), names.at(b)) < 0;
    });
    return order;
}

#pragma once

#include <vector>

#include <QDateTime>
#include <QStringList>

// Orders for Sort Pictures, each as a list of the pictures' present indices
// in their new order. Both are stable: pictures that compare equal keep their
// order.

// Earliest first; pictures whose date is invalid (not known) keep their
// order after all the others.
std::vector<int> OrderByDate(const std::vector<QDateTime>& dates);

// By name as people read names: letter case aside, runs of digits by their
// value ("IMG_2" before "IMG_10"), and a name before the same name with more
// after it ("sea.jpg" before "sea_0001.jpg").
std::vector<int> OrderByName(const QStringList& names);

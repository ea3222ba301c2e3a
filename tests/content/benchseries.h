// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BENCHSERIES_H
#define BENCHSERIES_H

// The times of a benchmark's rounds, in nanoseconds, read out in ms.

#include <QVector>
#include <algorithm>

struct Series {
    QVector<qint64> values;
    double min() const { return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end()) / 1e6; }
    double max() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()) / 1e6; }
    double median() const
    {
        if (values.isEmpty())
            return 0;
        QVector<qint64> v = values;
        std::sort(v.begin(), v.end());
        return (v.size() % 2 ? v.at(v.size() / 2) : (v.at(v.size() / 2 - 1) + v.at(v.size() / 2)) / 2) / 1e6;
    }
};

#endif // BENCHSERIES_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOURCECHECK_H
#define SOURCECHECK_H

// A check of an entry's source bytes made while the writer copies them into
// a data file, so that a source which vouches for its own bytes (an entry of
// the conversion cache) is read once, not once to check and once to copy.

#include <QtGlobal>

class SourceCheck
{
public:
    virtual ~SourceCheck() = default;
    // The next bytes copied, in order.
    virtual void add(const char *data, qint64 size) = 0;
    // After the copy: true when the bytes were the ones vouched for.
    virtual bool passed() = 0;
};

#endif // SOURCECHECK_H

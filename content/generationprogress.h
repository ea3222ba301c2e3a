// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GENERATIONPROGRESS_H
#define GENERATIONPROGRESS_H

#include "app/prompter.h"

// The progress of one generation: opened once the output name is settled,
// closed before any message that ends the run and before the final report.
class GenerationProgress : public ProgressSink
{
public:
    virtual void open() {}
    virtual void close() {}
};

#endif // GENERATIONPROGRESS_H

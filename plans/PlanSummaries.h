#pragma once

#include "plans/SamplingPlan.h"

#include <cstdint>
#include <functional>

namespace Brosquin
{

// Reads the plans of a list with read, one after another on one thread, and completes their
// summaries, held while they were read (vdHoldSummary), on the other threads as they come: as
// many threads as the searchers' pool may run (SearcherCount.h), while the calling thread waits.
// read gives the plan it read, or null where none joined the list, and clears more when no record
// follows (a bad record); at most count are read. The first failure of a thread (out of memory)
// ends the others early and is thrown again here, once all have ended; the summaries are then
// complete in part.
//
// What each thread touches, and why that is safe:
// - the reading: the stream, the list the plans join, the read-error flag and the size refusal,
//   on the one thread that reads, alone;
// - a summary: its plan and the plans that it is made of (a standard's regime plans), on one
//   thread, once the plan is read;
// - the definitions, units and cost parameters: only read; nothing changes them meanwhile;
// - the statistics: functions of doubles whose working storage and memos are the thread's own;
// - Reals and Strings: a message may be shared across threads (its pool is locked, its count
//   atomic), and Real::Text writes a buffer of the thread's own.
// Nothing else, nor anything of Qt: a plan class whose reading or summary touched more would have
// to make that safe first.
void vdReadPlansWithSummaries(std::int64_t count,
                              const std::function<SamplingPlan*(bool& more)>& read);

} // namespace Brosquin

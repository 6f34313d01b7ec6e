// Grid points and Monte Carlo draws computed side by side: each index is computed by the same code
// on the same inputs as in a serial run and stores its own result, so the numbers do not depend on
// the number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace frame {

// Threads a calculation may use: the Threads= preference (empty, 0 or not a number: every core),
// at most the machine's core count times 4 and at least 1.
int CalculationThreads();
int ThreadsOfSetting(const std::string& setting);

// Computes compute(i) for every i in [0, count) and answers true, or false when stopped() asked to
// end the run. With one thread (or a single index) the loop is the classic one on the calling
// thread: stopped() before each index, progress(i + 1) after it. With more, workers compute and the
// calling thread only calls progress(done) and stopped() about every 20 ms, so a window drawing
// progress and letting events run stays responsive and Stop ends the run within a few points.
// compute must not touch state shared with other indices except its own result slot.
// A failure ends the run after the workers stop; the exception of the lowest failing index is
// rethrown, as in a serial run.
bool ParallelFor(int64_t count, const std::function<void(int64_t)>& compute,
                 const std::function<bool()>& stopped, const std::function<void(int64_t done)>& progress,
                 int threads = CalculationThreads());

}  // namespace frame

#include "frame/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "base/basic.h"
#include "frame/state.h"

namespace frame {

int ThreadsOfSetting(const std::string& setting) {
  const int cores = std::max(1u, std::thread::hardware_concurrency());
  double wanted = 0;
  try {
    wanted = Val(setting);
  } catch (...) {
    return cores;
  }
  if (!(wanted >= 1.0)) return cores;
  return static_cast<int>(std::min<double>(wanted, 4.0 * cores));
}

int CalculationThreads() { return ThreadsOfSetting(App().ThreadsSetting); }

namespace {

// What the workers of one run share.
struct Run {
  explicit Run(int64_t count) : count(count) {}
  const int64_t count;
  std::atomic<int64_t> next{0};
  std::atomic<int64_t> done{0};
  std::atomic<bool> stop{false};
  // Indices at or above the lowest failure are not started.
  std::atomic<int64_t> failedAt{std::numeric_limits<int64_t>::max()};
  std::exception_ptr failure;
  std::mutex mutex;
  std::condition_variable finished;
  int running = 0;
};

void Work(Run& run, const std::function<void(int64_t)>& compute, int64_t block) {
  for (;;) {
    if (run.stop.load(std::memory_order_relaxed)) break;
    const int64_t first = run.next.fetch_add(block);
    if (first >= run.count) break;
    const int64_t last = std::min(run.count, first + block);
    int64_t computed = 0;
    for (int64_t i = first; i < last; ++i) {
      if (run.stop.load(std::memory_order_relaxed) || i >= run.failedAt.load()) break;
      try {
        compute(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(run.mutex);
        if (i < run.failedAt.load()) {
          run.failedAt.store(i);
          run.failure = std::current_exception();
        }
        break;
      }
      ++computed;
    }
    run.done.fetch_add(computed);
  }
  std::lock_guard<std::mutex> lock(run.mutex);
  if (--run.running == 0) run.finished.notify_all();
}

}  // namespace

bool ParallelFor(int64_t count, const std::function<void(int64_t)>& compute, const std::function<bool()>& stopped,
                 const std::function<void(int64_t)>& progress, int threads) {
  if (count <= 0) return true;
  const int workers = static_cast<int>(std::min<int64_t>(std::max(threads, 1), count));
  if (workers == 1) {
    for (int64_t i = 0; i < count; ++i) {
      if (stopped && stopped()) return false;
      compute(i);
      if (progress) progress(i + 1);
    }
    return true;
  }

  if (stopped && stopped()) return false;
  Run run(count);
  // Small blocks keep the workers balanced and a stop quick; large enough to keep the shared
  // counter off the profile.
  const int64_t block = std::clamp<int64_t>(count / (static_cast<int64_t>(workers) * 64), 1, 32);
  run.running = workers;
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(workers));
  for (int w = 0; w < workers; ++w) pool.emplace_back(Work, std::ref(run), std::cref(compute), block);

  bool wasStopped = false;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(run.mutex);
      if (run.finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return run.running == 0; })) break;
    }
    if (progress) progress(run.done.load());
    if (stopped && stopped()) {
      wasStopped = true;
      run.stop.store(true);
    }
  }
  for (std::thread& t : pool) t.join();
  if (run.failure) std::rethrow_exception(run.failure);
  if (wasStopped) return false;
  if (progress) progress(count);
  return true;
}

}  // namespace frame

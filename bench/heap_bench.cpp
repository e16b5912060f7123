// Peak heap while the alarm file model loads a 1 MB container: every
// allocation through operator new is counted, by its usable size.

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "alarms/model/alarm.h"
#include "support/alarm_dir.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/statistics.h"
#include "tools/date/datum.h"

namespace {

// Sum of malloc_usable_size over the blocks handed out by this file's operator new and not yet
// released. This is what the allocator reserves, which can exceed the size asked for.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// A null from the allocator becomes bad_alloc, as a throwing operator new requires. Otherwise the
// block's usable size is added and the peak raised.
void* Counted(void* block) {
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  const std::size_t live = liveBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes;
  // Raises the peak only upward: a failed exchange reloads peak, and the loop ends once the stored
  // peak is at least live. Example: live 5 MiB against a stored 4 MiB stores 5; if another thread
  // stored 6 first, it stops.
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void Release(void* block) noexcept {
  if (block != nullptr) {
    // Takes off the same usable size that Counted added, so the count balances only for blocks
    // from this file's operator new.
    liveBytes -= malloc_usable_size(block);
    std::free(block);
  }
}

void* Aligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds the size up to a multiple of the alignment, which aligned_alloc expects: size 100 at
  // alignment 64 gives (100 + 63) / 64 * 64 = 128.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

}  // namespace

void* operator new(std::size_t size) {
  // A zero-byte request gets one byte, so the call still returns a distinct block.
  return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size) {
  // Array forms go through the scalar ones and are counted alike.
  return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Counted(Aligned(size == 0 ? 1 : size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
// Every delete form ignores size and alignment and goes through Release.
void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  Release(block);
}

namespace quintrelo::bench {
namespace {

constexpr int kHeapRuns = 5;
constexpr double kMiB = 1024.0 * 1024.0;

struct HeapUse {
  std::vector<double> PeakMiB;
  std::vector<double> KeptMiB;  // what the loaded model holds on to
};

// The first refresh of a new model, each run with a model of its own.
HeapUse MeasureLoads() {
  HeapUse use;
  for (int run = 0; run < kHeapRuns; ++run) {
    TAlarm alarm;
    // Read after the model is constructed, so the constructor's allocations count in neither
    // figure.
    const std::size_t before = liveBytes;
    // Resetting the peak to the live count makes the peak difference this load's own high-water
    // mark.
    peakBytes = before;
    alarm.Refresh(TodayDatum());
    Require(alarm.MandantCount() > 0, "the model loads the container");
    use.PeakMiB.push_back(static_cast<double>(peakBytes - before) / kMiB);
    // Measured while the model still lives; it is destroyed at the end of the loop body, before
    // the next run.
    use.KeptMiB.push_back(static_cast<double>(liveBytes - before) / kMiB);
  }
  return use;
}

}  // namespace
}  // namespace quintrelo::bench

int main(int argc, char** argv) {
  using namespace quintrelo::bench;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <inputs folder> <work folder>\n", argv[0]);
    // Exit code 2 for a wrong argument count.
    return 2;
  }
  PrepareAlarmFile(argv[2], std::string(argv[1]) + "/alarm_1m.rup");
  // The plain text's size in MiB, used for the comparison column and the ratio below.
  const double plainMiB = static_cast<double>(ReadInput(argv[1], "alarm_1m.xml").size()) / kMiB;

  const HeapUse use = MeasureLoads();
  // The plain text's size is given, not measured.
  const Spread plain{plainMiB, plainMiB, plainMiB, 0};
  Print({"peak heap while the model loads a 1 MB container (its plain text)", SpreadOf(use.PeakMiB),
         plain, "MiB", false, 6.0});
  const Spread kept = SpreadOf(use.KeptMiB);
  // The ratio is the median kept over the plain size: 3.0 MiB kept over 1.0 MiB prints 3.00.
  std::printf(
      "note\tthe loaded model keeps %s MiB of heap, median (min–max) of %d runs, %.2f times "
      "the plain text\n",
      SpreadText(kept).c_str(), kept.Runs, kept.Median / plainMiB);
  return 0;
}

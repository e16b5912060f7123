#pragma once

namespace quintrelo {

// The points of a save at which a test stops it, as a kill there would.
enum class ReplaceStep {
  kTemporaryWritten,  // the new content is on disk beside the file, not yet renamed
  kInPlaceReserved,   // room is reserved, the file itself untouched
  kInPlaceWritten,    // the file holds the new text, padded to the old length
  kInPlaceTruncated,  // the padding is cut off, not yet on disk
};

using ReplaceStepHook = void (*)(ReplaceStep);

// Every save calls Hook at each of its steps; null, the default, calls none.
void InstallReplaceStepHook(ReplaceStepHook hook);

void ReachStep(ReplaceStep step);

}  // namespace quintrelo

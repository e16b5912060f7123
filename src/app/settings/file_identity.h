#pragma once

namespace quintrelo {

// Gives the new file NewFd what a rename over the old file OldFd would
// otherwise lose: owner and group, extended attributes (access control lists
// among them) and access rights. False when that cannot be done, or when the
// old file has further hard links, which a rename would leave with the old
// content; the old file is then to be rewritten in place.
bool InheritFileIdentity(int newFd, int oldFd);

}  // namespace quintrelo

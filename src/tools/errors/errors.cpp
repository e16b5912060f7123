/*
 * Gives the invalid-cast error its one fixed message text.
 */
#include "tools/errors/errors.h"

namespace quintrelo {

EInvalidCast::EInvalidCast() : Exception("Invalid type cast") {}

}  // namespace quintrelo

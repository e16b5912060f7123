#pragma once

namespace quintrelo {

// Tells the application to terminate: the event loop ends once the current
// event has been handled, and the program shuts down as after a normal end
// of the loop. A request made before the loop runs ends it as it starts.
void TerminateApplication();

}  // namespace quintrelo

#pragma once

#include <exception>

namespace quintrelo {

// The standard exception dialog: the error's message under the application
// title, OK to carry on, Cancel to end the program.
void ShowExceptionDialog(const std::exception& error);

// Runs an event handler so that no error crosses the event loop: an error
// that leaves the handler is shown in the exception dialog.
template <typename Handler>
void HandleEvent(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowExceptionDialog(error);
  }
}

}  // namespace quintrelo

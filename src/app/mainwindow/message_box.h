#pragma once

#include "tools/files/messagedlg.h"

namespace quintrelo {

// Shows a message dialog request as a Qt message box with the toolkit's own
// button captions and returns the modal result of the button chosen; a box
// closed without a button counts as Cancel.
TModalResult ShowMessageBox(const MessageDlgRequest& request);

// Makes ShowMessageDlg open Qt message boxes.
void InstallMessageBoxHandler();

}  // namespace quintrelo

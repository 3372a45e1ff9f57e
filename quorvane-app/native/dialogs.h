// The desktop's dialogs: zenity's for files, SDL's for questions.
#pragma once

#include "host/dialog.h"

namespace quorvane::native {

// Returns when the user has closed the dialog. One that cannot be shown answers as cancelled, and
// says why on standard error.
DialogResult show_dialog(const DialogRequest& request);

}  // namespace quorvane::native

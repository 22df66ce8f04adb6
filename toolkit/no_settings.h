// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

namespace toolkit {

// The program keeps no settings, and Qt's own dialogs keep none for it: the file dialog would
// otherwise read and write its recent folders and view in ~/.config/QtProject.conf. Their
// store is moved to a place under /dev/null, where no file can be read or created, so every
// run starts the same and leaves no file behind. Call once, before any dialog.
void KeepNoSettings();

} // namespace toolkit

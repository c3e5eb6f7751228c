// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace ovinta {

// One reverse-DNS id for the desktop file, the icon and the metainfo.
inline constexpr char ApplicationId[] = "org.ovinta.ovinta";

// Names the application for the desktop and lets Qt's own texts (context
// menus and the like) speak German.
void SetUpApplication(QApplication& application);

}  // namespace ovinta

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QAccessibleEvent;

// The words one accessibility event from the window hands this build's
// screen readers to speak, as its platform's bridge hears them; a null
// string for an event that says nothing. Each way of speaking has its file,
// picked by the build as the program's own is.
QString SpokenWords(QAccessibleEvent& event);

// SPDX-License-Identifier: MIT
#pragma once

namespace ovinta::platform {

// From now on the scroll bars of seconds tell screen readers their value as
// a time, minutes and seconds, beside the number.
void WordSecondsAsTimes();

}  // namespace ovinta::platform

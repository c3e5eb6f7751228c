// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace ovinta {

// A picture that is decoration only. Assistive technology is told to pass it
// by: it has no role and no name, and reports itself as not visible, as
// aria-hidden does on the web.
class DecorativePicture : public QLabel {
    Q_OBJECT

  public:
    explicit DecorativePicture(QWidget* parent = nullptr);
};

}  // namespace ovinta

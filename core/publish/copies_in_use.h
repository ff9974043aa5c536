#pragma once

#include <QString>

// The picture copies that the open clips of this process rely on: shown, or
// brought back by an undo while the clip's window is open. A clean-up never
// removes one of them. Paths are full; a copy held twice is released twice.
namespace CopiesInUse {
void Hold(const QString& path);
void Release(const QString& path);
bool IsHeld(const QString& path);
}  // namespace CopiesInUse

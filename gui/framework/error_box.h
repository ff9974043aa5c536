#pragma once

#include <memory>

#include <QMessageBox>

// An error message with an OK button, owned by pOwner (none: by no window). A
// long one (a list of the pictures an open or an import left out) shows its
// first lines and the whole text under its details, so the box still fits the
// screen.
std::unique_ptr<QMessageBox> CreateErrorBox(const QString& caption, const QString& text, QWidget* pOwner = nullptr);

// For a button of a modal dialog that lets the user pick something in the drawing:
//
//     pickInDrawing(*this, [&] { m_centre = command.io().getPoint("Centre :"); });
#pragma once

#include <functional>

class QDialog;

/// Hides the dialog, runs the prompts, and brings the dialog back however they end. False when they were cancelled, or
/// failed, which the user has then been told. Nothing is thrown, so it can be called from a slot.
bool pickInDrawing(QDialog& dialog, const std::function<void()>& prompts);

/*
 * Asks for polylines and keeps the answer for the dialog that holds the group. A click hides that
 * dialog through pickInDrawing(), runs selectContours(), updates the status label and then stores
 * the set according to `keeps`.
 */
#include "solar/dialogs/ContourPicker.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "commands/framework/SelectionFilters.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "solar/dialogs/SolarControls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString statusText(int count)
{
    return count == 0 ? "Aucun contour selectionné !" : FormatText("%d contour selectionné ...", count);
}

} // namespace

// Both kinds of polyline pass the filter, so a caller that needs a flat one must check for it.
OdDbSelectionSet selectContours(CTsCommandCommon& command)
{
    const OdDbSelectionSet contours =
        command.Select("Selectionnez le contour :", 0, ClassFilter2(OdDbPolyline::desc(), OdDb3dPolyline::desc()));
    if (contours.isEmpty())
        command.Print("\n No contour found");
    return contours;
}

ContourPicker::ContourPicker(QDialog& dialog, CTsCommandCommon& command, Keeps keeps) : QGroupBox("Contour")
{
    QPushButton* button = pickButton("pickContour", "Selectionnez le contour", "polyline");
    auto* status = new QLabel(statusText(0));
    status->setObjectName("contourStatus");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(button);
    layout->addWidget(status);

    // The command is captured by reference and used at each click, so it must outlive the picker.
    const auto pick = [this, &command, keeps, status] {
        OdDbSelectionSet picked = selectContours(command);
        // Of three contours picked at once, only the last in the set remains, and the label then
        // counts 1.
        if (keeps == Keeps::One && !picked.isEmpty())
            picked = OdDbSelectionSet({picked.objectIdArray().back()});
        status->setText(statusText(picked.numEntities()));
        if (keeps == Keeps::All || !picked.isEmpty())
            m_contours = picked;
    };
    connect(button, &QPushButton::clicked, this, [&dialog, pick] { pickInDrawing(dialog, pick); });
}

// Through this a command reaches its surroundings for one execution: the user, the drawing, the view and the main
// window. CTsCommand makes it, starts it and ends it. Texts are shown as they stand; build them with FormatText.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/views/OdDbUcs.h"
#include "drawing/editor/commands/OdEdCommandContext.h"

class OdGsView;

class CTsCommandCommon {
public:
    explicit CTsCommandCommon(OdEdCommandContext& context) : m_context(context) {}
    CTsCommandCommon(const CTsCommandCommon&) = delete;

    /// Clears the message bar and begins an undo step.
    void Init();
    bool IsHelpKeyDown() const;
    /// Leaves the selection, the cursor, ortho and the progress bar at rest.
    void End();

    OdEdCommandContext& context() const { return m_context; }
    OdDbUserIO& io() const { return m_context.userIO(); }
    OdDbDatabase& database() const { return m_context.database(); }

    // Input
    void SetPointCursor();
    void SetSelectCursor();
    /// Lets the drawing's ortho mode bend the points that the user picks, until the command ends.
    void EnableOrtho(bool isOn = true);
    /// `io().select` under the selection cursor and without object snap; both come back however it ends.
    OdDbSelectionSet Select(const QString& prompt, OdEdOptions options = 0, const OdEdSelectionFilter& filter = {},
                            const QString& keywords = {});
    /// For the few commands that have their prompts in both languages.
    bool usesEnglishPrompts() const;

    // Output
    /// On the console.
    void Print(const QString& text);
    /// In the message bar, on black.
    void ShowMessage(const QString& text);
    /// In the message bar, on orange, and on the console.
    void ShowWarning(const QString& text);
    /// The label goes to the console too.
    void StartProgress(const QString& label, int lower, int upper);
    /// Cheap enough to call for every item. Throws OdEdCancel once the user pressed Escape, which undoes the
    /// command.
    void SetProgress(int position);

    // The drawing
    /// The block that receives new entities: that of the active layout, or model space in a floating viewport.
    OdDbObjectId GetCurrentSpaceId() const;
    /// Ready for `appendOdDbEntity`.
    OdSmartPtr<const OdDbBlockTableRecord> OpenModelSpaceForWrite() const;
    /// An entity with the drawing's current layer, colour and other defaults. It is not in the drawing yet.
    template <class Entity>
    OdSmartPtr<Entity> NewEntity() const
    {
        const OdSmartPtr<Entity> entity = Entity::createObject();
        entity->setDatabaseDefaults(database());
        return entity;
    }
    /// To the current space.
    OdDbObjectId Append(const OdDbEntityPtr& entity) const;
    /// The settings of the ground-works project, made if the drawing has none.
    OdDbObjectId GetProjetDatasId() const;

    // The view
    /// Null without a view.
    OdGsView* GetActiveGsView() const;
    /// That of the active viewport; outside model space, the world's.
    OdDbUcs GetUcs() const;
    OdGePoint3d GetUcsOrigin() const { return GetUcs().origin; }
    OdGeVector3d GetUcsXAxis() const { return GetUcs().xAxis; }
    OdGeVector3d GetUcsYAxis() const { return GetUcs().yAxis; }
    OdGeVector3d GetUcsNormal() const { return GetUcs().zAxis(); }
    /// Does nothing outside model space.
    void SetUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

    /// What was selected before the command.
    OdDbSelectionSet& GetWorkingSelectionSet() const { return m_context.workingSelectionSet(); }
    /// Whether anything was selected.
    bool ClearWorkingSelectionSet();

private:
    bool isInModelSpace() const { return GetCurrentSpaceId() == database().getModelSpaceId(); }

    OdEdCommandContext& m_context;
};

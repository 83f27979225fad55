// Scopes over a drawing's history.
#pragma once

#include "drawing/database/OdDbDatabase.h"

/// All or nothing: the changes made in its lifetime are rolled back unless it is committed. Transactions nest.
class OdDbTransaction {
public:
    explicit OdDbTransaction(OdDbDatabase& database) : m_database(database), m_start(database.undoCheckpoint()) {}
    OdDbTransaction(const OdDbTransaction&) = delete;
    ~OdDbTransaction()
    {
        if (!m_isCommitted)
            m_database.rollback(m_start);
    }

    void commit() { m_isCommitted = true; }

private:
    OdDbDatabase& m_database;
    OdDbUndoMark m_start;
    bool m_isCommitted = false;
};

/// For changes that are not the user's edits, such as storing the camera.
class OdDbWithoutUndo {
public:
    explicit OdDbWithoutUndo(OdDbDatabase& database) : m_database(database), m_wasRecording(database.isUndoRecording())
    {
        database.disableUndoRecording(true);
    }
    OdDbWithoutUndo(const OdDbWithoutUndo&) = delete;
    ~OdDbWithoutUndo() { m_database.disableUndoRecording(!m_wasRecording); }

private:
    OdDbDatabase& m_database;
    bool m_wasRecording;
};

// A drawing in which the ground-works classes are known, and ways to put ground-works objects into it.
#pragma once

#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/formats/DrawingFile.h"

#include <gtest/gtest.h>

#include <functional>

/// Puts a class of a test in the place of the registered class of that name while it lives: to write records that
/// this program does not write, of older or newer versions or of classes that it lacks.
class ClassStandIn {
public:
    explicit ClassStandIn(const OdRxClass* standIn);
    ~ClassStandIn();
    ClassStandIn(const ClassStandIn&) = delete;

private:
    const OdRxClass* m_standIn;
    const OdRxClass* m_original;
};

/// A zone (a line that carries its data) and a fan array of that short name in it, each put in the drawing by
/// `append`. Gives the fan array.
OdDbObjectId appendFanArrayInZone(const std::function<OdDbObjectId(const OdDbEntityPtr&)>& append, const QString& zone,
                                  const QString& fanArray);

class GroundworksDrawing : public testing::Test {
protected:
    /// Registers the ground-works classes, as the program's module does; the end of the suite takes them back.
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    /// Appended to model space.
    OdDbObjectId append(const OdDbEntityPtr& entity) const;
    /// Under that key of the object's extension dictionary.
    static OdDbObjectId attach(OdDbObjectId owner, const QString& key, const OdDbObjectPtr& data);
    /// Saved in that format and read back.
    static OdDbDatabasePtr reopened(OdDbDatabase& database, OdDbFileFormat format = {OdDb::kDwg, OdDb::kR2018});

    OdDbDatabasePtr m_database = createDrawing();
};

/*
 * Inserts a drawing file as a block reference. The block definition is found or imported first, so
 * that the reference has something to show while Placement asks for its position, scale and
 * rotation. The previews and prompts change that one reference directly, and it joins the drawing
 * at the end, once its attributes have been made from the final transform.
 */
#include "commands/draw/CTsCommandInsert.h"

#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/DrawingUnits.h"
#include "drawing/database/DrawingImport.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "drawing/formats/DrawingFile.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/WaitCursor.h"

#include <QFileInfo>

namespace {

// The order matches the keyword list in askPosition, and askOption also counts on X, Y and Z
// standing next to each other.
enum Keyword { kScale, kScaleX, kScaleY, kScaleZ, kRotation };

/// How far the cursor goes from the insertion point for a factor of 1.
constexpr double kUnitScaleDistance = 10;

OdDbObjectId blockOfFile(CTsCommandCommon& command, const QString& path)
{
    // Drops the folder and the last extension alone: "door.v2.dwg" gives "door.v2".
    const QString name = QFileInfo(path).completeBaseName();
    // Looked up before the file is read, so a block of that name wins even if the file's content
    // differs.
    if (const OdDbObjectId existing = command.database().findSymbol(OdDb::kBlockTable, name)) {
        command.Print(FormatText("Le bloc \"%s\" existe déjà dans le dessin : sa définition est utilisée.", name));
        return existing;
    }
    const WaitCursor waiting;
    const DrawingReadResult source = readDrawingFile(path);
    for (const QString& warning : source.warnings)
        command.Print(warning);
    return insertDrawing(command.database(), name, *source.database);
}

/// The prompts that give a reference its place, scale and rotation.
class Placement {
public:
    Placement(CTsCommandCommon& command, const OdSmartPtr<OdDbBlockReference>& reference)
        : m_io(command.io()), m_ucs(workingUcs(command.database())), m_reference(reference)
    {
        m_reference->setNormal(m_ucs.zAxis());
        // Even an angle of 0 has to be worked out, since the rotation is measured from the UCS.
        turnTo(0);
    }

    void ask()
    {
        askPosition();
        // A scale or rotation already given as an option of the position prompt is not asked for
        // again.
        if (!m_hasScale)
            askScale();
        if (!m_hasRotation)
            askRotation();
    }

private:
    void askPosition()
    {
        OdEdPointPreview preview({m_reference}, [&](const OdGePoint3d& point) { m_reference->setPosition(point); });
        // A keyword leaves getPoint as an exception; its option is handled and the point is asked
        // for again.
        while (true) {
            try {
                m_io.getPoint("Specifiez le point d'insertion ou [Echelle X Y Z Rotation]: ",
                              {.keywords = "Echelle X Y Z Rotation", .tracker = &preview});
                return;
            } catch (const OdEdKeyword& keyword) {
                askOption(keyword);
            }
        }
    }

    void askOption(const OdEdKeyword& keyword)
    {
        // Each option proposes the value now in force. Zero is refused for scales but allowed for
        // the rotation, which passes no options.
        const auto ask = [&](const QString& prompt, double proposed, OdEdOptions options) {
            return m_io.getDist(prompt + FormatText(" <%f>:", proposed),
                                {.options = options, .defaultValue = proposed});
        };
        if (keyword.keywordIndex() == kRotation) {
            turnTo(ask("Spécifiez l'Angle de Rotation", m_degrees, 0));
            m_hasRotation = true;
            return;
        }
        if (keyword.keywordIndex() == kScale) {
            m_uniformScale = ask("Spécifiez le facteur d'échelle des axes XYZ", m_uniformScale, kNotZero);
            scaleUniformly(m_uniformScale);
        } else {
            OdGeVector3d factors = m_reference->scaleFactors();
            // The pointers lead into the local factors, so the reference outlives the temporary
            // array. Y has index 2, and 2 - kScaleX is 1, which selects factors.y. The copy must
            // then be written back with setScaleFactors.
            double& factor = *std::array{&factors.x, &factors.y, &factors.z}[keyword.keywordIndex() - kScaleX];
            factor = ask("Spécifiez le facteur d'échelle en " + keyword.keyword(), factor, kNotZero);
            m_reference->setScaleFactors(factors);
        }
        // Setting a single axis is enough to skip the scale prompt.
        m_hasScale = true;
    }

    void askScale()
    {
        const auto typed = askNumberOrTrack("Entrez le facteur d'échelle: ", 1, [&](const OdGeVector3d& offset) {
            const auto along = [&](const OdGeVector3d& axis, double current) {
                const double distance = axis.dotProduct(offset);
                // An offset of 25 along X and -10 along Y gives factors of 2.5 and -1, the
                // negative one mirroring the block. Next to an axis the distance nears zero, so
                // the current factor is kept instead of a zero scale.
                return std::abs(distance) > OdGeTol::global.equalPoint ? distance / kUnitScaleDistance : current;
            };
            const OdGeVector3d factors = m_reference->scaleFactors();
            m_reference->setScaleFactors({along(m_ucs.xAxis, factors.x), along(m_ucs.yAxis, factors.y), factors.z});
        });
        // An empty optional does not equal 0, so a click passes this test and keeps the factors
        // set by the cursor.
        if (typed == 0)
            throw OdError(eInvalidInput, "Value must be nonzero.");
        if (typed)
            scaleUniformly(*typed);
    }

    void askRotation()
    {
        const auto typed = askNumberOrTrack("Entrez l'Angle de Rotation: ", 0, [&](const OdGeVector3d& offset) {
            turnTo(toDegrees(directionIn(m_ucs, offset)));
        });
        if (typed)
            turnTo(*typed);
    }

    /// Nothing after a click, which `follow` has then been given as an offset from the insertion point.
    std::optional<double> askNumberOrTrack(const QString& prompt, double proposed,
                                           const std::function<void(const OdGeVector3d&)>& follow)
    {
        OdEdPointPreview preview({m_reference},
                                 [&](const OdGePoint3d& cursor) { follow(cursor - m_reference->position()); });
        for (;;) {
            try {
                // These options make typed text arrive as OdEdOtherInput, to be read as a number
                // and not as a point. A value that accepts() turns down leads to another prompt.
                m_io.getPoint(prompt, kNoTypedPoint | kThrowOther, &preview);
                return std::nullopt;
            } catch (const OdEdOtherInput& typed) {
                if (const double value = ParseDouble(typed.string()); m_io.accepts(value))
                    return value;
            } catch (const OdEdEmptyInput&) {
                // Enter returns the proposed value, which the caller applies over whatever the
                // cursor last showed.
                return proposed;
            }
        }
    }

    void scaleUniformly(double factor) { m_reference->setScaleFactors({factor, factor, factor}); }

    void turnTo(double degrees)
    {
        // Kept in degrees from the UCS, to be proposed again by askOption; the reference itself
        // holds the converted angle.
        m_degrees = degrees;
        m_reference->setRotation(rotationInPlane(m_ucs, toRadians(degrees)));
    }

    OdDbUserIO& m_io;
    OdDbUcs m_ucs;
    OdSmartPtr<OdDbBlockReference> m_reference;
    double m_uniformScale = 1;
    double m_degrees = 0;
    bool m_hasScale = false;
    bool m_hasRotation = false;
};

void addAttributes(OdDbBlockReference& reference)
{
    const auto block = reference.blockTableRecord().safeOpen<OdDbBlockTableRecord>();
    for (const auto& definition : block->entities<OdDbAttributeDefinition>()) {
        // A constant attribute is shown by the block definition itself and needs no copy on the
        // reference.
        if (definition->isConstant())
            continue;
        const auto attribute = OdDbAttribute::createObject();
        attribute->setPropertiesFrom(*definition);
        attribute->setAttributeFromBlock(*definition, reference.blockTransform());
        reference.appendAttribute(attribute);
    }
}

} // namespace

void TsCmd::CTsCommandInsert::run(CTsCommandCommon& command)
{
    const QString path = ShowOpenFileDialog({"dwg files (*.dwg)"}, "Bloc à Inserer");
    if (path.isEmpty())
        return;
    const auto reference = command.NewEntity<OdDbBlockReference>();
    reference->setBlockTableRecord(blockOfFile(command, path));
    try {
        Placement(command, reference).ask();
    } catch (const OdEdCancel&) {
        return; // the block stays
    }
    // Must come after the prompts, because the attributes are placed by the reference's transform.
    addAttributes(*reference);
    command.Append(reference);
}

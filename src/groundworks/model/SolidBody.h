// A project solid as a body of flat faces, which can be cut. It is derived once per element and kept with the
// element's data for as long as the drawing is open.
#pragma once

#include "drawing/modeler/facet/FacetBody.h"

class CElementDatas;
class OdDbModelerGeometry;

/// The kept body, derived now if there is none yet. Empty when the solid has no shape that we understand.
const FacetModeler::Body& solidBodyOf(const OdDbModelerGeometry& solid, const CElementDatas& datas);

/// The faces of the body's cut by a plane: the outlines of the sections, each closed, in world coordinates.
std::vector<OdGePoint3dArray> sectionOutlines(const FacetModeler::Body& body, const OdGePlane& plane);

// Prints, for each IFC file, one line of JSON: the ids of the products that web-ifc meshes, their extents in metres
// with Z up, and the colour of each product's first shape (red, green and blue from 0 to 255).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const { IfcAPI } = createRequire(import.meta.url)("web-ifc");
const api = new IfcAPI();
await api.Init();
api.SetLogLevel(6);

for (const path of process.argv.slice(2)) {
  const model = api.OpenModel(readFileSync(path));
  const found = { ids: [], min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity], colors: {} };
  api.StreamAllMeshes(model, (mesh) => {
    let hasVertices = false;
    for (let i = 0; i < mesh.geometries.size(); ++i) {
      const { geometryExpressID, flatTransformation: m } = mesh.geometries.get(i);
      const geometry = api.GetGeometry(model, geometryExpressID);
      const vertices = api.GetVertexArray(geometry.GetVertexData(), geometry.GetVertexDataSize());
      for (let v = 0; v < vertices.length; v += 6) {
        const at = (row) => m[row] * vertices[v] + m[row + 4] * vertices[v + 1] + m[row + 8] * vertices[v + 2] + m[row + 12];
        [at(0), -at(2), at(1)].forEach((value, axis) => {
          found.min[axis] = Math.min(found.min[axis], value);
          found.max[axis] = Math.max(found.max[axis], value);
        });
        hasVertices = true;
      }
    }
    if (hasVertices) {
      found.ids.push(mesh.expressID);
      const { x, y, z } = mesh.geometries.get(0).color;
      found.colors[mesh.expressID] = [x, y, z].map((share) => Math.round(255 * share));
    }
  });
  api.CloseModel(model);
  console.log(JSON.stringify(found));
}

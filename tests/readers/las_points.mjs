// Prints "X Y Z INTENSITY RED GREEN BLUE" for each point of a LAS or LAZ file, as laz-perf reads it.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const lazPerf = await createRequire(import.meta.url)("laz-perf").createLazPerf();
const file = readFileSync(process.argv[2]);
const data = lazPerf._malloc(file.length);
lazPerf.HEAPU8.set(file, data);
const reader = new lazPerf.LASZip();
reader.open(data, file.length);

const colorOffset = { 2: 20, 3: 28, 5: 28, 7: 30, 8: 30 }[reader.getPointFormat()];
const record = lazPerf._malloc(reader.getPointLength());
const lines = [];
for (let i = 0; i < reader.getCount(); ++i) {
  reader.getPoint(record);
  const view = new DataView(lazPerf.HEAPU8.buffer, record);
  const position = [0, 1, 2].map((axis) =>
    view.getInt32(4 * axis, true) * file.readDoubleLE(131 + 8 * axis) + file.readDoubleLE(155 + 8 * axis));
  const color = [0, 1, 2].map((channel) => (colorOffset ? view.getUint16(colorOffset + 2 * channel, true) : 0));
  lines.push([...position, view.getUint16(12, true), ...color].join(" "));
}
console.log(lines.join("\n"));

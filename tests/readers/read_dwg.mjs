// Opens DWG files with the two independent readers.
// Usage: read_dwg.mjs acad-ts|libredwg FILE...
// Prints a line of JSON for each file: its model-space entities by DXF type name, and the reader's complaints.
import { readFileSync, writeSync } from 'node:fs';
import { setFlagsFromString } from 'node:v8';

// Optimising the WebAssembly would take minutes, and Node.js waits for it before it ends.
setFlagsFromString('--liftoff-only');
setFlagsFromString('--no-wasm-tier-up');
setFlagsFromString('--no-wasm-dynamic-tiering');

async function acadTs() {
  const { DwgReader, DwgReaderConfiguration } = await import('@node-projects/acad-ts');
  const WARNING = 2;
  return (bytes, result) => {
    const configuration = new DwgReaderConfiguration();
    configuration.keepUnknownEntities = true;
    const drawing = DwgReader.readFromStreamWithConfig(bytes, configuration, (sender, note) => {
      if (note.notificationType >= WARNING) result.errors.push(note.message);
    });
    for (const entity of drawing.entities) result.count(entity.objectName);
  };
}

async function libreDwg() {
  const { LibreDwg } = await import('@mlightcad/libredwg-web');
  const PARTS = ['VERTEX', 'ATTRIB', 'SEQEND'];
  // The bits of its result, less the two that only say that it does not know a class.
  const FAULTS = { 1: 'wrong checksum', 2: 'not supported', 8: 'invalid type', 16: 'invalid handle',
                   32: 'invalid extended data', 64: 'value out of bounds' };
  const CRITICAL = 128;
  let library = await LibreDwg.create();

  function countModelSpace(dxf, result) {
    const lines = new TextDecoder('latin1').decode(dxf).split(/\r?\n/);
    const start = lines.indexOf('ENTITIES') + 1;
    let type = null;
    for (let i = start; i < lines.length && type !== 'ENDSEC'; i += 2) {
      const code = Number(lines[i]);
      if (code === 0) {
        if (type && !PARTS.includes(type)) result.count(type);
        type = lines[i + 1];
      } else if (code === 67 && Number(lines[i + 1]) === 1) {
        type = null;
      }
    }
  }

  return async (bytes, result) => {
    try {
      const wasm = library.wasmInstance;
      wasm.FS.writeFile('in.dwg', new Uint8Array(bytes));
      const { error, data } = wasm.dwg_read_file('in.dwg');
      library.dwg_free(data);
      result.errors.push(...Object.keys(FAULTS).filter((bit) => error & bit).map((bit) => FAULTS[bit]));
      const dxf = error < CRITICAL && library.dwg_write_dxf(bytes);
      if (!dxf) throw new Error(`result ${error}`);
      countModelSpace(dxf, result);
    } catch (error) {
      library = await LibreDwg.create();
      throw error;
    }
  };
}

const [readerName, ...paths] = process.argv.slice(2);
console.log = console.warn = () => {};
const read = await { 'acad-ts': acadTs, libredwg: libreDwg }[readerName]();
for (const path of paths) {
  const counts = {};
  const result = { errors: [], count: (type) => (counts[type] = (counts[type] ?? 0) + 1) };
  let failure = '';
  try {
    await read(new Uint8Array(readFileSync(path)).buffer, result);
  } catch (error) {
    failure = String(error);
  }
  writeSync(1, JSON.stringify({ path, failure, counts, errors: result.errors }) + '\n');
}
